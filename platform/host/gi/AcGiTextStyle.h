#pragma once

#include "AcGePoint.h"

#include <string_view>

class AcDbDatabase;
class AcGiWorldDraw;

/// The host's only font, in multiples of the text size. Every character is equally wide.
namespace FixedPitchFont {
constexpr double kAdvance = 0.75;
constexpr double kAscent = 1.0;
constexpr double kDescent = 0.25;
constexpr double kDefaultSize = 0.2;

HOST_API double widthOf(std::wstring_view line, double textSize);
} // namespace FixedPitchFont

/// How one line of text is drawn and measured. With one font, that is only its size.
class HOST_API AcGiTextStyle {
public:
    explicit AcGiTextStyle(AcDbDatabase* /*database*/ = nullptr) {}

    double textSize() const { return m_textSize; }
    void setTextSize(double size) { m_textSize = size; }

    /// Makes the style's font ready, which the built-in one always is.
    bool loadStyleRec(AcDbDatabase* /*database*/) const { return true; }

    /// Width and height above the base line. A negative length means up to the terminator. The font has no
    /// pen-up strokes and no control codes, so the other arguments make no difference.
    AcGePoint2d extents(const ACHAR* text, bool penUps, int length, bool raw, AcGiWorldDraw* context) const;

private:
    double m_textSize = FixedPitchFont::kDefaultSize;
};

/// The characters that a text argument and its length stand for.
inline std::wstring_view textOfLength(const ACHAR* text, int length)
{
    return length < 0 ? std::wstring_view(text) : std::wstring_view(text, length);
}
