// Whole files in and out. Failures throw a HostError that names the file.
#pragma once

#include "Bytes.h"
#include "HostError.h"

#include <filesystem>

HOST_API HostError fileError(const std::filesystem::path& path, std::string_view reason);

HOST_API Bytes readFile(const std::filesystem::path& path);

/// Has `write` fill a temporary file beside `path`, and renames that, so that an existing file survives any failure.
HOST_API void replaceFile(const std::filesystem::path& path, const std::function<void(const ByteSink&)>& write);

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
