#include "LanguageResources.h"

#include "ComModule.h"
#include "Registry.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr wchar_t kLanguageKey[] = L"SOFTWARE\\Tolvane\\Tolvane Vexalon\\8.0\\Language\\next";

// Only one of these reaches the file name, so the registry cannot point the loader anywhere else.
constexpr const wchar_t* kLanguageCodes[] = {
    L"DEU", L"SVE", L"ENU", L"ESP", L"FRA", L"ITA", L"NLD", L"JPN", L"CHT", L"CHS",
    L"KOR", L"DAN", L"SUO", L"NOR", L"PTB", L"CZE", L"POL", L"HUN", L"GRE", L"TUR",
    L"RUS", L"ARA", L"HEB", L"RUM", L"HRV", L"SLV", L"MEA", L"MEH", L"NAF",
};

/// The setting is the name of the product's own language file, and its extension is the code. The English file is
/// "vexalon.dll", whose extension is no code. Empty for English and for anything unknown.
std::wstring chosenLanguage()
{
    std::wstring file;
    CRegistry().readStringW(HKEY_CURRENT_USER, kLanguageKey, L"", file, L"");
    const std::size_t dot = file.rfind(L'.');
    const std::wstring code = dot == file.npos ? L"" : file.substr(dot + 1);

    const auto is = [&](const wchar_t* known) { return _wcsicmp(code.c_str(), known) == 0; };
    return std::ranges::any_of(kLanguageCodes, is) && !is(L"ENU") ? code : L"";
}

/// Loads a library under this module's activation context, not under whichever one the host has active. The Windows
/// SDK has this function inline; MinGW lacks it.
HMODULE IsolationAwareLoadLibraryW(const wchar_t* path)
{
    ACTIVATION_CONTEXT_BASIC_INFORMATION context{};
    ULONG_PTR cookie = 0;
    const bool activated = QueryActCtxW(QUERY_ACTCTX_FLAG_ACTCTX_IS_HMODULE | QUERY_ACTCTX_FLAG_NO_ADDREF,
                                        CComModule::instance().moduleInstance(), nullptr,
                                        ActivationContextBasicInformation, &context, sizeof context, nullptr) &&
                           ActivateActCtx(context.hActCtx, &cookie);
    const HMODULE library = LoadLibraryW(path);
    if (activated)
        DeactivateActCtx(0, cookie);
    return library;
}

HMODULE loadFromOwnFolder(const std::wstring& code)
{
    constexpr std::wstring_view kModuleFile = L"VexalonNivric.dbx"; // A language file's name is just as long.

    // The path functions end the process if a buffer is too small, so the length is checked first.
    std::wstring modulePath;
    if (FAILED(getModulePath(GetModuleHandleW(kModuleFile.data()), modulePath)) ||
        modulePath.rfind(L'\\') + 1 + kModuleFile.size() >= MAX_PATH)
        return nullptr;

    std::array<wchar_t, _MAX_DRIVE> drive{};
    std::array<wchar_t, _MAX_DIR> folder{};
    std::array<wchar_t, MAX_PATH> path{};
    _wsplitpath_s(modulePath.c_str(), drive.data(), drive.size(), folder.data(), folder.size(), nullptr, 0, nullptr, 0);
    _wmakepath_s(path.data(), path.size(), drive.data(), folder.data(), L"VexalonNivric", code.c_str());
    return IsolationAwareLoadLibraryW(path.data());
}

} // namespace

HMODULE loadLanguageResourceModule() noexcept
{
    try {
        const std::wstring code = chosenLanguage();
        return code.empty() ? nullptr : loadFromOwnFolder(code);
    } catch (const std::bad_alloc&) {
        return nullptr; // The module must load all the same.
    }
}
