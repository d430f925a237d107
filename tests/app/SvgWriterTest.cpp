/*
 * Renders small drawings to SVG and looks for exact pieces of the text, which pin down the page
 * size, the flipped y axis, colours, escaping and the treatment of arcs.
 */
#include "SvgWriter.h"
#include "EntityTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Draws nothing but one arc from the first point through the second to the third, so the page's
// size can come from that arc alone.
struct LoneArc : AcDbEntity {
    explicit LoneArc(AcGePoint3dArray through) : points(std::move(through)) {}

    bool subWorldDraw(AcGiWorldDraw* draw) override
    {
        draw->geometry().circularArc(points[0], points[1], points[2], kAcGiArcSimple);
        return true;
    }

    AcGePoint3dArray points;
};

} // namespace

using SvgWriterTest = EntityTest;

TEST_F(SvgWriterTest, FitsThePageWithYUpAndLeavesOutWhatIsNotFinite)
{
    {
        const auto ink = add<TolvCommentInk>();
        ink->addStroke({{0, 0, 0}, {12, 6, 0}});
        ink->addStroke({{0, 0, 0}, {NAN, 6, 0}});
        const auto note = add<TolvCommentNote>(AcGePoint3d{2, 2, 0}, 2, 4);
        note->setColorIndex(30);
        add<TolvCommentNote>(AcGePoint3d{8, 1, 0}, 1, 1)->setColor(AcCmColor(AcCmEntityColor(1, 2, 3)));
        const auto stamp = add<TolvCommentStamp>(AcGePoint3d{7, 4, 0}, 4, 1);
        stamp->setFaceText(L"<&\x01>");
    }
    // 100 pixels a unit, inside a margin of 24.
    const std::string svg = renderSvg(database());
    // The ink spans 12 by 6 units: 12 * 100 + 2 * 24 = 1248 and 6 * 100 + 2 * 24 = 648. With y up,
    // (0,0) lands at 24,624 and (12,6) at 1224,24.
    EXPECT_THAT(svg, HasSubstr("width=\"1248\" height=\"648\""));
    EXPECT_THAT(svg, HasSubstr("<g data-handle=\"B\" data-class=\"TolvCommentInk\">\n"
                               "<polyline points=\"24,624 1224,24\" stroke=\"#000000\"/>\n</g>"));
    EXPECT_THAT(svg, HasSubstr("fill=\"#ff7f00\""));
    EXPECT_THAT(svg,
                HasSubstr("724,244)\" font-size=\"25\" textLength=\"60\" fill=\"#000000\">&#60;&#38; &#62;</text>"));
    EXPECT_THAT(svg, HasSubstr("fill=\"#010203\""));
    EXPECT_THAT(svg, Not(HasSubstr("nan")));
}

TEST_F(SvgWriterTest, ArcsAreTrueArcsAndCountInThePage)
{
    // Three quarters of a circle, counterclockwise from the east to the south.
    addClosed<LoneArc>(AcGePoint3dArray{{6, 0, 0}, {0, 6, 0}, {0, -6, 0}});
    // The arc reaches x = -6, though none of its three points does. Only if that bulge counts does
    // the start (6,0) land at 24 + 12 * 100 = 1224.
    EXPECT_THAT(renderSvg(database()), testing::ContainsRegex("M1224,624 A600,600 \\S+ 1 0 624,1224"));
}
