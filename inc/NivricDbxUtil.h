// Filing of dates. Stored drawings fix the order of the fields, which is alphabetical.
#pragma once

#include "AcDbDate.h"
#include "Filing.h"

namespace NivricDbxUtil {

constexpr ACHAR kSourcePath[] = L".\\inc\\NivricDbxUtil.h";

constexpr WORD SYSTEMTIME::*kFiledFields[] = {
    &SYSTEMTIME::wDay,    &SYSTEMTIME::wDayOfWeek, &SYSTEMTIME::wHour,   &SYSTEMTIME::wMilliseconds,
    &SYSTEMTIME::wMinute, &SYSTEMTIME::wMonth,     &SYSTEMTIME::wSecond, &SYSTEMTIME::wYear,
};

inline Acad::ErrorStatus writeDwgDate(AcDbDwgFiler* filer, const AcDbDate& date)
{
    SYSTEMTIME time{};
    date.getTime(time);
    for (const auto field : kFiledFields)
        RETURN_IF_FILING_FAILS(filer->writeUInt16(time.*field));
    return filer->filerStatus();
}

/// Changes `date` only once all its fields have been read.
inline Acad::ErrorStatus readDwgDate(AcDbDwgFiler* filer, AcDbDate& date)
{
    SYSTEMTIME time{};
    for (const auto field : kFiledFields)
        RETURN_IF_FILING_FAILS(filer->readUInt16(&(time.*field)));
    date.setTime(time);
    return filer->filerStatus();
}

} // namespace NivricDbxUtil

using NivricDbxUtil::readDwgDate;
using NivricDbxUtil::writeDwgDate;
