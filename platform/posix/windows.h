// The few Windows names that the entities and the host's core use, so that they also build natively.
#pragma once

#include <cstdint>

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

struct CLSID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

void GetSystemTime(SYSTEMTIME* time);

/// `size` holds the buffer's length on entry and the name's on return, the terminator counted in both.
BOOL GetUserNameW(wchar_t* buffer, DWORD* size);
