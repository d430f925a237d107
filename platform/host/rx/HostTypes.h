// The scalar types, the array type and the export mark that every host header builds on.
#pragma once

#include <cstdint>
#include <vector>

#if defined(HOST_EXPORTS)
#define HOST_API __declspec(dllexport)
#elif defined(_WIN32)
#define HOST_API __declspec(dllimport)
#else
#define HOST_API
#endif

namespace Adesk {
using Boolean = bool;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using UInt64 = std::uint64_t;
} // namespace Adesk

using ACHAR = wchar_t;

template <typename T>
using AcArray = std::vector<T>;
