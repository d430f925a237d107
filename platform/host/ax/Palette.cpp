/*
 * Builds the rows that a property palette shows for one object, and sets a property from typed
 * text through those same rows. Rows come first from the type information of the automation
 * object, then from the dynamic properties of the class and its bases, and are finally grouped by
 * category. A writable row carries a closure that keeps its COM object and the type its value had
 * when it was read. Setting a value builds the rows afresh, finds one by name and calls that
 * closure, which converts the text to the remembered type before putting it.
 */
#include "Palette.h"

#include "AcDbObjectPointer.h"
#include "AutomationHost.h"
#include "HostError.h"
#include "HostServices.h"
#include "PropertyExtension.h"

#include <algorithm>

namespace {

/// Numbers are shown and typed the same way whatever the user's locale.
HRESULT convert(VARIANT& value, VARTYPE type)
{
    return VariantChangeTypeEx(&value, &value, acrxProductLocale(), VARIANT_NOUSEROVERRIDE, type);
}

/// Makes what the user typed a value of that type. The system's conversion alone would take "0,2" as 2.
void convertTyped(VARIANT& value, VARTYPE type)
{
    // The value must hold a BSTR on entry. The text is copied because the conversion replaces it
    // in place, while the error message still needs it.
    const std::wstring text = value.bstrVal;
    // Strings pass unchecked. Other types are screened by character: "0.2" passes for VT_R8 but
    // not for VT_I4, and "1e5" passes for neither. The screen does not look at the form, so "1-2"
    // gets through and is left to the conversion.
    const bool isPlain =
        type == VT_BSTR || text.find_first_not_of(type == VT_R8 ? L"-0123456789." : L"-0123456789") == text.npos;
    throwIfFailed(isPlain ? convert(value, type) : DISP_E_TYPEMISMATCH, text);
}

std::wstring textOf(VARIANT& value)
{
    // Converts in place, so the caller's variant is a BSTR afterwards. Callers that need the
    // original type must read it first.
    throwIfFailed(convert(value, VT_BSTR), L"showing a value");
    return {value.bstrVal, SysStringLen(value.bstrVal)};
}

bool isSameName(std::wstring_view a, std::wstring_view b)
{
    // An ordinal comparison that ignores case, so a match does not depend on the locale. The
    // lengths are passed because a view need not end in a null.
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

std::wstring categoryOf(const ComPtr<ICategorizeProperties>& categories, DISPID id)
{
    // Stays in force if the object does not categorize its properties.
    PROPCAT category = PROPCAT_General;
    if (categories)
        categories->MapPropertyToCategory(id, &category);
    // Numbers from 0 up are the object's own categories, which it has to name itself. Without the
    // interface the number is still PROPCAT_General, and this test relies on that being negative
    // to keep the null pointer from being used.
    if (Bstr name; category >= 0 && categories->GetCategoryName(category, acrxProductLocale(), name.put()) == S_OK)
        return std::wstring(name.view());

    // A category of the object's own that got no name also ends up under "General".
    switch (category) {
    case PROPCAT_Appearance: return L"Appearance";
    case PROPCAT_Behavior: return L"Behavior";
    case PROPCAT_Data: return L"Data";
    default: return L"General";
    }
}

// A readable and writable property gives two of these with the same id, one for each kind.
struct Accessor {
    DISPID id;
    INVOKEKIND kind;
};

/// The property accessors that the type information lists and does not hide, inherited ones included.
AcArray<Accessor> accessorsOf(ITypeInfo& type)
{
    AcArray<Accessor> accessors;
    FUNCDESC* function = nullptr;
    for (UINT index = 0; SUCCEEDED(type.GetFuncDesc(index, &function)); ++index) {
        // Copied out because the description belongs to the type information and is released
        // before the test below.
        const Accessor accessor{function->memid, function->invkind};
        const bool isHidden = function->wFuncFlags & (FUNCFLAG_FHIDDEN | FUNCFLAG_FRESTRICTED);
        type.ReleaseFuncDesc(function);
        if (!isHidden && accessor.kind != INVOKE_FUNC)
            accessors.push_back(accessor);
    }
    return accessors;
}

/// Returns the accessor's own result, not the DISP_E_EXCEPTION that wraps it.
HRESULT invokeAccessor(IDispatch& object, Accessor accessor, VARIANT& value)
{
    DISPID putId = DISPID_PROPERTYPUT;
    const bool isPut = accessor.kind == INVOKE_PROPERTYPUT;
    // A put passes the new value as one argument, which must be named DISPID_PROPERTYPUT. A get
    // passes none and receives its result in the same variant.
    DISPPARAMS arguments = isPut ? DISPPARAMS{&value, &putId, 1, 1} : DISPPARAMS{};
    EXCEPINFO exception{};
    const HRESULT result = object.Invoke(accessor.id, IID_NULL, acrxProductLocale(), accessor.kind, &arguments,
                                         isPut ? nullptr : &value, &exception, nullptr);
    // The caller owns these strings. Those that were not filled in are still null from the
    // initialization, which SysFreeString accepts.
    for (const BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
        SysFreeString(text);
    return result == DISP_E_EXCEPTION ? exception.scode : result;
}

PaletteRow automationRow(const ComPtr<IDispatch>& object, ITypeInfo& type, DISPID id, bool hasSetter)
{
    PaletteRow row;
    row.category = categoryOf(object.as<ICategorizeProperties>(), id);

    const auto extension = object.as<IOPMPropertyExtension>();
    Bstr name;
    // Anything but S_OK, such as the S_FALSE of AcOpmGetDisplayName, falls back to the name in the
    // type information.
    if (!extension || extension->GetDisplayName(id, name.put()) != S_OK)
        type.GetDocumentation(id, name.put(), nullptr, nullptr, nullptr);
    row.name = name.view();

    Variant current;
    // A getter that fails does not cost the property its row. The row is shown as disabled, and
    // setPaletteValue then refuses it.
    row.enabled = SUCCEEDED(invokeAccessor(*object, {id, INVOKE_PROPERTYGET}, current));
    // Must be read before textOf turns the variant into a string. For a double of 2.5 this keeps
    // VT_R8, so a typed "3" is later put as a double and not as text.
    const VARTYPE valueType = current.vt;
    row.value = textOf(current);

    // Without the extension, having a setter is enough to be editable.
    BOOL editable = TRUE;
    if (extension)
        extension->Editable(id, &editable);
    if (hasSetter && editable) {
        // Captures by copy, so the row keeps the object referenced and can be used after this
        // function has returned.
        row.set = [=](const std::wstring& text) {
            Variant value(text);
            convertTyped(value, valueType);
            throwIfFailed(invokeAccessor(*object, {id, INVOKE_PROPERTYPUT}, value), text);
        };
    }
    return row;
}

void addAutomationRows(AcArray<PaletteRow>& rows, const ComPtr<IDispatch>& object)
{
    ComPtr<ITypeInfo> type;
    throwIfFailed(object->GetTypeInfo(0, acrxProductLocale(), type.put()), L"reading type information");
    const auto extension = object.as<IOPMPropertyExtension>();
    const AcArray<Accessor> accessors = accessorsOf(*type);

    for (const Accessor& getter : accessors) {
        // Rows come from getters alone, so a property that can only be written is not shown.
        BOOL show = getter.kind == INVOKE_PROPERTYGET;
        if (show && extension)
            extension->ShowProperty(getter.id, &show);
        // A setter is paired with its getter by id. One that only puts by reference does not
        // count, which leaves the row read-only.
        const auto isSetter = [&](const Accessor& a) { return a.id == getter.id && a.kind == INVOKE_PROPERTYPUT; };
        if (show)
            rows.push_back(automationRow(object, *type, getter.id, std::ranges::any_of(accessors, isSetter)));
    }
}

struct NamedValue {
    std::wstring name;
    // In the text form that textOf gives, so that it can be compared with a row's value.
    std::wstring data;
};

AcArray<NamedValue> namedValuesOf(const ComPtr<IDynamicEnumProperty>& property)
{
    AcArray<NamedValue> values;
    // Stays 0 for a property that does not name its values, and the list is then empty.
    LONG count = 0;
    if (property)
        property->GetNumPropertyValues(&count);
    for (LONG index = 0; index < count; ++index) {
        Bstr name;
        Variant data;
        property->GetPropValueName(index, name.put());
        property->GetPropValueData(index, &data);
        values.push_back({std::wstring(name.view()), textOf(data)});
    }
    return values;
}

std::wstring dataNamed(const AcArray<NamedValue>& values, const std::wstring& name)
{
    // Collected during the search so that a failure can list what would have been accepted, as in
    // "Blue: not one of Red, Green".
    std::wstring choices;
    for (const NamedValue& value : values) {
        if (isSameName(value.name, name))
            return value.data;
        choices += (choices.empty() ? L"" : L", ") + value.name;
    }
    throw HostError(name + L": not one of " + choices);
}

PaletteRow dynamicRow(const ComPtr<IDynamicProperty>& property, AcDbObjectId id)
{
    PaletteRow row;
    // The object stands for a single property, so there is no id to tell apart and 0 is passed.
    row.category = categoryOf(property.as<ICategorizeProperties>(), 0);
    Bstr name;
    property->GetDisplayName(name.put());
    row.name = name.view();

    BOOL enabled = FALSE;
    Variant current;
    property->IsPropertyEnabled(id.asInteger(), &enabled);
    // Both answers are needed: a property that reports itself enabled but cannot give its value is
    // shown as disabled.
    row.enabled = SUCCEEDED(property->GetCurrentValueData(id.asInteger(), &current)) && enabled;
    const VARTYPE valueType = current.vt;
    row.value = textOf(current);

    const AcArray<NamedValue> values = namedValuesOf(property.as<IDynamicEnumProperty>());
    // With the values Low = 0 and High = 1, a current value of 1 becomes "1" and is shown as
    // "High". The setter goes the other way, from "high" to "1" and then to the original type. A
    // value without a name keeps its plain text.
    if (const auto named = std::ranges::find(values, row.value, &NamedValue::data); named != values.end())
        row.value = named->name;

    // Starts as TRUE so that a property which fails to answer is treated as read-only.
    if (BOOL readOnly = TRUE; SUCCEEDED(property->IsPropertyReadOnly(&readOnly)) && !readOnly) {
        row.set = [=](const std::wstring& text) {
            Variant value(values.empty() ? text : dataNamed(values, text));
            convertTyped(value, valueType);
            throwIfFailed(property->SetCurrentValueData(id.asInteger(), value), text);
        };
    }
    return row;
}

void addDynamicRows(AcArray<PaletteRow>& rows, AcRxClass* objectClass, AcDbObjectId id)
{
    if (!objectClass)
        return;
    // The parent goes first, so properties of base classes come before those of derived ones. The
    // null parent of the root ends the recursion.
    addDynamicRows(rows, objectClass->myParent(), id);
    for (const ComPtr<IDynamicProperty>& property : dynamicPropertiesOf(objectClass))
        rows.push_back(dynamicRow(property, id));
}

/// The categories stay in the order in which they first appear.
void groupByCategory(AcArray<PaletteRow>& rows)
{
    for (auto group = rows.begin(); group != rows.end();) {
        // A copy, because the partition moves the rows while the predicate is still comparing
        // against it.
        const std::wstring category = group->category;
        // Brings the rows of this category together and continues at the first row after them.
        // Categories A B A C B become A A B C B, then A A B B C.
        group =
            std::stable_partition(group, rows.end(), [&](const PaletteRow& row) { return row.category == category; });
    }
}

std::wstring objectName(AcDbObjectId id)
{
    return L"object " + handleText(id.handle());
}

} // namespace

AcArray<PaletteRow> paletteOf(AcDbObjectId id)
{
    ComPtr<IDispatch> object;
    throwIfFailed(getAutomationObject(id, object.put()), objectName(id));

    // The temporary pointer closes the object at the end of this statement, before the property
    // getters below run.
    AcRxClass* objectClass = AcDbObjectPointer<AcDbObject>(id, AcDb::kForRead)->isA();
    AcArray<PaletteRow> rows;
    addAutomationRows(rows, object);
    addDynamicRows(rows, objectClass, id);
    groupByCategory(rows);
    return rows;
}

void setPaletteValue(AcDbObjectId id, std::wstring_view name, const std::wstring& value)
{
    const AcArray<PaletteRow> rows = paletteOf(id);
    // If several rows share a name, the first in palette order is the one that is set.
    const auto row = std::ranges::find_if(rows, [&](const PaletteRow& each) { return isSameName(each.name, name); });
    try {
        if (row == rows.end())
            throw HostError("no such property");
        if (!row->enabled || !row->set)
            throw HostError(row->enabled ? "read-only" : "disabled");
        row->set(value);
    } catch (const HostError& error) {
        // Refusals from the checks above and from the closure both pass through here, so each
        // message names the object and the property, ending for example in "Radius: read-only".
        throw HostError(toUtf8(objectName(id)) + ", " + toUtf8(name) + ": " + error.what());
    }
}
