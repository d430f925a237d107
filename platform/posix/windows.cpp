/*
 * Answers two Win32 calls from the POSIX clock and user database.
 */
#include "windows.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include <pwd.h>
#include <unistd.h>

void GetSystemTime(SYSTEMTIME* time)
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm utc{};
    gmtime_r(&now.tv_sec, &utc);

    // tm counts years from 1900 and months from 0, so a tm_year of 124 and a tm_mon of 0 become
    // January 2024.
    time->wYear = static_cast<WORD>(utc.tm_year + 1900);
    time->wMonth = static_cast<WORD>(utc.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(utc.tm_wday);
    time->wDay = static_cast<WORD>(utc.tm_mday);
    time->wHour = static_cast<WORD>(utc.tm_hour);
    time->wMinute = static_cast<WORD>(utc.tm_min);
    time->wSecond = static_cast<WORD>(utc.tm_sec);
    time->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1'000'000);
}

BOOL GetUserNameW(wchar_t* buffer, DWORD* size)
{
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return false;

    // Kept because the next line overwrites *size with the needed length, which the caller also
    // gets when the buffer is too small.
    const DWORD capacity = *size;
    *size = static_cast<DWORD>(std::strlen(user->pw_name) + 1);
    if (*size > capacity)
        return false;
    // *size counts the terminator, so it is copied too.
    std::transform(user->pw_name, user->pw_name + *size, buffer, [](unsigned char c) { return wchar_t{c}; });
    return true;
}
