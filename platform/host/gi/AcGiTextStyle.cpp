/*
 * Measures a line by counting its code points, since all characters are equally wide.
 */
#include "AcGiTextStyle.h"

#include "Unicode.h"

double FixedPitchFont::widthOf(std::wstring_view line, double textSize)
{
    // Three characters at size 0.2 take 3 * 0.75 * 0.2 = 0.45.
    return static_cast<double>(countCodePoints(line)) * kAdvance * textSize;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR* text, bool /*penUps*/, int length, bool /*raw*/,
                                   AcGiWorldDraw* /*context*/) const
{
    return {FixedPitchFont::widthOf(textOfLength(text, length), m_textSize), FixedPitchFont::kAscent * m_textSize};
}
