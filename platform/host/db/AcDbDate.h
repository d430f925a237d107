#pragma once

#include <cstring>

#include <windows.h>

/// A date and time of day. It keeps the eight fields that it is given, valid or not, and starts as the zero date.
class AcDbDate {
public:
    enum InitialValue { kInitZero = 1 };

    AcDbDate() = default;
    explicit AcDbDate(InitialValue) {}

    void getTime(SYSTEMTIME& time) const { time = m_time; }
    void setTime(const SYSTEMTIME& time) { m_time = time; }

    /// Becomes the present moment.
    void getUniversalTime() { GetSystemTime(&m_time); }

    short year() const { return static_cast<short>(m_time.wYear); }
    short month() const { return static_cast<short>(m_time.wMonth); }
    short day() const { return static_cast<short>(m_time.wDay); }
    short hour() const { return static_cast<short>(m_time.wHour); }
    short minute() const { return static_cast<short>(m_time.wMinute); }
    short second() const { return static_cast<short>(m_time.wSecond); }

    bool operator==(const AcDbDate& other) const { return std::memcmp(&m_time, &other.m_time, sizeof m_time) == 0; }

private:
    SYSTEMTIME m_time{};
};
