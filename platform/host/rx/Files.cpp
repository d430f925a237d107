#include "Files.h"

#include <fstream>

namespace fs = std::filesystem;

HostError fileError(const fs::path& path, std::string_view reason)
{
    const std::u8string name = path.u8string();
    return HostError(std::string(name.begin(), name.end()) + ": " + std::string(reason));
}

AcArray<Adesk::UInt8> readFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    AcArray<Adesk::UInt8> contents(error ? 0 : size);
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents)))
        throw fileError(path, "cannot be read");
    return contents;
}

void replaceFile(const fs::path& path, std::span<const std::byte> contents)
{
    const fs::path temporary = fs::path(path) += ".saving";
    std::ofstream file(temporary, std::ios::binary);
    if (!file)
        throw fileError(path, "cannot be written");
    file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
    file.close();

    std::error_code error;
    if (file)
        fs::rename(temporary, path, error);
    if (!file || error) {
        fs::remove(temporary, error);
        throw fileError(path, "cannot be written");
    }
}
