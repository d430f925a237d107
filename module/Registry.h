#pragma once

#include <memory>
#include <string>

#include <windows.h>

/// Reads and writes single registry values. It holds on to the last key that it read and the last that it wrote.
///
/// Every operation tells whether it succeeded. A reader that fails leaves the default in its output, and none looks at
/// the value's type. An empty value name is the key's default value.
class CRegistry {
public:
    CRegistry() = default;
    virtual ~CRegistry() = default;

    /// Lets go of the held keys, then deletes that key.
    bool reset(HKEY root, const std::string& subkey);

    /// With everything below it.
    bool deleteKey(HKEY root, const std::string& subkey);

    /// Returns a Windows error code. An empty name is refused, as it would delete all of `root`.
    LSTATUS deleteKeyRecursive(HKEY root, const char* subkey);

    /// Also true for a key that cannot be opened.
    bool hasNoSubkeys(HKEY root, const std::string& subkey);

    /// Reads what writeBinary wrote.
    bool readBool(HKEY root, const std::string& subkey, const std::string& name, int& value, int fallback);
    bool readDWORD(HKEY root, const std::string& subkey, const std::string& name, DWORD& value, DWORD fallback);

    /// These fail on more than 260 characters, a stored terminator included.
    bool readString(HKEY root, const std::string& subkey, const std::string& name, std::string& value,
                    std::string fallback);
    bool readStringW(HKEY root, const std::wstring& subkey, const std::wstring& name, std::wstring& value,
                     std::wstring fallback);

    /// Read what writeBool and writeInt wrote.
    bool readBoolString(HKEY root, const std::string& subkey, const std::string& name, int& value, int fallback);
    bool readLong(HKEY root, const std::string& subkey, const std::string& name, long& value, long fallback);

    /// One byte, 0 or 1.
    bool writeBinary(HKEY root, const std::string& subkey, const std::string& name, int value);
    bool writeBinaryW(HKEY root, const std::wstring& subkey, const std::wstring& name, int value);
    bool writeDWORD(HKEY root, const std::string& subkey, const std::string& name, DWORD value);

    /// Stored without a terminator.
    bool writeString(HKEY root, const std::string& subkey, const std::string& name, const std::string& value);
    bool writeStringW(HKEY root, const std::wstring& subkey, const std::wstring& name, const std::wstring& value);

    /// As text.
    bool writeBool(HKEY root, const std::string& subkey, const std::string& name, int value);
    bool writeInt(HKEY root, const std::string& subkey, const std::string& name, int value);

private:
    struct KeyCloser {
        void operator()(HKEY key) const { RegCloseKey(key); }
    };
    using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

    template <typename Text>
    bool read(HKEY root, const Text& subkey, const Text& name, void* data, DWORD size);
    template <typename Text>
    bool readText(HKEY root, const Text& subkey, const Text& name, Text& value, Text fallback);
    template <typename Text>
    bool write(HKEY root, const Text& subkey, const Text& name, DWORD type, const void* data, std::size_t size);

    Key m_readKey;
    Key m_writeKey;
};
