#include "Files.h"

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

/// A name beside `target` that no other save uses. What still has that name at the end of the scope is removed.
struct TemporaryFile {
    explicit TemporaryFile(fs::path target) : path(target += "." + std::to_string(std::random_device()()) + ".tmp") {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    fs::path path;
};

} // namespace

HostError fileError(const fs::path& path, std::string_view reason)
{
    const std::u8string name = path.u8string();
    return HostError(std::string(name.begin(), name.end()) + ": " + std::string(reason));
}

Bytes readFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    Bytes contents(error ? 0 : size);
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents)))
        throw fileError(path, "cannot be read");
    return contents;
}

void replaceFile(const fs::path& path, const std::function<void(const ByteSink&)>& write)
{
    // A rename would get past the file's protection. A missing file's permissions are unknown, with all bits set.
    std::error_code error;
    if ((fs::status(path, error).permissions() & fs::perms::owner_write) == fs::perms::none)
        throw fileError(path, "is read-only");

    const TemporaryFile temporary(path);
    std::ofstream file(temporary.path, std::ios::binary);
    write([&](ByteView bytes) { file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)); });
    file.close();

    if (file)
        fs::rename(temporary.path, path, error);
    if (!file || error)
        throw fileError(path, "cannot be written");
}
