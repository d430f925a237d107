#include "RegistryTree.h"

#include "Unicode.h"

#include <array>

namespace {

void readInto(RegistryTree& tree, HKEY root, const std::wstring& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    DWORD subkeys = 0;
    DWORD values = 0;
    DWORD longestData = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, &longestData,
                     nullptr, nullptr);

    auto& entry = tree[path];
    std::array<wchar_t, 1024> name{};
    for (DWORD index = 0; index < values; ++index) {
        RegistryValue value{REG_NONE, std::vector<BYTE>(longestData)};
        DWORD length = name.size();
        DWORD size = longestData;
        RegEnumValueW(key, index, name.data(), &length, nullptr, &value.type, value.data.data(), &size);
        value.data.resize(size);
        entry.emplace(name.data(), std::move(value));
    }
    for (DWORD index = 0; index < subkeys; ++index) {
        RegEnumKeyW(key, index, name.data(), name.size());
        readInto(tree, root, (path.empty() ? path : path + L"\\") + name.data());
    }
    RegCloseKey(key);
}

void restore(HKEY root, const RegistryTree& before, const RegistryTree& now)
{
    for (auto key = now.rbegin(); key != now.rend(); ++key) {
        const auto old = before.find(key->first);
        if (old == before.end()) {
            RegDeleteKeyW(root, key->first.c_str());
        } else if (old->second != key->second) {
            for (const auto& [name, value] : key->second)
                RegDeleteKeyValueW(root, key->first.c_str(), name.c_str());
        }
    }
    for (const auto& [path, values] : before) {
        if (now.contains(path) && now.at(path) == values)
            continue;
        HKEY key = nullptr;
        RegCreateKeyW(root, path.c_str(), &key);
        for (const auto& [name, value] : values)
            RegSetValueExW(key, name.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
        RegCloseKey(key);
    }
}

} // namespace

RegistryTree readRegistryTree(HKEY root, const std::wstring& path)
{
    RegistryTree tree;
    readInto(tree, root, path);
    return tree;
}

std::vector<std::string> describeUserKey(const std::wstring& path)
{
    std::vector<std::string> lines;
    for (const auto& [fullPath, values] : readRegistryTree(HKEY_CURRENT_USER, path)) {
        const std::string subkey = toUtf8(fullPath.substr(std::min(path.size() + 1, fullPath.size())));
        if (values.empty())
            lines.push_back(subkey);
        for (const auto& [name, value] : values) {
            const std::wstring text(reinterpret_cast<const wchar_t*>(value.data.data()), value.data.size() / 2);
            lines.push_back(subkey + ":" + toUtf8(name) + "=" + toUtf8(text.substr(0, text.find(L'\0'))));
        }
    }
    return lines;
}

RegistryGuard::RegistryGuard()
    : m_saved{{HKEY_CURRENT_USER, L""},
              {HKEY_CLASSES_ROOT, L"TypeLib"},
              {HKEY_CLASSES_ROOT, L"Interface"},
              {HKEY_CLASSES_ROOT, L"Wow6432Node\\Interface"}}
{}

RegistryGuard::~RegistryGuard()
{
    for (const Saved& saved : m_saved)
        restore(saved.root, saved.tree, readRegistryTree(saved.root, saved.path));
}
