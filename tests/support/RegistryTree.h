#pragma once

#include <map>
#include <string>
#include <vector>

#include <windows.h>

struct RegistryValue {
    DWORD type;
    std::vector<BYTE> data;
    bool operator==(const RegistryValue&) const = default;
};

/// Keys by their paths, each with its values by their names.
using RegistryTree = std::map<std::wstring, std::map<std::wstring, RegistryValue>>;

/// That key and all below it; empty if there is none.
RegistryTree readRegistryTree(HKEY root, const std::wstring& path);

/// The user's key and all below it as lines "subkey" and "subkey:name=text", relative to that key.
std::vector<std::string> describeUserKey(const std::wstring& path);

/// Puts back, at the end of its scope, all that registering the host and the module can have changed.
class RegistryGuard {
public:
    RegistryGuard();
    RegistryGuard(const RegistryGuard&) = delete;
    RegistryGuard& operator=(const RegistryGuard&) = delete;
    ~RegistryGuard();

private:
    struct Saved {
        HKEY root;
        std::wstring path;
        RegistryTree tree = readRegistryTree(root, path);
    };

    std::vector<Saved> m_saved;
};
