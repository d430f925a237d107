/*
 * Runs CRegistry against the real registry, below a single key of the current user. Values go in
 * through its write methods and come back through its read methods, while readRegistryTree shows
 * the stored type and bytes independently. The tests also fix what a failed read leaves behind and
 * how far a deletion reaches. No test sees the values of another, because the fixture deletes the
 * key after each one.
 */
#include "Registry.h"
#include "RegistryTree.h"

#include <gtest/gtest.h>

namespace {

class RegistryTest : public testing::Test {
protected:
    // Also runs after a failed test. If the key is already gone, the call just returns an error,
    // which is ignored.
    ~RegistryTest() override { RegDeleteTreeA(root, key.c_str()); }

    // Throws if the key or the value is missing, so the test fails instead of comparing with an
    // empty value.
    RegistryValue stored(const wchar_t* name) const { return readRegistryTree(root, wideKey).at(wideKey).at(name); }

    const HKEY root = HKEY_CURRENT_USER;
    const std::string key = "Software\\NivricRegistryTest";
    // Must name the same key as the narrow text above, since values written through one are read
    // through the other.
    const std::wstring wideKey = L"Software\\NivricRegistryTest";
    CRegistry registry;
};

} // namespace

TEST_F(RegistryTest, WhatIsWrittenIsReadBack)
{
    // Stored as a truth value in a single byte: 5 becomes 1.
    EXPECT_TRUE(registry.writeBinary(root, key, "byte", 5));
    EXPECT_TRUE(registry.writeBinaryW(root, wideKey, L"zero", 0));
    EXPECT_TRUE(registry.writeDWORD(root, key, "number", 0x01020304));
    // The empty name addresses the key's unnamed value.
    EXPECT_TRUE(registry.writeString(root, key, "", "text"));
    EXPECT_TRUE(registry.writeStringW(root, wideKey, L"wide", L"äö"));
    EXPECT_TRUE(registry.writeBool(root, key, "flag", 7));
    EXPECT_TRUE(registry.writeInt(root, key, "int", -42));
    EXPECT_EQ(stored(L"byte"), (RegistryValue{REG_BINARY, {1}}));
    EXPECT_EQ(stored(L"zero"), (RegistryValue{REG_BINARY, {0}}));
    EXPECT_EQ(stored(L"number"), (RegistryValue{REG_DWORD, {4, 3, 2, 1}}));

    int flag = 0;
    DWORD number = 0;
    long integer = 0;
    std::string text;
    std::wstring wide;
    EXPECT_TRUE(registry.readBool(root, key, "byte", flag, 0) && flag == 1);
    EXPECT_TRUE(registry.readDWORD(root, key, "number", number, 0) && number == 0x01020304);
    EXPECT_TRUE(registry.readString(root, key, "", text, "") && text == "text");
    EXPECT_TRUE(registry.readStringW(root, wideKey, L"wide", wide, L"") && wide == L"äö");
    EXPECT_TRUE(registry.readBoolString(root, key, "flag", flag, 0) && flag == 1);
    // -42 reads as a flag of 0. The default of 1 shows that this 0 was really read.
    EXPECT_TRUE(registry.readBoolString(root, key, "int", flag, 1) && flag == 0);
    EXPECT_TRUE(registry.readLong(root, key, "int", integer, 0) && integer == -42);
}

TEST_F(RegistryTest, AFailedReadLeavesTheDefault)
{
    registry.writeString(root, key, "long", std::string(300, '7'));
    // Three ways to fail: a value of 300 digits that none of the readers accepts, a missing value
    // and a missing key. The defaults differ from the initial values, so each must really be
    // assigned.
    for (const auto& [subkey, name] : {std::pair(key, "long"), {key, "missing"}, {key + "\\missing", "long"}}) {
        int flag = 0;
        DWORD number = 0;
        long integer = 0;
        std::string text;
        EXPECT_TRUE(!registry.readBool(root, subkey, name, flag, 5) && flag == 5);
        EXPECT_TRUE(!registry.readBoolString(root, subkey, name, flag, 6) && flag == 6);
        EXPECT_TRUE(!registry.readDWORD(root, subkey, name, number, 7) && number == 7);
        EXPECT_TRUE(!registry.readLong(root, subkey, name, integer, 8) && integer == 8);
        EXPECT_TRUE(!registry.readString(root, subkey, name, text, "default") && text == "default");
    }
}

TEST_F(RegistryTest, KeysAreDeletedWithAllBelowThem)
{
    registry.writeInt(root, key + "\\a\\deep", "value", 1);
    registry.writeInt(root, key + "\\b", "value", 1);
    EXPECT_FALSE(registry.hasNoSubkeys(root, key));
    EXPECT_TRUE(registry.hasNoSubkeys(root, key + "\\b"));
    // To the Windows functions a null subkey means the root itself, so it has to be refused.
    EXPECT_EQ(registry.deleteKeyRecursive(root, nullptr), ERROR_BADKEY);

    EXPECT_TRUE(registry.reset(root, key));
    EXPECT_TRUE(readRegistryTree(root, wideKey).empty());
    // A key that does not exist counts as one without subkeys, although deleting it fails.
    EXPECT_TRUE(registry.hasNoSubkeys(root, key));
    EXPECT_FALSE(registry.deleteKey(root, key));
}
