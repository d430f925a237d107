// What the host lends to modules besides objects: its heap, its strings, its command line and its abort.
#pragma once

#include "HostTypes.h"
#include "ScopedValue.h"

#include <cstddef>
#include <string>

/// Null when there is no memory. The host has one heap, so `heap` is always null.
HOST_API void* acHeapAlloc(void* heap, std::size_t size);
HOST_API void acHeapFree(void* heap, void* memory);

/// For the length of a scope the host heap refuses everything, as it would when memory has run out.
HOST_API ScopedValue<bool> exhaustHostHeap();

/// An uninitialised string buffer of `length` characters, for acutDelBuffer. Throws std::bad_alloc.
HOST_API ACHAR* acutNewBuffer(std::size_t length);

/// A copy of `text` for acutDelBuffer, or null for null. Throws std::bad_alloc.
HOST_API ACHAR* acutNewString(const ACHAR* text);

/// Releases a string, which may be null, and clears the pointer.
HOST_API void acutDelBuffer(ACHAR*& text);

/// Prints on the command line, which is standard error unless it is being captured.
HOST_API void acutPrintf(const ACHAR* format, ...);

/// For the length of a scope each acutPrintf adds its text to `messages` instead.
HOST_API ScopedValue<AcArray<std::wstring>*> captureCommandLine(AcArray<std::wstring>& messages);

[[noreturn]] HOST_API void acrx_abort(const ACHAR* message);

/// The locale under which type libraries are looked up. It is the same whatever the language of the texts.
constexpr Adesk::UInt32 acrxProductLocale()
{
    return 0x409;
}
