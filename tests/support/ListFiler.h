#pragma once

#include "AcDbDwgFiler.h"

#include <iosfwd>
#include <variant>

// Types that tell apart the filer calls which take the same C++ type.
struct SoftId {
    AcDbObjectId id;
    bool operator==(const SoftId&) const = default;
};

struct HardId {
    AcDbObjectId id;
    bool operator==(const HardId&) const = default;
};

/// One filer call: the type says which, and the value what it carried.
using Filed = std::variant<bool, Adesk::Int16, Adesk::UInt16, Adesk::Int32, Adesk::UInt32, double, AcGePoint2d,
                           AcGePoint3d, AcGeVector3d, SoftId, HardId, std::wstring>;
using Record = std::vector<Filed>;

void PrintTo(const Filed& item, std::ostream* out);

Record operator+(Record head, const Record& tail);

/// Files to and from a list of calls that tests can spell out. A read of the wrong type fails.
class ListFiler final : public AcDbDwgFiler {
public:
    static constexpr Acad::ErrorStatus kInjectedFailure = Acad::eWrongDatabase;

    explicit ListFiler(Record input = {}, AcDb::FilerType type = AcDb::kFileFiler)
        : items(std::move(input)), m_type(type)
    {}

    Record items;
    std::size_t calls = 0;
    std::size_t failingCall = SIZE_MAX; ///< Counted from 0.

    AcDb::FilerType filerType() const override { return m_type; }
    Acad::ErrorStatus filerStatus() const override { return m_status; }

    Acad::ErrorStatus writeBool(bool value) override { return put(value); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override { return put(value); }
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override { return put(value); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override { return put(value); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override { return put(value); }
    Acad::ErrorStatus writeDouble(double value) override { return put(value); }
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override { return put(value); }
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override { return put(value); }
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override { return put(value); }
    Acad::ErrorStatus writeSoftPointerId(AcDbObjectId value) override { return put(SoftId{value}); }
    Acad::ErrorStatus writeHardPointerId(AcDbObjectId value) override { return put(HardId{value}); }
    Acad::ErrorStatus writeString(const ACHAR* value) override { return put(std::wstring(value)); }

    Acad::ErrorStatus readBool(bool* value) override { return get(value); }
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override { return get(value); }
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override { return get(value); }
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override { return get(value); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override { return get(value); }
    Acad::ErrorStatus readDouble(double* value) override { return get(value); }
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override { return get(value); }
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override { return get(value); }
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override { return get(value); }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* value) override { return getId<SoftId>(value); }
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* value) override { return getId<HardId>(value); }
    Acad::ErrorStatus readString(ACHAR** value) override;

private:
    bool beginCall();
    Acad::ErrorStatus put(Filed item);

    template <typename T>
    Acad::ErrorStatus get(T* value)
    {
        if (!beginCall())
            return m_status;
        if (calls > items.size())
            return m_status = Acad::eEndOfData;
        if (!std::holds_alternative<T>(items[calls - 1]))
            return m_status = Acad::eDamagedData;
        *value = std::get<T>(items[calls - 1]);
        return Acad::eOk;
    }

    template <typename Id>
    Acad::ErrorStatus getId(AcDbObjectId* value)
    {
        Id filed{*value};
        get(&filed);
        *value = filed.id;
        return m_status;
    }

    AcDb::FilerType m_type;
    Acad::ErrorStatus m_status = Acad::eOk;
};
