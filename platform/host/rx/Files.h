// Whole files in and out. Failures throw a HostError that names the file.
#pragma once

#include "HostError.h"

#include <filesystem>
#include <span>

HOST_API HostError fileError(const std::filesystem::path& path, std::string_view reason);

HOST_API AcArray<Adesk::UInt8> readFile(const std::filesystem::path& path);

/// Writes a temporary file beside `path` and renames it, so that an existing file survives any failure.
HOST_API void replaceFile(const std::filesystem::path& path, std::span<const std::byte> contents);

/// Runs `work`, and puts the file's name in front of any HostError that it throws.
template <typename Work>
auto namingTheFile(const std::filesystem::path& path, Work work)
{
    try {
        return work();
    } catch (const HostError& error) {
        throw fileError(path, error.what());
    }
}
