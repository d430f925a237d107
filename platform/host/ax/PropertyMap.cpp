/*
 * Answers the palette's questions about a property from a class's static property map. Each
 * function looks up the entry for the id and returns one field of it, or reports that there is
 * nothing to show.
 */
#include "PropertyMap.h"

#include "ComModule.h"

#include <olectl.h>

namespace {

ACAD_OPMPROPMAP_ENTRY entryFor(const ACAD_OPMPROPMAP_ENTRY* map, DISPID id)
{
    // The table must end with kEndOfPropertyMap, as nothing else stops the search. The first entry
    // for an id wins.
    for (; map->dispatchId != kEndOfPropertyMap.dispatchId; ++map) {
        if (map->dispatchId == id)
            return *map;
    }
    // The members left out take their defaults, so the property is editable and shown.
    return {0, id, PROPCAT_General};
}

} // namespace

HRESULT AcOpmMapPropertyToCategory(IUnknown*, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, PROPCAT* category)
{
    return answer(category, entryFor(map, id).category);
}

HRESULT AcOpmGetDisplayString(IUnknown*, const ACAD_OPMPROPMAP_ENTRY*, DISPID, BSTR* text)
{
    RETURN_IF_FAILED(answer(text, nullptr));
    return S_FALSE;
}

HRESULT AcOpmMapPropertyToPage(IUnknown*, const ACAD_OPMPROPMAP_ENTRY*, DISPID, CLSID* page)
{
    RETURN_IF_FAILED(answer(page, CLSID_NULL));
    return PERPROP_E_NOPAGEAVAILABLE;
}

HRESULT AcOpmGetDisplayName(IUnknown*, const ACAD_OPMPROPMAP_ENTRY* map, HINSTANCE resources, DISPID id, BSTR* name)
{
    RETURN_IF_FAILED(answer(name, nullptr));
    const UINT textId = entryFor(map, id).displayNameId;
    // S_FALSE makes the palette use the name from the type information.
    return textId ? answerResourceText(name, resources, textId) : S_FALSE;
}

HRESULT AcOpmEditable(IUnknown*, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, BOOL* editable)
{
    return answer(editable, entryFor(map, id).editable);
}

HRESULT AcOpmShowProperty(IUnknown*, const ACAD_OPMPROPMAP_ENTRY* map, DISPID id, BOOL* show)
{
    return answer(show, entryFor(map, id).shown);
}
