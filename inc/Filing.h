// The frame that every comment's dwgInFields and dwgOutFields follow. A source file that uses the macros names itself
// in a constant kSourcePath, which its failure reports carry.
#pragma once

#include "AcDbDwgFiler.h"

/// Opened by the host's load and save messages, and closed by any filer that is not a file filer.
extern bool gFileFilingEnabled;

/// False if this filer is to see nothing of any comment.
bool passFilingGate(const AcDbDwgFiler* filer);

/// Such a filer is given the ids that come first in a record, and no class's version or fields after them.
inline bool translatesIds(const AcDbDwgFiler* filer)
{
    return filer->filerType() == AcDb::kIdXlateFiler;
}

/// Reads a class version; false if that fails or the version lies outside `oldest` to `newest`.
bool readVersion(AcDbDwgFiler* filer, Adesk::Int16 oldest, Adesk::Int16 newest, Adesk::Int16* version = nullptr);

/// As `oldest`, for the classes that refuse newer versions only.
constexpr Adesk::Int16 kAnyOlderVersion = INT16_MIN;

/// Prints where a call failed on the host's command line, and returns its status.
Acad::ErrorStatus reportFailure(const ACHAR* sourcePath, int line, Acad::ErrorStatus status);

#define RETURN_IF_FILING_FAILS(call)                                        \
    do {                                                                    \
        if (const Acad::ErrorStatus failure = (call); failure != Acad::eOk) \
            return reportFailure(kSourcePath, __LINE__, failure);           \
    } while (false)

/// How every dwgOutFields begins: the gate, the open check, then the parent class's part.
#define BEGIN_FILING_OUT(filer, Parent) \
    if (!passFilingGate(filer))         \
        return Acad::eOk;               \
    assertReadEnabled();                \
    RETURN_IF_FILING_FAILS(Parent::dwgOutFields(filer))

/// The same for dwgInFields.
#define BEGIN_FILING_IN(filer, Parent) \
    if (!passFilingGate(filer))        \
        return Acad::eOk;              \
    assertWriteEnabled();              \
    RETURN_IF_FILING_FAILS(Parent::dwgInFields(filer))

/// Reads a 32-bit enumeration, whatever its value.
template <typename Enum>
Acad::ErrorStatus readEnum(AcDbDwgFiler* filer, Enum& value)
{
    Adesk::Int32 number = 0;
    RETURN_IF_NOT_OK(filer->readInt32(&number));
    value = Enum{number};
    return Acad::eOk;
}

/// Makes `list` hold `count` items, each filled by `readItem`. A filed count cannot be trusted, so the list grows
/// only as items are really read, and a false count ends in the filer's failure instead of exhausting memory.
template <typename Item, typename ReadItem>
Acad::ErrorStatus readList(AcArray<Item>& list, Adesk::Int32 count, ReadItem readItem)
{
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (list.size() > size)
        list.resize(size);
    for (std::size_t i = 0; i < size; ++i)
        RETURN_IF_NOT_OK(readItem(i < list.size() ? list[i] : list.emplace_back()));
    return Acad::eOk;
}
