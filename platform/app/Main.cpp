// refhost.exe: the reference host's command line.
#include "AcAxDocLock.h"
#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"
#include "AutomationHost.h"
#include "Document.h"
#include "Files.h"
#include "LoadedModule.h"
#include "Palette.h"
#include "Script.h"
#include "SvgWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include <fcntl.h>
#include <io.h>

namespace {

namespace fs = std::filesystem;
using Arguments = std::span<const std::wstring>;

enum ExitStatus { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

constexpr char kUsage[] = R"(Usage:
  refhost draw DRAWING OUT.svg
      Draws the drawing as a picture.
  refhost palette DRAWING [HANDLE [NAME=VALUE...]]
      Shows the property palette of every comment, or of one. With assignments, such as
      "Review State=Accepted" or Author=Kim, sets those properties first and saves.
  refhost script DRAWING FILE.vbs
      Runs a VBScript (UTF-8), and saves its changes if it succeeds. The script sees one object,
      Drawing, with Count, Item(index from 0), Add(className) and Print text.
  refhost --help

The exit status is 0 on success, 1 on failure and 2 on wrong usage. A failure leaves the drawing as it was.
)";

/// With MB_ERR_INVALID_CHARS, what is not UTF-8 gives an empty text.
std::wstring fromUtf8(ByteView bytes, DWORD flags = 0)
{
    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, flags, reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<int>(bytes.size()), text.data(), static_cast<int>(text.size())));
    return text;
}

/// Texts come from other people's drawings, and must not drive the terminal: control characters become blanks.
std::string printable(std::wstring_view line, std::wstring_view allowedControls = {})
{
    const auto isUnwanted = [&](wchar_t c) {
        return (c < 0x20 || (c >= 0x7F && c < 0xA0)) && allowedControls.find(c) == line.npos;
    };
    std::wstring safe(line);
    std::ranges::replace_if(safe, isUnwanted, L' ');
    return toUtf8(safe);
}

void printLine(std::wstring_view line, std::wstring_view allowedControls = {})
{
    std::puts(printable(line, allowedControls).c_str());
}

/// For when the command can neither go on nor unwind. There may be next to no stack, hence the bare system calls.
void failAtOnce(std::string_view message)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), message.data(), message.size(), &written, nullptr);
    TerminateProcess(GetCurrentProcess(), kFailure);
}

/// Set by whichever comes first: an interruption, or the writing of a file, which is then seen through.
std::atomic_flag gEnding;

/// Runs on a thread of its own. Left to Wine, Ctrl-C would end the process with status 0.
BOOL WINAPI reportInterruption(DWORD /*event*/)
{
    if (!gEnding.test_and_set())
        failAtOnce("refhost: interrupted\n");
    return TRUE;
}

void refuseInterruptions()
{
    if (gEnding.test_and_set())
        Sleep(INFINITE); // Too late: the process is being ended.
}

/// Comes before a save, since a command that fails must leave the drawing as it was.
void finishOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw HostError("standard output cannot be written");
}

void save(const Document& document)
{
    refuseInterruptions();
    document.save();
}

void draw(Document& document, Arguments arguments)
{
    const fs::path picture = arguments[0];
    if (std::error_code error; fs::equivalent(picture, document.path(), error))
        throw fileError(picture, "the picture would replace the drawing");
    const std::string svg = namingTheFile(document.path(), [&] { return renderSvg(document.database()); });
    refuseInterruptions();
    replaceFile(picture, [&](const ByteSink& sink) { sink(bytesOf(svg)); });
}

void printPalette(AcDbObjectId id, const AcArray<PaletteRow>& rows)
{
    printLine(handleText(id.handle()) + L" " + AcDbObjectPointer<AcDbObject>(id, AcDb::kForRead)->isA()->name());
    const PaletteRow* previous = nullptr;
    for (const PaletteRow& row : rows) {
        if (!previous || previous->category != row.category)
            printLine(L"  " + row.category);
        const std::wstring value = row.value.empty() ? L"" : L" " + row.value;
        printLine(L"    " + row.name + L":" + value + (row.enabled ? L"" : L" (disabled)"));
        previous = &row;
    }
}

void printAllPalettes(AcDbDatabase& database)
{
    for (const AcDbObjectId id : modelSpaceEntities(database)) {
        if (hasAutomationClass(id))
            printPalette(id, paletteOf(id));
    }
}

AcDbObjectId findComment(AcDbDatabase& database, const std::wstring& handle)
{
    const bool isHandle = handle.size() <= 16 && handle.find_first_not_of(L"0123456789ABCDEFabcdef") == handle.npos;
    const AcDbObjectId id = database.idOf(isHandle ? std::wcstoull(handle.c_str(), nullptr, 16) : 0);
    if (!hasAutomationClass(id))
        throw HostError(L"no comment has the handle " + handle);
    return id;
}

void palette(Document& document, Arguments arguments)
{
    if (arguments.empty()) {
        namingTheFile(document.path(), [&] { printAllPalettes(document.database()); });
        finishOutput();
        return;
    }

    const AcDbObjectId id =
        namingTheFile(document.path(), [&] { return findComment(document.database(), arguments[0]); });
    const Arguments assignments = arguments.subspan(1);
    const AcArray<PaletteRow> rows = namingTheFile(document.path(), [&] {
        for (const std::wstring& assignment : assignments) {
            const std::size_t equals = assignment.find(L'=');
            setPaletteValue(id, assignment.substr(0, equals), assignment.substr(equals + 1));
        }
        return paletteOf(id);
    });
    printPalette(id, rows);
    finishOutput();
    if (!assignments.empty())
        save(document);
}

std::wstring readScript(const fs::path& path)
{
    const Bytes bytes = readFile(path);
    const std::wstring source = fromUtf8(bytes, MB_ERR_INVALID_CHARS);
    if ((source.empty() && !bytes.empty()) || source.find(L'\0') != source.npos)
        throw fileError(path, "is not UTF-8 text");
    constexpr wchar_t kByteOrderMark = 0xFEFF;
    return source.starts_with(kByteOrderMark) ? source.substr(1) : source;
}

/// The script engine sets no limit to recursion.
LONG WINAPI reportStackOverflow(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW)
        failAtOnce("refhost: the script recurses too deep\n");
    return EXCEPTION_CONTINUE_SEARCH;
}

void script(Document& document, Arguments arguments)
{
    ULONG stackForTheReport = 64 * 1024;
    SetThreadStackGuarantee(&stackForTheReport);
    AddVectoredExceptionHandler(TRUE, reportStackOverflow);

    const std::wstring source = readScript(arguments[0]);
    const auto print = [](std::wstring_view text) { printLine(text, L"\n\t"); };
    namingTheFile(arguments[0], [&] { runScript(document.database(), source, print); });
    finishOutput();

    // The bytes alone do not tell: merely reading a blank comment gives it its first record.
    if (AcAxDocLock::wasEverTaken() && document.differsFromLoaded())
        save(document);
}

using Command = void (*)(Document&, Arguments afterTheDrawing);

/// Null if the arguments are not those of any command.
Command findCommand(Arguments arguments)
{
    if (arguments.size() == 3 && arguments[0] == L"draw")
        return draw;
    if (arguments.size() == 3 && arguments[0] == L"script")
        return script;
    if (arguments.size() < 2 || arguments[0] != L"palette")
        return nullptr;
    const auto isAssignment = [](const std::wstring& text) { return text.find(L'=') != text.npos; };
    if (arguments.size() == 2)
        return palette;
    return !isAssignment(arguments[2]) && std::ranges::all_of(arguments.subspan(3), isAssignment) ? palette : nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Plain UTF-8, with bare line feeds.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    const AcArray<std::wstring> arguments(argv + 1, argv + argc);
    const bool wantsHelp = std::ranges::count(arguments, L"--help") > 0;
    const Command command = wantsHelp ? nullptr : findCommand(arguments);
    if (!command) {
        std::fputs(kUsage, wantsHelp ? stdout : stderr);
        return wantsHelp ? kSuccess : kWrongUsage;
    }

    SetConsoleCtrlHandler(reportInterruption, TRUE);
    try {
        const AutomationHost automation;
        const LoadedModule module(hostFolder() / L"VexalonNivric.dbx");
        Document document{arguments[1]};
        command(document, Arguments(arguments).subspan(2));
        return kSuccess;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "refhost: %s\n", printable(fromUtf8(bytesOf(error.what()))).c_str());
        return kFailure;
    }
}
