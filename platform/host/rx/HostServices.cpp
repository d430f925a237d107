#include "HostServices.h"

#include "Unicode.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

bool gHeapExhausted = false;
AcArray<std::wstring>* gCapturedMessages = nullptr;

void printLine(const ACHAR* text)
{
    std::fprintf(stderr, "%s\n", toUtf8(text).c_str());
    std::fflush(stderr);
}

} // namespace

void* acHeapAlloc(void* /*heap*/, std::size_t size)
{
    return gHeapExhausted ? nullptr : std::malloc(size);
}

void acHeapFree(void* /*heap*/, void* memory)
{
    std::free(memory);
}

ScopedValue<bool> exhaustHostHeap()
{
    return {gHeapExhausted, true};
}

ACHAR* acutNewBuffer(std::size_t length)
{
    void* memory = acHeapAlloc(nullptr, length * sizeof(ACHAR));
    if (!memory)
        throw std::bad_alloc();
    return static_cast<ACHAR*>(memory);
}

ACHAR* acutNewString(const ACHAR* text)
{
    if (!text)
        return nullptr;
    const std::size_t length = std::wcslen(text) + 1;
    return std::wmemcpy(acutNewBuffer(length), text, length);
}

void acutDelBuffer(ACHAR*& text)
{
    acHeapFree(nullptr, std::exchange(text, nullptr));
}

void acutPrintf(const ACHAR* format, ...)
{
    std::array<ACHAR, 1024> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vswprintf(text.data(), text.size() - 1, format, arguments);
    va_end(arguments);

    if (gCapturedMessages)
        gCapturedMessages->emplace_back(text.data());
    else
        printLine(text.data());
}

ScopedValue<AcArray<std::wstring>*> captureCommandLine(AcArray<std::wstring>& messages)
{
    return {gCapturedMessages, &messages};
}

void acrx_abort(const ACHAR* message)
{
    printLine(message);
    std::abort();
}
