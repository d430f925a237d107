#include "ListFiler.h"

#include "DrawingTest.h"

void PrintTo(const Filed& item, std::ostream* out)
{
    constexpr const char* kCalls[] = {"Bool",    "Int16",   "UInt16",   "Int32",  "UInt32", "Double",
                                      "Point2d", "Point3d", "Vector3d", "SoftId", "HardId", "String"};
    *out << kCalls[item.index()] << " " << std::visit([](const auto& v) { return testing::PrintToString(v); }, item);
}

Record operator+(Record head, const Record& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

bool ListFiler::beginCall()
{
    if (calls++ == failingCall)
        m_status = kInjectedFailure;
    return m_status == Acad::eOk;
}

Acad::ErrorStatus ListFiler::put(Filed item)
{
    if (beginCall())
        items.push_back(std::move(item));
    return m_status;
}

Acad::ErrorStatus ListFiler::readString(ACHAR** value)
{
    std::wstring text;
    RETURN_IF_NOT_OK(get(&text));
    *value = acutNewString(text.c_str());
    return Acad::eOk;
}
