#pragma once

#include "AcDbDwgFiler.h"
#include "Bytes.h"

/// The host's one filer, of whatever type it is told to be. Numbers are little-endian, texts counted UTF-16 and ids
/// handles, so the bytes are the same on every platform. It writes to a buffer of its own and reads from a view.
class HOST_API BinaryFiler final : public AcDbDwgFiler {
public:
    /// Ids must belong to `database`, which may be null if there are none.
    BinaryFiler(AcDb::FilerType type, AcDbDatabase* database, ByteView input = {});

    ByteView written() const { return {m_output.data(), m_written}; }
    void discardWritten() { m_written = 0; }
    ByteView unread() const { return m_input; }

    AcDb::FilerType filerType() const override { return m_type; }
    Acad::ErrorStatus filerStatus() const override { return m_status; }

    Acad::ErrorStatus writeBool(bool value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus writeSoftPointerId(AcDbObjectId value) override;
    Acad::ErrorStatus writeHardPointerId(AcDbObjectId value) override;
    Acad::ErrorStatus writeString(const ACHAR* value) override;
    Acad::ErrorStatus writeHandle(AcDbHandle value);

    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* value) override;
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* value) override;
    Acad::ErrorStatus readString(ACHAR** value) override;
    Acad::ErrorStatus readHandle(AcDbHandle* value);

    /// The next `size` bytes of the input, or nothing after a failure.
    ByteView readBytes(std::size_t size);

private:
    template <typename T>
    Acad::ErrorStatus put(const T& value);
    template <typename T>
    Acad::ErrorStatus get(T* value);

    /// Room for `size` more bytes at the end of the output.
    Adesk::UInt8* reserve(std::size_t size);
    Acad::ErrorStatus fail(Acad::ErrorStatus status);

    AcDb::FilerType m_type;
    AcDbDatabase* m_database;
    Acad::ErrorStatus m_status = Acad::eOk;
    ByteView m_input;
    Bytes m_output;
    std::size_t m_written = 0;
};
