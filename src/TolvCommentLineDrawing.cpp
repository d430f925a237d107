/*
 * Draws a line comment as leaders, a dimension line, arrow heads and a caption. subWorldDraw()
 * builds a painter for one drawing, which works out its geometry from the line's data on
 * construction. If there is text to show, it is measured first, because its width decides whether
 * the arrow heads and dimension line go inside or outside the leaders. Positions are built from
 * two directions: m_along from start to end, and m_up across the line.
 */
#include "TolvCommentLine.h"

#include "AcDbContainers.h"
#include "AcGiTextStyle.h"
#include "CommentDrawing.h"
#include "TolvCommentLineInternal.h"

using enum TolvCommentLineInternal::Point;

namespace {

struct CaptionLine {
    std::wstring text;
    double width = 0.0;
    double height = 0.0;
};

/// A comment's text, split at its first line break and measured. A caption of one line has only the lower one.
struct Caption {
    // The style is set up before anything is measured and is used again for drawing, so the
    // measured sizes belong to the text that appears.
    Caption(AcGiWorldDraw* draw, std::wstring_view text, double textHeight)
    {
        fromAcDbTextStyle(style, L"STANDARD");
        style.loadStyleRec(nullptr);
        style.setTextSize(textHeight);

        const auto measured = [&](std::wstring_view characters) {
            // The copy supplies the terminating null that a string view lacks and extents() needs
            // when given a length of -1.
            std::wstring line(characters);
            const AcGePoint2d size = style.extents(line.c_str(), false, -1, true, draw);
            return CaptionLine{std::move(line), size.x, size.y};
        };
        // "12\nmm" breaks at index 2, giving "12" above and "mm" below. A break at index 0 leaves
        // the upper line empty, so the caption counts as having one line.
        const std::size_t lineBreak = text.find_first_of(L"\r\n");
        const bool isSplit = lineBreak != text.npos;
        lower = measured(isSplit ? text.substr(lineBreak + 1) : text);
        if (isSplit && lineBreak > 0)
            upper = measured(text.substr(0, lineBreak));
    }

    bool hasTwoLines() const { return !upper.text.empty(); }
    double width() const { return std::max(lower.width, upper.width); }

    AcGiTextStyle style{nullptr};
    CaptionLine upper;
    CaptionLine lower;
};

/// Where a caption goes: both lines are centred on `center`, with their base lines this far above it.
struct CaptionPlace {
    AcGePoint3d center;
    double upperBase;
    double lowerBase;
};

/// One drawing of a line comment.
class LinePainter {
public:
    LinePainter(AcGiWorldDraw* draw, const TolvCommentLineInternal& line) : m_draw(draw), m_line(line) {}

    void drawWithoutCaption() const
    {
        drawLeaders();
        drawSegment(m_draw, m_dimensionStart, m_dimensionEnd);
        drawArrowHeads(true);
    }

    void drawWith(const Caption& caption) const
    {
        // An exact fit counts as too tight: with a gap of 1 and a width of 8, points 10 apart do
        // not fit, but points 10.5 apart do.
        const bool fits = !(2.0 * m_gap + caption.width() >= m_start.distanceTo(m_end));
        drawLeaders();
        drawArrowHeads(fits);

        if (fits && m_line.captionInline && m_line.textOffsets == AcGePoint2d()) {
            drawDimensionLineAround(caption);
            drawCaption(caption, placeLevelWith(m_dimensionMiddle, caption, caption.upper.height / 2.0));
        } else {
            drawDimensionLine(fits);
            drawOffsetLeaders();
            drawCaption(caption, m_line.textOffsets.x != 0.0 ? placeBeyondLeader(caption) : placeOnTop(caption, fits));
        }
    }

private:
    void drawLeaders() const
    {
        const double foot = m_side * m_line.offset;
        // With offset 1, lead 5 and lag 2 a leader runs from 1 to 8 and the dimension line lies at
        // 6. With lead -5 m_side is -1, and the same leader runs from -1 to -8 with the line at
        // -6.
        const double head = m_side * m_line.lag + m_line.lead + foot;
        for (const AcGePoint3d& point : {m_start, m_end})
            drawSegment(m_draw, point + foot * m_up, point + head * m_up);
    }

    /// When the caption does not fit, the arrow heads sit outside and point inward.
    void drawArrowHeads(bool inside) const
    {
        const double sense = inside ? 1.0 : -1.0;
        if (m_line.startArrowStyle != TolvComment::kNoArrow)
            drawArrowHead(m_draw, m_dimensionStart, sense * m_along, m_line.normal);
        if (m_line.endArrowStyle != TolvComment::kNoArrow)
            drawArrowHead(m_draw, m_dimensionEnd, -sense * m_along, m_line.normal);
    }

    void drawDimensionLineAround(const Caption& caption) const
    {
        // A width of 8 and a gap of 1 leave 5 free on either side of the middle. This is used when
        // the caption fits, so both outer pieces have some length left.
        const AcGeVector3d halfHole = (caption.width() / 2.0 + m_gap) * m_along;
        drawSegment(m_draw, m_dimensionStart, m_dimensionMiddle - halfHole);
        drawSegment(m_draw, m_dimensionEnd, m_dimensionMiddle + halfHole);
    }

    void drawDimensionLine(bool inside) const
    {
        if (inside) {
            drawSegment(m_draw, m_dimensionStart, m_dimensionEnd);
            return;
        }
        const AcGeVector3d outerPiece = 2.0 * m_line.lineForSmallDimension * m_along;
        drawSegment(m_draw, m_dimensionStart, m_dimensionStart - outerPiece);
        drawSegment(m_draw, m_dimensionEnd, m_dimensionEnd + outerPiece);
    }

    AcGePoint3d offsetBend() const { return m_dimensionMiddle + m_line.textOffsets.y * m_up; }
    AcGePoint3d offsetEnd() const { return offsetBend() + m_line.textOffsets.x * m_along; }

    void drawOffsetLeaders() const
    {
        if (m_line.textOffsets != AcGePoint2d())
            drawSegment(m_draw, m_dimensionMiddle, offsetBend());
        if (m_line.textOffsets.x != 0.0)
            drawSegment(m_draw, offsetBend(), offsetEnd());
    }

    /// One line has its middle level with `center`; two lie above and below it, the upper raised by `raise`.
    CaptionPlace placeLevelWith(const AcGePoint3d& center, const Caption& caption, double raise) const
    {
        // With a gap of 1 and line heights of 4, a single line has its base at -2 and spans -2 to
        // 2. With two lines the lower base is at -5, so its top is 1 below the centre.
        const double lowerBase = caption.hasTwoLines() ? -(caption.lower.height + m_gap) : -caption.lower.height / 2.0;
        return {center, raise + m_gap, lowerBase};
    }

    CaptionPlace placeBeyondLeader(const Caption& caption) const
    {
        // Keeps just the sign of the x offset as a direction, so it must not be zero, which the
        // caller checks. For a width of 8 and a gap of 1 the centre lies 5 past the leader's end,
        // leaving the gap between them.
        const AcGeVector3d onward = (m_line.textOffsets.x * m_along).normalize(AcGeContext::gTol);
        return placeLevelWith(offsetEnd() + (m_gap + caption.width() / 2.0) * onward, caption, 0.0);
    }

    /// On the side away from the two points, and clear of the leaders' heads if it is wider than they are apart.
    CaptionPlace placeOnTop(const Caption& caption, bool fits) const
    {
        const AcGePoint3d center = offsetBend() + (fits ? 0.0 : m_side * m_line.lag) * m_up;

        // Not the difference of two points: far from the origin, that would be off by more than the tolerance.
        const AcGeVector3d awayFromPoints = (m_distance + m_line.textOffsets.y) * m_up;
        // The sign of the distance plus the y offset decides the side. At 6, with a gap of 1 and
        // line heights of 4, the lower base is 1 and the upper 6. At -6 the text hangs below: the
        // upper base is -5 and the lower -10.
        if (m_up.isCodirectionalTo(awayFromPoints, AcGeContext::gTol))
            return {center, 2.0 * m_gap + caption.lower.height, m_gap};

        const double upperBase = caption.hasTwoLines() ? -(caption.upper.height + m_gap) : 0.0;
        return {center, upperBase, upperBase - (caption.lower.height + m_gap)};
    }

    void drawCaption(const Caption& caption, const CaptionPlace& place) const
    {
        const auto drawLine = [&](const CaptionLine& line, double base) {
            // Each line is moved back by half its own width, so lines of different widths share
            // one centre.
            const AcGePoint3d position = place.center - line.width / 2.0 * m_along + base * m_up;
            m_draw->geometry().text(position, m_line.normal, m_along, line.text.c_str(), -1, true, caption.style);
        };
        // Set after the leaders, dimension line and arrow heads are drawn, so that they keep their
        // own colour.
        m_draw->subEntityTraits().setTrueColor(AcCmEntityColor::fromIndex(AcCmEntityColor::kForegroundIndex));
        if (caption.hasTwoLines())
            drawLine(caption.upper, place.upperBase);
        drawLine(caption.lower, place.lowerBase);
    }

    AcGiWorldDraw* m_draw;
    const TolvCommentLineInternal& m_line;

    // These initialisers run in the order of declaration and each builds on earlier ones, so the
    // members must not be reordered.
    AcGePoint3d m_start = m_line.point(kStart);
    AcGePoint3d m_end = m_line.point(kEnd);
    AcGeVector3d m_along = directionOf(m_start, m_end);
    // For a line along x with its normal along z, this is the y direction, the left of the line.
    // Distances across the line are true only if the normal has unit length and is at right angles
    // to the line.
    AcGeVector3d m_up = m_line.normal.crossProduct(m_along);
    double m_gap = m_line.textToLineGap;

    double m_side = m_line.lead < 0.0 ? -1.0 : 1.0;
    double m_distance = m_side * m_line.offset + m_line.lead; // From the points up to the dimension line.
    AcGePoint3d m_dimensionStart = m_start + m_distance * m_up;
    AcGePoint3d m_dimensionEnd = m_end + m_distance * m_up;
    AcGePoint3d m_dimensionMiddle = midpoint(m_start, m_end) + m_distance * m_up;
};

} // namespace

bool TolvCommentLine::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;

    const wchar_t* text = nullptr;
    // The status is not needed: `text` stays null if nothing was set, and null or empty text is
    // drawn as no caption.
    getText(text);
    const LinePainter painter(draw, *m_line);
    if (m_line->caption && text && *text)
        painter.drawWith(Caption(draw, text, m_line->textHeight));
    else
        painter.drawWithoutCaption();
    // True tells the graphics system that no separate drawing for each viewport is needed.
    return true;
}
