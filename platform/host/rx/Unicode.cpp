#include "Unicode.h"

#include <algorithm>

std::size_t countCodePoints(std::wstring_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeCodePoint(text);
    return count;
}

std::size_t utf16Length(std::wstring_view text)
{
    return text.size() + std::ranges::count_if(text, [](char32_t c) { return c > 0xFFFF; });
}

std::wstring_view utf16Prefix(std::wstring_view text, std::size_t units)
{
    std::size_t end = 0;
    std::size_t used = 0;
    for (std::wstring_view rest = text; !rest.empty(); end = text.size() - rest.size()) {
        used += takeCodePoint(rest) > 0xFFFF ? 2 : 1;
        if (used > units)
            break;
    }
    return text.substr(0, end);
}

std::string toUtf8(std::wstring_view text)
{
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

    std::string utf8;
    while (!text.empty()) {
        char32_t c = takeCodePoint(text);
        if (isHighSurrogate(c) || isLowSurrogate(c) || c > 0x10FFFF)
            c = 0xFFFD;
        int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        utf8 += static_cast<char>(kLeadMarks[trailing] | c >> 6 * trailing);
        while (trailing-- > 0)
            utf8 += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
    }
    return utf8;
}

bool LessIgnoringCase::operator()(std::wstring_view a, std::wstring_view b) const
{
    const auto fold = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; };
    return std::ranges::lexicographical_compare(a, b, {}, fold, fold);
}
