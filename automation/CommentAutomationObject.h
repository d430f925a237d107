#pragma once

#include "AcDbContainers.h"
#include "AcDbEntity.h"
#include "AcDbObjectPointer.h"
#include "ComObject.h"
#include "CommentProperties.h"
#include "PropertyMap.h"
#include "Registrar.h"
#include "ResourceIds.h"
#include "VexalonNivric.h"

constexpr PROPCAT kCreationDetailCategory = 1;
constexpr PROPCAT kStatusCategory = 2;

/// The dispatch ids are the type library's. The map of a class without CloudIntensity starts at the second row.
inline constexpr ACAD_OPMPROPMAP_ENTRY kCommentPropertyMap[] = {
    {IDS_CLOUD_INTENSITY, 7, PROPCAT_Appearance},
    {IDS_AUTHOR, 1, kCreationDetailCategory},
    {IDS_SUBJECT, 2, kCreationDetailCategory},
    {IDS_CONTENT, 3, PROPCAT_Data},
    {IDS_DATE, 4, kCreationDetailCategory},
    {IDS_TIME, 5, kCreationDetailCategory},
    {0, 6, kStatusCategory}, // No interface has this member, but a host may ask for its category.
    kEndOfPropertyMap,
};

template <typename Interface>
constexpr bool kHasCloudIntensity = std::is_base_of_v<IVexaCommentMarkup, Interface>;

/// The property template that implements `Interface`.
template <typename Class, const CLSID* ClassId, typename Interface, const IID* Iid>
using CommentDispatchImpl = std::conditional_t<
    kHasCloudIntensity<Interface>,
    IVexaCommentMarkupDispatchImpl<Class, ClassId, Interface, Iid, &LIBID_TOLVNIVRICDBXLib, 1, 0, CComTypeInfoHolder>,
    IVexaCommentDispatchImpl<Class, ClassId, Interface, Iid, &LIBID_TOLVNIVRICDBXLib, 1, 0, CComTypeInfoHolder>>;

/// Stands for one comment of the class `Entity` in scripts and in the property palette. It holds the comment's id,
/// never the comment.
template <typename Class, typename Entity, const CLSID* ClassId, typename Interface, const IID* Iid, UINT ScriptId>
class CommentAutomationObject : public CComObjectRootEx<CComSingleThreadModel>,
                                public CComCoClass<Class, ClassId>,
                                public CommentDispatchImpl<Class, ClassId, Interface, Iid>,
                                public IOPMPropertyExtensionImpl<Class>,
                                public IOPMPropertyExpander {
public:
    /// IVexaCommentMarkup is not among them: clients reach it only as the base of the class's own interface.
    using Interfaces = InterfaceMap<Interface, IVexaComment, IDispatch, IAcadBaseObject, IAcadObject, IAcadEntity,
                                    IRetrieveApplication, IConnectionPointContainer, IOPMPropertyExtension,
                                    ICategorizeProperties, IPerPropertyBrowsing, IOPMPropertyExpander>;

    static HRESULT UpdateRegistry(BOOL add) { return updateRegistryFromResource(ScriptId, add); }

    static const ACAD_OPMPROPMAP_ENTRY* propertyMap()
    {
        return &kCommentPropertyMap[kHasCloudIntensity<Interface> ? 0 : 1];
    }

    STDMETHODIMP CreateNewObject(AcDbObjectId& objectId, AcDbObjectId ownerId, const ACHAR* /*keyName*/) override
    {
        const HRESULT result = withoutExceptions([&] {
            const AcDbObjectPointer entity(std::make_unique<Entity>());
            entity->setDatabaseDefaults(ownerId.database());
            const AcDbObjectPointer<AcDbBlockTableRecord> owner(ownerId, AcDb::kForWrite);
            return owner && owner->appendAcDbEntity(objectId, entity.get()) == Acad::eOk ? S_OK : E_FAIL;
        });
        return SUCCEEDED(result) ? S_OK : Class::Error(L"Failed to create comment", *Iid, E_FAIL);
    }

    STDMETHODIMP GetCategoryName(PROPCAT category, LCID /*locale*/, BSTR* name) override
    {
        switch (category) {
        case kCreationDetailCategory:
            return answerResourceText(name, GetResourceInstance(), IDS_CATEGORY_CREATION_DETAIL);
        case kStatusCategory: return answerResourceText(name, GetResourceInstance(), IDS_CATEGORY_STATUS);
        default: return name ? S_FALSE : E_POINTER;
        }
    }

    HINSTANCE GetResourceInstance() override { return CComModule::instance().resourceInstance(); }

    // No property of a comment has predefined values or elements.
    STDMETHODIMP GetPredefinedStrings(DISPID, CALPOLESTR*, CADWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP GetPredefinedValue(DISPID, DWORD, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetElementValue(DISPID, DWORD, VARIANT*) override { return S_OK; }
    STDMETHODIMP SetElementValue(DISPID, DWORD, VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP GetElementStrings(DISPID, CALPOLESTR*, CADWORD*) override { return S_OK; }
    STDMETHODIMP GetElementGrouping(DISPID, short*) override { return E_NOTIMPL; }
    STDMETHODIMP GetGroupCount(DISPID, long*) override { return E_NOTIMPL; }
};
