/*
 * Drives a dimension-like comment line with a caption and compares what it draws, files and reads
 * back with expected values. The fixture builds one line with fixed lead, lag and text height; a
 * test changes a few settings and turns the result into short strings through drawn(), or into
 * typed records through recordAfter(). The expected coordinates follow from those fixture values,
 * so a change there shifts the pictures here. Pictures are compared in drawing order, with the
 * leaders first and the caption last.
 */
#include "EntityTest.h"

#include <numbers>

using namespace Adesk;

namespace {

/// From (0,0) to (10,0), with the dimension line at y = 2. A character of the caption is 0.3 wide and 0.4 high.
class LineTest : public EntityTest {
protected:
    LineTest()
    {
        line.setLead(2);
        line.setLag(0.5);
        line.setTextHeight(0.4);
    }

    // Drops the first two primitives, which are the leaders, so a case lists only what its
    // settings change. The picture must hold at least two entries, or begin() + 2 runs past the
    // end.
    Strings drawnAfterLeaders()
    {
        const Strings picture = drawn(line);
        return {picture.begin() + 2, picture.end()};
    }

    TolvCommentLine line{{0, 0, 0}, {10, 0, 0}};
};

} // namespace

TEST_F(LineTest, ANegativeLeadPutsEverythingOnTheOtherSide)
{
    // Offset and lag follow the sign of the lead: a leader starts at -0.25, the line sits at -2 -
    // 0.25 = -2.25, and the leader ends 0.5 beyond it at -2.75.
    line.setLead(-2);
    line.setOffset(0.25);
    line.setStartArrowStyle(TolvComment::kOpenArrow);
    // The cast lets in a style number that the expected picture draws with the same barbs as
    // kOpenArrow.
    line.setEndArrowStyle(TolvComment::TolvCommentArrowStyle{9});
    line.setText(L"not shown while there is no caption");

    // The barbs are 30 deviations long, at 15 degrees: 3 cos 15 = 2.8978 and 3 sin 15 = 0.7765.
    EXPECT_EQ(drawn(line, {.deviation = 0.1}),
              (Strings{"line (0,-0.25) (0,-2.75)", "line (10,-0.25) (10,-2.75)", "line (0,-2.25) (10,-2.25)",
                       "line (2.8978,-1.4735) (0,-2.25) (2.8978,-3.0265)",
                       "line (7.1022,-3.0265) (10,-2.25) (7.1022,-1.4735)"}));
}

TEST_F(LineTest, EachCaptionPlacement)
{
    using enum TolvCommentLine::CaptionProperty;
    const std::string whole = "line (0,2) (10,2)";
    const std::string below = "line (0,-2) (10,-2)";
    const auto text = [](const char* characters, const char* position) {
        return "text '" + std::string(characters) + "' " + position + " size 0.4";
    };
    // clang-format off
    const struct {
        // "abcd" is 4 * 0.3 = 1.2 wide and centred on x = 5, so it starts at 4.4; a gap of 0.1 on
        // both sides splits the line at 4.3 and 5.7. A top caption stands 0.1 above the line at
        // 2.1 or, with a negative lead, at -2 - 0.1 - 0.4 = -2.5.
        TolvCommentLine::CaptionProperty property;
        const wchar_t* text;
        // Moves the caption away from the line's middle and ties it back with extra lines. At {-2,
        // 1} the text ends 0.1 before x = 3, so it starts at 3 - 0.1 - 1.2 = 1.7. The upright part
        // is drawn even with zero length, as {2, 0} shows.
        AcGePoint2d offsets;
        double lead;
        // A carriage return ends a caption line, but the line feed after it stays at the head of
        // the next one and counts as a character: "abc" is then centred as if four wide, at 4.4.
        // An empty first line is not drawn.
        Strings picture;
    } cases[] = {
        {kInlineCaption, L"", {}, 2, {whole}},
        {kInlineCaption, L"abcd", {}, 2, {"line (0,2) (4.3,2)", "line (10,2) (5.7,2)", text("abcd", "(4.4,1.8)")}},
        {kInlineCaption, L"ab\nabcd", {}, 2,
         {"line (0,2) (4.3,2)", "line (10,2) (5.7,2)", text("ab", "(4.7,2.3)"), text("abcd", "(4.4,1.5)")}},
        {kTopCaption, L"\nabcd", {}, 2, {whole, text("abcd", "(4.4,2.1)")}},
        {kTopCaption, L"ab\r\nabc", {}, 2, {whole, text("ab", "(4.7,2.6)"), text("\nabc", "(4.4,2.1)")}},
        {kTopCaption, L"abcd", {}, -2, {below, text("abcd", "(4.4,-2.5)")}},
        {kTopCaption, L"ab\nabcd", {}, -2, {below, text("ab", "(4.7,-2.5)"), text("abcd", "(4.4,-3)")}},
        {kInlineCaption, L"abcd", {0, 1}, 2, {whole, "line (5,2) (5,3)", text("abcd", "(4.4,3.1)")}},
        {kTopCaption, L"abcd", {0, -3}, 2, {whole, "line (5,2) (5,-1)", text("abcd", "(4.4,-1.5)")}},
        {kTopCaption, L"abcd", {2, 0}, 2, {whole, "line (5,2) (5,2)", "line (5,2) (7,2)", text("abcd", "(7.1,1.8)")}},
        {kTopCaption, L"abcd", {-2, 1}, 2, {whole, "line (5,2) (5,3)", "line (5,3) (3,3)", text("abcd", "(1.7,2.8)")}},
        {kTopCaption, L"ab\nabcd", {2, 1}, 2,
         {whole, "line (5,2) (5,3)", "line (5,3) (7,3)", text("ab", "(7.4,3.1)"), text("abcd", "(7.1,2.5)")}},
        {kTopCaption, L"abcd\nab", {-2, 1}, 2,
         {whole, "line (5,2) (5,3)", "line (5,3) (3,3)", text("abcd", "(1.7,3.1)"), text("ab", "(2,2.5)")}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // One line object serves the rows in turn, so each row sets these four again; otherwise it
        // would inherit the value of the row before.
        line.setCaptionProperty(c.property);
        line.setText(c.text);
        line.setTextOffsets(c.offsets);
        line.setLead(c.lead);
        EXPECT_EQ(drawnAfterLeaders(), c.picture);
    }
}

TEST_F(LineTest, ACaptionThatDoesNotFitMovesOutWithTheArrows)
{
    // The line is now 1 long and the caption 1.2, so the caption cannot break it. The arrow flips
    // outwards, with its barbs at 1 + 0.2898, and tails of length 2 lead away from both ends. The
    // text stays centred, from 0.5 - 0.6 = -0.1.
    line.setEndPoint({1, 0, 0});
    line.setCaptionProperty(TolvCommentLine::kInlineCaption);
    line.setText(L"abcd");
    line.setEndArrowStyle(TolvComment::kOpenArrow);
    line.setColorIndex(1);
    line.setTextColorIndex(3);
    EXPECT_EQ(drawnAfterLeaders(), (Strings{"line (1.2898,2.0776) (1,2) (1.2898,1.9224) in 1", "line (0,2) (-2,2) in 1",
                                            "line (1,2) (3,2) in 1", "text 'abcd' (-0.1,2.6) size 0.4"}));
    line.setLead(-2);
    EXPECT_EQ(drawn(line).back(), "text 'abcd' (-0.1,-3) size 0.4");
}

TEST_F(LineTest, TheCaptionKeepsItsSideFarFromTheOrigin)
{
    line.setStartPoint({1e6, 1e6, 0});
    line.setEndPoint({1e6 + 8, 1e6 + 6, 0});
    line.setCaptionProperty(TolvCommentLine::kTopCaption);
    line.setText(L"abcd");
    // The middle (4,3), 2.1 along (-0.6,0.8), and 0.6 back along (0.8,0.6).
    EXPECT_EQ(drawn(line).back(), "text 'abcd' (1000002.26,1000004.32) size 0.4 along (0.8,0.6)");
}

TEST_F(LineTest, TransformationMovesOnlyTheTwoPoints)
{
    line.setLocation({0, 1, 0});
    line.setEndPoint({10, 4, 0});
    // A quarter turn about X takes (10,4,0) to (10,0,4), while normal and location keep their
    // values.
    line.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGe::kXAxis));
    EXPECT_EQ(describe(line.endPoint()), "(10,0,4)");
    EXPECT_EQ(line.normal(), AcGe::kZAxis);
    EXPECT_EQ(describe(line.location()), "(0,1)");

    // Without points the end reads as the origin, and setting it brings back a start at the origin
    // too. The extents then span just these two points, not the dimension line drawn 2 away.
    line.reset(false, 0);
    EXPECT_EQ(line.endPoint(), AcGe::kOrigin);
    line.setEndPoint({1, 1, 0});
    EXPECT_EQ(extentsOf(line), "(0,0) (1,1)");
}

TEST_F(LineTest, FilesVersion2AndReadsVersion1)
{
    line.setOffset(0.25);
    line.setStartArrowStyle(TolvComment::TolvCommentArrowStyle{4});
    line.setTextOffsets({5, 6});
    // The property is filed as two flags, caption and inline. The value 5 sets the first but not
    // the second, which reads back as 2.
    line.setCaptionProperty(TolvCommentLine::CaptionProperty{5});
    EXPECT_EQ(line.getCaptionProperty(), 2);
    line.setTextToLineGap(-0.3);
    line.setLineForSmallDimension(0.7);
    line.setTextColorIndex(3);
    const Record version2 = {Int16{2}, 2.0,   0.5, Int32{4}, Int32{0}, 0.25,    AcGePoint2d{5, 6},
                             true,     false, 0.4, -0.3,     0.7,      Int16{3}};
    EXPECT_EQ(recordAfter<TolvCommentMarkup>(line), version2);

    TolvCommentLine old;
    // A version 1 record stops after the two arrow styles. The later fields then hold the values
    // expected below, and filing again writes version 2.
    EXPECT_EQ(readAfter<TolvCommentMarkup>(old, {Int16{1}, 8.0, 9.0, Int32{1}, Int32{2}}), Acad::eOk);
    EXPECT_EQ(recordAfter<TolvCommentMarkup>(old), (Record{Int16{2}, 8.0, 9.0, Int32{1}, Int32{2}, 0.0, AcGePoint2d{},
                                                           false, true, 0.2, 0.1, 1.0, Int16{7}}));

    EXPECT_EQ(readAfter<TolvCommentMarkup>(old, version2), Acad::eOk);
    EXPECT_EQ(recordAfter<TolvCommentMarkup>(old), version2);
    EXPECT_EQ((Record{old.getLead(), old.getLag(), old.getOffset(), old.getTextOffsets(), old.getTextHeight(),
                      old.getTextToLineGap(), old.getLineForSmallDimension(), old.getTextColorIndex()}),
              (Record{2.0, 0.5, 0.25, AcGePoint2d{5, 6}, 0.4, -0.3, 0.7, Int16{3}}));
    // The order matters: the first call sets both flags, the second clears only the caption flag,
    // so item 8 stays true although the getter gives 0.
    old.setCaptionProperty(TolvCommentLine::kInlineCaption);
    old.setCaptionProperty(TolvCommentLine::kNoCaption);
    EXPECT_EQ(old.getCaptionProperty(), 0);
    EXPECT_EQ(recordAfter<TolvCommentMarkup>(old)[8], Filed(true)) << "the inline flag is kept";
}
