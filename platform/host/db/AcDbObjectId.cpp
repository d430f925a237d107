/*
 * Answers questions about an id through its stub, and spells handles in hexadecimal.
 */
#include "AcDbObjectId.h"

#include "AcDbDatabase.h"

std::wstring handleText(AcDbHandle handle)
{
    std::wstring text;
    // Runs at least once, so 0 gives "0"; 26 gives "A", then "1A".
    do {
        text.insert(text.begin(), L"0123456789ABCDEF"[handle % 16]);
        handle /= 16;
    } while (handle != 0);
    return text;
}

bool AcDbObjectId::isErased() const
{
    return m_stub && m_stub->erased;
}

AcDbHandle AcDbObjectId::handle() const
{
    return m_stub ? m_stub->handle : 0;
}

AcDbDatabase* AcDbObjectId::database() const
{
    return m_stub ? m_stub->database : nullptr;
}
