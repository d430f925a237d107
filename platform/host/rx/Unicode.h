// Wide strings hold UTF-16 on Windows and UTF-32 elsewhere; these helpers give the same answers for both.
#pragma once

#include "HostTypes.h"

#include <string>
#include <string_view>

constexpr bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t joinSurrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

/// Removes the first character from a text that is not empty and returns it. Half a pair comes back as it is.
constexpr char32_t takeCodePoint(std::wstring_view& text)
{
    const bool isPair = text.size() > 1 && isHighSurrogate(text[0]) && isLowSurrogate(text[1]);
    const char32_t codePoint = isPair ? joinSurrogates(text[0], text[1]) : static_cast<char32_t>(text[0]);
    text.remove_prefix(isPair ? 2 : 1);
    return codePoint;
}

HOST_API std::size_t countCodePoints(std::wstring_view text);

/// The size that the text has on Windows.
HOST_API std::size_t utf16Length(std::wstring_view text);

/// As many whole characters from the start as fit in that many UTF-16 units.
HOST_API std::wstring_view utf16Prefix(std::wstring_view text, std::size_t units);

/// What is no character, such as half a surrogate pair, becomes U+FFFD.
HOST_API std::string toUtf8(std::wstring_view text);

/// Orders names without regard to the case of ASCII letters, and so without regard to any locale.
struct HOST_API LessIgnoringCase {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};
