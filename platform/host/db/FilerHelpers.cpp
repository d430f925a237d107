/*
 * Files texts and id lists through whichever filer it is given; a list is a 32-bit count followed
 * by that many ids.
 */
#include "FilerHelpers.h"

#include "HostServices.h"

#include <algorithm>
#include <memory>

Acad::ErrorStatus readText(AcDbDwgFiler* filer, std::wstring& text)
{
    ACHAR* characters = nullptr;
    RETURN_IF_NOT_OK(filer->readString(&characters));
    // Frees the buffer even if the assignment to text throws.
    const std::unique_ptr<ACHAR, decltype([](ACHAR* owned) { acutDelBuffer(owned); })> owner(characters);
    text = characters;
    return Acad::eOk;
}

Acad::ErrorStatus writeIdList(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids)
{
    // The count must match the ids that follow: 5 ids with 2 erased give 3.
    const auto erased = std::ranges::count_if(ids, &AcDbObjectId::isErased);
    filer->writeUInt32(static_cast<Adesk::UInt32>(std::ssize(ids) - erased));
    for (const AcDbObjectId id : ids) {
        if (!id.isErased())
            filer->writeSoftPointerId(id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus readIdList(AcDbDwgFiler* filer, AcDbObjectIdArray& ids)
{
    Adesk::UInt32 count = 0;
    RETURN_IF_NOT_OK(filer->readUInt32(&count));
    ids.clear();
    // Grows id by id, so a damaged count runs into a read error rather than a huge allocation.
    while (ids.size() < count) {
        AcDbObjectId id;
        RETURN_IF_NOT_OK(filer->readSoftPointerId(&id));
        if (id.isNull())
            return Acad::eDamagedData;
        ids.push_back(id);
    }
    return Acad::eOk;
}
