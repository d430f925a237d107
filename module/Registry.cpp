#include "Registry.h"

#include <array>
#include <cstdlib>

namespace {

constexpr DWORD kLongestKeyName = 256;
constexpr std::size_t kLongestText = 260;

/// The registry's functions for narrow or for wide texts.
template <typename Text>
struct Api;

template <>
struct Api<std::string> {
    static inline const auto open = RegOpenKeyExA;
    static inline const auto create = RegCreateKeyExA;
    static inline const auto query = RegQueryValueExA;
    static inline const auto set = RegSetValueExA;
};

template <>
struct Api<std::wstring> {
    static inline const auto open = RegOpenKeyExW;
    static inline const auto create = RegCreateKeyExW;
    static inline const auto query = RegQueryValueExW;
    static inline const auto set = RegSetValueExW;
};

/// A caller that passes the held key as the root means that key. The narrow operations also want no subkey for that.
template <typename Text>
bool meansHeldKey(HKEY held, HKEY root, const Text& subkey)
{
    return held && root == held && (std::is_same_v<Text, std::wstring> || subkey.empty());
}

/// A key that is created for a value gets the name of that value's type as its class.
template <typename Text>
Text keyClassFor(DWORD type)
{
    const std::string_view name = type == REG_BINARY ? "REG_BINARY" : type == REG_DWORD ? "REG_DWORD" : "REG_SZ";
    return {name.begin(), name.end()};
}

} // namespace

template <typename Text>
bool CRegistry::read(HKEY root, const Text& subkey, const Text& name, void* data, DWORD size)
{
    if (!meansHeldKey(m_readKey.get(), root, subkey)) {
        HKEY opened = nullptr;
        const LSTATUS status = Api<Text>::open(root, subkey.c_str(), 0, KEY_QUERY_VALUE, &opened);
        m_readKey.reset(status == ERROR_SUCCESS ? opened : nullptr); // Only now: the old key may have been the root.
    }
    return m_readKey && Api<Text>::query(m_readKey.get(), name.c_str(), nullptr, nullptr, static_cast<BYTE*>(data),
                                         &size) == ERROR_SUCCESS;
}

template <typename Text>
bool CRegistry::readText(HKEY root, const Text& subkey, const Text& name, Text& value, Text fallback)
{
    std::array<typename Text::value_type, kLongestText + 1> text{}; // The registry does not promise a terminator.
    const bool found = read(root, subkey, name, text.data(), kLongestText * sizeof text[0]);
    value = found ? text.data() : std::move(fallback);
    return found;
}

template <typename Text>
bool CRegistry::write(HKEY root, const Text& subkey, const Text& name, DWORD type, const void* data, std::size_t size)
{
    if (!meansHeldKey(m_writeKey.get(), root, subkey)) {
        HKEY created = nullptr;
        const LSTATUS status = Api<Text>::create(root, subkey.c_str(), 0, keyClassFor<Text>(type).data(),
                                                 REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created, nullptr);
        m_writeKey.reset(status == ERROR_SUCCESS ? created : nullptr);
    }
    return m_writeKey && Api<Text>::set(m_writeKey.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data),
                                        static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

bool CRegistry::reset(HKEY root, const std::string& subkey)
{
    m_readKey.reset();
    m_writeKey.reset();
    return deleteKey(root, subkey);
}

bool CRegistry::deleteKey(HKEY root, const std::string& subkey)
{
    const LSTATUS status = deleteKeyRecursive(root, subkey.c_str());
    return status == ERROR_SUCCESS || status == ERROR_NO_MORE_ITEMS;
}

LSTATUS CRegistry::deleteKeyRecursive(HKEY root, const char* subkey)
{
    if (!subkey || !*subkey)
        return ERROR_BADKEY;
    HKEY opened = nullptr;
    LSTATUS status = RegOpenKeyExA(root, subkey, 0, DELETE | KEY_ENUMERATE_SUB_KEYS, &opened);
    const Key key(status == ERROR_SUCCESS ? opened : nullptr);

    while (status == ERROR_SUCCESS) {
        std::array<char, kLongestKeyName + 1> child{};
        DWORD length = child.size();
        status = RegEnumKeyExA(key.get(), 0, child.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            return RegDeleteKeyA(root, subkey);
        if (status == ERROR_SUCCESS)
            status = deleteKeyRecursive(key.get(), child.data());
    }
    return status;
}

bool CRegistry::hasNoSubkeys(HKEY root, const std::string& subkey)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, &opened) != ERROR_SUCCESS)
        return true;
    const Key key(opened);
    std::array<wchar_t, kLongestKeyName> child{};
    DWORD length = child.size();
    return RegEnumKeyExW(key.get(), 0, child.data(), &length, nullptr, nullptr, nullptr, nullptr) ==
           ERROR_NO_MORE_ITEMS;
}

bool CRegistry::readBool(HKEY root, const std::string& subkey, const std::string& name, int& value, int fallback)
{
    BYTE byte = 0;
    const bool found = read(root, subkey, name, &byte, sizeof byte);
    value = found ? byte != 0 : fallback;
    return found;
}

bool CRegistry::readDWORD(HKEY root, const std::string& subkey, const std::string& name, DWORD& value, DWORD fallback)
{
    DWORD number = fallback; // A read that fails may still have written to it.
    const bool found = read(root, subkey, name, &number, sizeof number);
    value = found ? number : fallback;
    return found;
}

bool CRegistry::readString(HKEY root, const std::string& subkey, const std::string& name, std::string& value,
                           std::string fallback)
{
    return readText(root, subkey, name, value, std::move(fallback));
}

bool CRegistry::readStringW(HKEY root, const std::wstring& subkey, const std::wstring& name, std::wstring& value,
                            std::wstring fallback)
{
    return readText(root, subkey, name, value, std::move(fallback));
}

bool CRegistry::readBoolString(HKEY root, const std::string& subkey, const std::string& name, int& value, int fallback)
{
    std::string text;
    const bool found = readString(root, subkey, name, text, {});
    value = found ? text == "1" : fallback;
    return found;
}

bool CRegistry::readLong(HKEY root, const std::string& subkey, const std::string& name, long& value, long fallback)
{
    std::string text;
    const bool found = readString(root, subkey, name, text, {});
    value = text.empty() ? fallback : std::atol(text.c_str());
    return found;
}

bool CRegistry::writeBinary(HKEY root, const std::string& subkey, const std::string& name, int value)
{
    const BYTE byte = value != 0;
    return write(root, subkey, name, REG_BINARY, &byte, sizeof byte);
}

bool CRegistry::writeBinaryW(HKEY root, const std::wstring& subkey, const std::wstring& name, int value)
{
    const BYTE byte = value != 0;
    return write(root, subkey, name, REG_BINARY, &byte, sizeof byte);
}

bool CRegistry::writeDWORD(HKEY root, const std::string& subkey, const std::string& name, DWORD value)
{
    return write(root, subkey, name, REG_DWORD, &value, sizeof value);
}

bool CRegistry::writeString(HKEY root, const std::string& subkey, const std::string& name, const std::string& value)
{
    return write(root, subkey, name, REG_SZ, value.data(), value.size());
}

bool CRegistry::writeStringW(HKEY root, const std::wstring& subkey, const std::wstring& name, const std::wstring& value)
{
    return write(root, subkey, name, REG_SZ, value.data(), value.size() * sizeof(wchar_t));
}

bool CRegistry::writeBool(HKEY root, const std::string& subkey, const std::string& name, int value)
{
    return writeString(root, subkey, name, value ? "1" : "0");
}

bool CRegistry::writeInt(HKEY root, const std::string& subkey, const std::string& name, int value)
{
    return writeString(root, subkey, name, std::to_string(value));
}
