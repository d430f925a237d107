// The automation properties of comments. No accessor keeps anything between calls or announces a change.
#pragma once

#include "AcadObjectImpl.h"

/// What the templates below do, for the comment with that id.
namespace CommentProperties {
HRESULT getAuthor(AcDbObjectId id, BSTR* author);
HRESULT putAuthor(AcDbObjectId id, BSTR author);
HRESULT getSubject(AcDbObjectId id, BSTR* subject);
HRESULT putSubject(AcDbObjectId id, BSTR subject);
HRESULT getContent(AcDbObjectId id, BSTR* content);
HRESULT getDate(AcDbObjectId id, BSTR* date);
HRESULT getTime(AcDbObjectId id, BSTR* time);
HRESULT getCloudIntensity(AcDbObjectId id, double* intensity);
HRESULT putCloudIntensity(AcDbObjectId id, double intensity);
} // namespace CommentProperties

/// Implements IVexaComment.
template <typename Class, const CLSID* ClassId, typename Interface, const IID* Iid, const GUID* LibraryId, WORD Major,
          WORD Minor, typename Holder>
class IVexaCommentDispatchImpl
    : public IAcadEntityDispatchImpl<Class, ClassId, Interface, Iid, LibraryId, Major, Minor, Holder> {
public:
    STDMETHODIMP get_Author(BSTR* value) override { return CommentProperties::getAuthor(this->objectId(), value); }
    STDMETHODIMP put_Author(BSTR value) override { return CommentProperties::putAuthor(this->objectId(), value); }
    STDMETHODIMP get_Subject(BSTR* value) override { return CommentProperties::getSubject(this->objectId(), value); }
    STDMETHODIMP put_Subject(BSTR value) override { return CommentProperties::putSubject(this->objectId(), value); }
    STDMETHODIMP get_Content(BSTR* value) override { return CommentProperties::getContent(this->objectId(), value); }
    STDMETHODIMP get_Date(BSTR* value) override { return CommentProperties::getDate(this->objectId(), value); }
    STDMETHODIMP get_Time(BSTR* value) override { return CommentProperties::getTime(this->objectId(), value); }
};

/// Implements IVexaCommentMarkup. Stamps and text boxes have that interface too, but are no markups, and deny access.
template <typename Class, const CLSID* ClassId, typename Interface, const IID* Iid, const GUID* LibraryId, WORD Major,
          WORD Minor, typename Holder>
class IVexaCommentMarkupDispatchImpl
    : public IVexaCommentDispatchImpl<Class, ClassId, Interface, Iid, LibraryId, Major, Minor, Holder> {
public:
    STDMETHODIMP get_CloudIntensity(double* value) override
    {
        return CommentProperties::getCloudIntensity(this->objectId(), value);
    }

    STDMETHODIMP put_CloudIntensity(double value) override
    {
        return CommentProperties::putCloudIntensity(this->objectId(), value);
    }
};
