#pragma once

#include "HostTypes.h"

#include <string>

class AcDbDatabase;
struct AcDbStub;

/// An object's number within its drawing, kept across saving and loading. No object has handle 0.
using AcDbHandle = Adesk::UInt64;

/// A handle as users see it: upper-case hexadecimal.
HOST_API std::wstring handleText(AcDbHandle handle);

/// Names an object for as long as its database lives.
class HOST_API AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* stub) : m_stub(stub) {}

    bool isNull() const { return !m_stub; }
    bool isErased() const;
    AcDbHandle handle() const;
    AcDbDatabase* database() const;
    AcDbStub* stub() const { return m_stub; }

    /// The id as the pointer-sized integer in which it travels through COM.
    std::intptr_t asInteger() const { return reinterpret_cast<std::intptr_t>(m_stub); }
    static AcDbObjectId fromInteger(std::intptr_t value) { return AcDbObjectId(reinterpret_cast<AcDbStub*>(value)); }

    bool operator==(const AcDbObjectId&) const = default;

private:
    AcDbStub* m_stub = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
