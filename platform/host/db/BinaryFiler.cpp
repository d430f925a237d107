/*
 * Turns values into bytes and back, over a growing output buffer and a shrinking view of the
 * input. Fixed-size values pass through put and get, while strings use the buffer and the view
 * directly. The first failure stays in m_status; from then on writes add nothing and reads deliver
 * nothing, so a caller may make several calls and check only the last. Ids travel as handles that
 * are looked up in m_database, so an object must exist there before a reference to it is read.
 */
#include "BinaryFiler.h"

#include "AcDbDatabase.h"
#include "HostServices.h"
#include "Unicode.h"

#include <bit>
#include <cstring>

// Values are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// Padding inside these types would end up in the bytes, since they are copied whole.
static_assert(sizeof(AcGePoint2d) == 16 && sizeof(AcGePoint3d) == 24 && sizeof(AcGeVector3d) == 24);

BinaryFiler::BinaryFiler(AcDb::FilerType type, AcDbDatabase* database, ByteView input)
    : m_type(type), m_database(database), m_input(input)
{}

Acad::ErrorStatus BinaryFiler::fail(Acad::ErrorStatus status)
{
    // Later failures are mostly consequences of the first, so the first one is kept and returned.
    if (m_status == Acad::eOk)
        m_status = status;
    return m_status;
}

Adesk::UInt8* BinaryFiler::reserve(std::size_t size)
{
    // The size of m_output is the room there is, and m_written the part in use. With 100 of 100
    // bytes used, asking for 8 resizes to 216. The returned pointer holds only until the next call
    // that resizes.
    if (m_output.size() - m_written < size)
        m_output.resize(2 * (m_written + size));
    return m_output.data() + m_written;
}

ByteView BinaryFiler::readBytes(std::size_t size)
{
    // A request past the end leaves m_input as it was, so unread() still shows what is there after
    // the failure.
    if (size > m_input.size())
        fail(Acad::eEndOfData);
    if (m_status != Acad::eOk)
        return {};
    // The old view yields the result while m_input moves on: from 10 bytes and a size of 4, the
    // first 4 are returned and 6 remain.
    return std::exchange(m_input, m_input.subspan(size)).first(size);
}

template <typename T>
Acad::ErrorStatus BinaryFiler::put(const T& value)
{
    if (m_status == Acad::eOk) {
        std::memcpy(reserve(sizeof value), &value, sizeof value);
        m_written += sizeof value;
    }
    return m_status;
}

template <typename T>
Acad::ErrorStatus BinaryFiler::get(T* value)
{
    // No T has size 0, so an empty view means failure, and *value then keeps what it held.
    if (const ByteView bytes = readBytes(sizeof *value); !bytes.empty())
        std::memcpy(value, bytes.data(), sizeof *value);
    return m_status;
}

// clang-format off
Acad::ErrorStatus BinaryFiler::writeBool(bool value) { return put(Adesk::UInt8{value}); }
Acad::ErrorStatus BinaryFiler::writeInt16(Adesk::Int16 value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writeUInt16(Adesk::UInt16 value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writeInt32(Adesk::Int32 value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writeUInt32(Adesk::UInt32 value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writeDouble(double value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writePoint2d(const AcGePoint2d& value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writePoint3d(const AcGePoint3d& value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writeVector3d(const AcGeVector3d& value) { return put(value); }
Acad::ErrorStatus BinaryFiler::writeHardPointerId(AcDbObjectId value) { return writeSoftPointerId(value); }
Acad::ErrorStatus BinaryFiler::writeHandle(AcDbHandle value) { return put(value); }

Acad::ErrorStatus BinaryFiler::readInt16(Adesk::Int16* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readUInt16(Adesk::UInt16* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readInt32(Adesk::Int32* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readUInt32(Adesk::UInt32* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readDouble(double* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readPoint2d(AcGePoint2d* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readPoint3d(AcGePoint3d* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readVector3d(AcGeVector3d* value) { return get(value); }
Acad::ErrorStatus BinaryFiler::readHardPointerId(AcDbObjectId* value) { return readSoftPointerId(value); }
Acad::ErrorStatus BinaryFiler::readHandle(AcDbHandle* value) { return get(value); }
// clang-format on

Acad::ErrorStatus BinaryFiler::readBool(bool* value)
{
    // Read as a byte first, because a bool with any other content than 0 or 1 is undefined
    // behaviour.
    Adesk::UInt8 byte = 0;
    RETURN_IF_NOT_OK(get(&byte));
    if (byte > 1)
        return fail(Acad::eDamagedData);
    *value = byte != 0;
    return Acad::eOk;
}

Acad::ErrorStatus BinaryFiler::writeSoftPointerId(AcDbObjectId value)
{
    // A null id belongs to no database and is filed as handle 0.
    if (!value.isNull() && value.database() != m_database)
        return fail(Acad::eWrongDatabase);
    const bool isLeftOut = m_type == AcDb::kFileFiler && value.isErased(); // Files hold no erased objects.
    return writeHandle(isLeftOut ? 0 : value.handle());
}

Acad::ErrorStatus BinaryFiler::readSoftPointerId(AcDbObjectId* value)
{
    AcDbHandle handle = 0;
    RETURN_IF_NOT_OK(readHandle(&handle));
    const AcDbObjectId id = m_database ? m_database->idOf(handle) : AcDbObjectId();
    // Handle 0 reads back as a null id. Without a database no other handle can be resolved.
    if (handle != 0 && id.isNull())
        return fail(Acad::eUnknownHandle);
    *value = id;
    return Acad::eOk;
}

Acad::ErrorStatus BinaryFiler::writeString(const ACHAR* value)
{
    if (!value)
        return fail(Acad::eInvalidInput);
    RETURN_IF_NOT_OK(m_status);

    const std::wstring_view text(value);
    Adesk::UInt32 count = 0;
    // Room for the worst case. A 4-byte ACHAR becomes at most two 2-byte units and a 2-byte one
    // stays a single unit, so append needs no check of its own.
    Adesk::UInt8* const start = reserve(sizeof count + text.size() * sizeof(ACHAR));
    const auto append = [&](char32_t unit) {
        std::memcpy(start + sizeof count + sizeof(char16_t) * count++, &unit, sizeof(char16_t));
    };
    for (const char32_t c : text) {
        // Split into a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00. Where ACHAR has 16 bits
        // the text already holds such halves, and they go through the other branch.
        if (c > 0xFFFF) {
            append(0xD800 + ((c - 0x10000) >> 10));
            append(0xDC00 + (c & 0x3FF));
        } else {
            append(c);
        }
    }
    // The count is of units, not characters, and is known only now. The character above alone
    // gives a count of 2 and 8 bytes in all.
    std::memcpy(start, &count, sizeof count);
    m_written += sizeof count + sizeof(char16_t) * count;
    return Acad::eOk;
}

Acad::ErrorStatus BinaryFiler::readString(ACHAR** value)
{
    Adesk::UInt32 count = 0;
    get(&count);
    // One check of the status covers both reads, since a count that could not be read stays 0 and
    // asks for no bytes.
    const ByteView bytes = readBytes(sizeof(char16_t) * count);
    RETURN_IF_NOT_OK(m_status);

    // On success the buffer passes to the caller, who frees it with acutDelBuffer. Joined pairs
    // can only make the text shorter than this.
    ACHAR* text = acutNewBuffer(std::size_t{count} + 1);
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(char16_t)) {
        const char32_t unit = bytes[i] | bytes[i + 1] << 8;
        if (unit == 0) { // The rest of the text would be lost behind it.
            acutDelBuffer(text);
            return fail(Acad::eDamagedData);
        }
        // With a wide ACHAR the low half merges into the high half stored just before it. Unpaired
        // halves are kept as they are.
        if (sizeof(ACHAR) > sizeof(char16_t) && isLowSurrogate(unit) && length > 0 && isHighSurrogate(text[length - 1]))
            text[length - 1] = static_cast<ACHAR>(joinSurrogates(text[length - 1], unit));
        else
            text[length++] = static_cast<ACHAR>(unit);
    }
    text[length] = L'\0';
    *value = text;
    return Acad::eOk;
}
