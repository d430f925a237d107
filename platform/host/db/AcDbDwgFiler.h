#pragma once

#include "AcDbObjectId.h"
#include "AcGePoint.h"
#include "ErrorStatus.h"

namespace AcDb {
enum FilerType { kFileFiler = 0, kCopyFiler = 1, kUndoFiler = 2, kIdXlateFiler = 4 };
}

/// The stream through which objects write and read their fields. A read that fails leaves its output alone.
class AcDbDwgFiler {
public:
    virtual ~AcDbDwgFiler() = default;

    virtual AcDb::FilerType filerType() const = 0;

    /// The first failure so far. Once there is one, every call does nothing and returns it.
    virtual Acad::ErrorStatus filerStatus() const = 0;

    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(AcDbObjectId value) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(AcDbObjectId value) = 0;
    virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;

    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbObjectId* value) = 0;
    virtual Acad::ErrorStatus readHardPointerId(AcDbObjectId* value) = 0;

    /// Hands over a new string, which the caller releases with acutDelBuffer.
    virtual Acad::ErrorStatus readString(ACHAR** value) = 0;
};
