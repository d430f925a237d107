/*
 * Holds the checks and the failure report that the filing code shares.
 */
#include "Filing.h"

#include "HostServices.h"

#include <string>

bool gFileFilingEnabled = false;

// A file filer passes only while the flag is set. Another kind of filer always passes but clears
// the flag, so it has to be set again before the next file filing.
bool passFilingGate(const AcDbDwgFiler* filer)
{
    if (filer->filerType() == AcDb::kFileFiler)
        return gFileFilingEnabled;
    gFileFilingEnabled = false;
    return true;
}

bool readVersion(AcDbDwgFiler* filer, Adesk::Int16 oldest, Adesk::Int16 newest, Adesk::Int16* version)
{
    Adesk::Int16 filed = 0;
    if (filer->readInt16(&filed) != Acad::eOk || filed < oldest || filed > newest)
        return false;
    // Written only for an accepted version; a refused one leaves the caller's value alone.
    if (version)
        *version = filed;
    return true;
}

Acad::ErrorStatus reportFailure(const ACHAR* sourcePath, int line, Acad::ErrorStatus status)
{
    constexpr std::size_t kLongestReport = 255;
    const std::wstring report =
        L"!" + std::wstring(sourcePath) + L"@" + std::to_wstring(line) + L": " + acadErrorStatusText(status);
    acutPrintf(L"%ls", report.substr(0, kLongestReport).c_str());
    return status;
}
