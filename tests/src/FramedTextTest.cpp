// Stamps and text boxes, and what they share with popups. At text size 4 a character is 3 wide and a line 5 high.
#include "EntityTest.h"

using namespace Acad;
using namespace Adesk;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class FramedTextTest : public EntityTest {
protected:
    AcDbObjectId size4 = addTextStyle(L"Size 4", 4);
};

// The tests of this suite run once for each class listed. The fixture depends on T, so they reach
// inherited members through this-> and inherited templates through this->template.
template <typename T>
class TextOwnerTest : public EntityTest {};
using TextOwners = testing::Types<TolvCommentPopup, TolvCommentStamp, TolvCommentTextBox>;
TYPED_TEST_SUITE(TextOwnerTest, TextOwners);

// Takes a copy, so the caller's record stays whole. A record shorter than size would be filled up
// with default items.
Record head(Record record, std::size_t size)
{
    record.resize(size);
    return record;
}

} // namespace

TYPED_TEST(TextOwnerTest, PropertyChangesReachEveryOwnedText)
{
    const AcDbObjectId layer = this->addLayer(L"Review");
    AcDbObjectId linetype;
    findSymbol(this->database().linetypeTableId(), L"Continuous", linetype);

    TypeParam byName;
    TypeParam byId;
    // The layer was added as Review, so this also checks that names are found regardless of case.
    EXPECT_EQ(byName.setLayer(L"review"), eOk);
    EXPECT_EQ(byName.setLinetype(L"Continuous"), eOk);
    EXPECT_EQ(byId.setLayer(layer), eOk);
    EXPECT_EQ(byId.setLinetype(linetype), eOk);
    for (TypeParam* owner : {&byName, &byId}) {
        EXPECT_EQ(owner->setLinetypeScale(2.5), eOk);
        EXPECT_EQ(owner->setLineWeight(AcDb::LineWeight{35}), eOk);
        const Record record = recordOf(*owner);
        // The owner files each property once and each of its texts files it again: 2 stands for
        // one text, and 4, for a popup, for three.
        for (const Filed& property : Record{HardId{layer}, HardId{linetype}, 2.5, Int16{35}})
            EXPECT_EQ(std::ranges::count(record, property), owner->isPopup() ? 4 : 2);
    }
}

TYPED_TEST(TextOwnerTest, NamesAreLookedUpInTheOwnersDrawing)
{
    this->addLayer(L"Review");
    AcDbDatabase other;
    // The other drawing has no layer Review, so a lookup in the working database instead of the
    // owner's would fail.
    const auto working = acdbHostApplicationServices()->workOn(&other);
    EXPECT_EQ(this->template add<TypeParam>()->setLayer(L"Review"), eOk);
    EXPECT_EQ(this->template add<TypeParam>()->setLinetype(L"Continuous"), eOk);
    EXPECT_EQ(failureOf([&] { saveDrawing(this->database()); }), "");
}

TYPED_TEST(TextOwnerTest, ARefusedChangeIsReportedAndChangesNothing)
{
    const AcDbObjectId hidden = this->addLayer(L"Hidden", true);
    TypeParam owner;
    const Record before = recordOf(owner);
    EXPECT_EQ(owner.setLayer(L"Unknown"), eKeyNotFound);
    // Both overloads refuse the hidden layer even though the last argument is true.
    EXPECT_EQ(owner.setLayer(L"Hidden", true, true), eHiddenLayer);
    EXPECT_EQ(owner.setLayer(hidden, true, true), eHiddenLayer);
    EXPECT_EQ(owner.setLinetypeScale(-1), eInvalidInput);
    EXPECT_EQ(recordOf(owner), before);

    const auto report = StartsWith("!src\\" + toUtf8(owner.isA()->name()) + ".cpp@");
    EXPECT_THAT(this->takeMessages(), ElementsAre(report, report, report, report));
}

TYPED_TEST(TextOwnerTest, OneWithoutASizeDrawsAndFilesSafely)
{
    AcDbObjectId id = this->template addClosed<TypeParam>();
    EXPECT_FALSE(drawn(*this->template read<TypeParam>(id)).empty());
    this->reload({&id});
    EXPECT_EQ(extentsOf(*this->template read<TypeParam>(id)), "(0,0) (0,0)");
}

TYPED_TEST(TextOwnerTest, AnOwnedTextThatCannotBeReadFailsItsOwner)
{
    TypeParam owner;
    ListFiler filer(recordOf(owner));
    filer.items.end()[-2] = Int16{99}; // No such attachment: the text fails, but the filer does not.
    // The filer's own status is still good here, so the owner has to look at the result of reading
    // its text.
    EXPECT_EQ(owner.dwgInFields(&filer), eDamagedData);
    EXPECT_EQ(this->takeMessages().size(), 1u);
}

TEST_F(FramedTextTest, AStampGrowsToItsTextAndNeverShrinks)
{
    TolvCommentStamp stamp({0, 0, 0}, 10, 6);
    EXPECT_EQ(stamp.setTextStyle(size4), eOk);
    // At size 4 this is 6 wide and 5 high, which fits into 10 by 6, so the frame stays as it was.
    stamp.setFaceText(L"OK");
    EXPECT_EQ(extentsOf(stamp), "(0,-6) (10,0)");

    // The widest word, VALID, needs 5 * 3 = 15, so the width grows from 10 to 15. The text then
    // wraps into two lines, which raises the height from 6 to 10.
    stamp.setFaceText(L"NOT VALID");
    stamp.setColorIndex(1);
    const std::string frame = "polygon (0,0) (0,-10) (15,-10) (15,0) in 1";
    EXPECT_EQ(drawn(stamp), (Strings{frame, "text 'NOT' (0,-4) size 4 in 1", "text 'VALID' (0,-9) size 4 in 1"}));
    EXPECT_EQ(drawn(stamp, kDragging), Strings{frame});

    stamp.setFaceText(L"OK");
    // The nine points put in beforehand show that the call replaces the array, leaving four
    // corners.
    AcGePoint3dArray corners(9);
    stamp.getBoundingRect(corners);
    EXPECT_EQ(describe(corners), "(0,0) (0,-10) (15,-10) (15,0)");
    EXPECT_EQ(head(recordAfter<TolvComment>(stamp), 4), (Record{Int16{1}, HardId{size4}, 15.0, 10.0}));
}

TEST_F(FramedTextTest, AStampGrowsToALargerStyleWhenItIsDrawn)
{
    TolvCommentStamp stamp({0, 0, 0}, 1, 1);
    stamp.setFaceText(L"OK");
    stamp.setTextStyle(size4);
    // Setting a larger style does not resize the frame, so the extents are still 1 by 1. Drawing
    // makes it grow to 6 by 5.
    EXPECT_EQ(extentsOf(stamp), "(0,-1) (1,0)");
    EXPECT_EQ(drawn(stamp)[0], "polygon (0,0) (0,-5) (6,-5) (6,0)");
}

TEST_F(FramedTextTest, AStampIsScaledThroughItsFrame)
{
    TolvCommentStamp stamp({1, 1, 0}, 10, 2);
    EXPECT_EQ(stamp.transformBy(AcGeMatrix3d::scaling(2)), eOk);
    // The stored size stays 10 by 2, and the scale is carried by the length of the frame's
    // vectors, as the normal shows. The corner moves to (2,2) and the stamp is seen as 20 by 4.
    EXPECT_EQ(head(recordAfter<TolvComment>(stamp), 4), (Record{Int16{1}, HardId{}, 10.0, 2.0}));
    EXPECT_EQ(describe(stamp.normal()), "(0,0,2)");
    EXPECT_EQ(extentsOf(stamp), "(2,-2) (22,2)");

    stamp.setTextStyle(size4);
    stamp.setFaceText(L"VALID");
    // The text needs 15 by 5 unscaled, so the picture is 30 by 10 and its text has size 8.
    EXPECT_EQ(drawn(stamp), (Strings{"polygon (2,2) (2,-8) (32,-8) (32,2)", "text 'VALID' (2,-6) size 8"}));

    // Without a direction the 30 by 10 frame is stored as it is drawn, instead of being divided
    // back to 15 by 5.
    stamp.setFlowDirection({});
    drawn(stamp);
    EXPECT_EQ(head(recordAfter<TolvComment>(stamp), 4), (Record{Int16{1}, HardId{size4}, 30.0, 10.0}))
        << "a frame without a direction has no scale to divide by";
}

TEST_F(FramedTextTest, ScalingScalesThePictureAndKeepsTheStoredSizes)
{
    // Both grow to fit their texts exactly, so the least rounding would wrap them anew or grow them again.
    const AcDbObjectId style = addTextStyle(L"No round size", 1.3);
    for (const double scale : {25.4, 1 / 25.4, 0.3, 7.0, 1e6}) {
        SCOPED_TRACE(scale);
        TolvCommentStamp stamp({1, 2, 0}, 1, 1);
        stamp.setTextStyle(style);
        stamp.setFaceText(L"NOT YET APPROVED");
        TolvCommentTextBox box;
        // A character is 0.75 of the text size wide, so the width is exactly that of the five
        // characters of "ab cd".
        box.setWidth(5 * 0.75 * 1.3);
        box.setTextStyle(style);
        box.setText(L"ab cd ef gh i");

        for (TolvComment* comment : std::initializer_list<TolvComment*>{&stamp, &box}) {
            // Drawing is what makes the text box grow, so the sizes must be read after the first
            // picture.
            const Strings picture = drawn(*comment);
            // The items up to and including the height: version, style, width and height for the
            // stamp, with border colour and fill flag before the sizes for the text box.
            const Record sizes = head(recordAfter<TolvComment>(*comment), comment == &stamp ? 4 : 6);
            comment->transformBy(AcGeMatrix3d::scaling(scale));
            EXPECT_EQ(drawnUnscaled(*comment, scale), picture);
            comment->transformBy(AcGeMatrix3d::scaling(1 / scale));
            EXPECT_EQ(drawn(*comment), picture);
            EXPECT_EQ(head(recordAfter<TolvComment>(*comment), sizes.size()), sizes);
        }
    }
}

TEST_F(FramedTextTest, ATextBoxTurnsWithItsTextAndGrowsOnlyWhenItIsDrawn)
{
    TolvCommentTextBox box;
    box.setTextStyle(size4);
    box.setText(L"ab");
    box.setFill(false);
    box.setShowState(TolvComment::kHidden);
    // A hidden box is not laid out, so its width stays 0.
    drawn(box);
    EXPECT_EQ(box.getWidth(), 0);

    box.setShowState(TolvComment::kShown);
    // A quarter turn that takes (x,y) to (1-y,x). The text makes the box 6 by 5, so its corner
    // (6,-5) ends up at (6,6), and the start of the text goes from (0,-4) to (5,0).
    box.transformBy(AcGeMatrix3d().setCoordSystem({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(drawn(box),
              (Strings{"polygon (1,0) (6,0) (6,6) (1,6) in #ffffff", "text 'ab' (5,0) size 4 along (0,1)"}));
}

TEST_F(FramedTextTest, AStyleWithoutASizeOrThatCannotBeOpenedLeavesTheSize)
{
    TolvCommentStamp stamp;
    stamp.setTextStyle(size4);
    EXPECT_EQ(stamp.setTextStyle(addTextStyle(L"Any size", 0)), eOk);
    // The id is stored although it is no text style, and the text keeps size 4 from the first
    // style. That gives the 6 by 5 extents at the end.
    EXPECT_EQ(stamp.setTextStyle(database().layerTableId()), eWrongClass);
    AcDbObjectId style;
    stamp.getTextStyle(style);
    EXPECT_EQ(style, database().layerTableId());
    stamp.setFaceText(L"OK");
    EXPECT_EQ(extentsOf(stamp), "(0,-5) (6,0)");
}

TEST_F(FramedTextTest, ATextBoxDrawsCalloutFillBorderAndText)
{
    TolvCommentTextBox box;
    box.setLocation({10, 2, 0});
    box.setWidth(7);
    box.setTextStyle(size4);
    box.setText(L"ab cd");
    box.setColorIndex(2);
    box.setCallout(true);
    const std::string fill = "filled polygon (10,2) (10,-8) (17,-8) (17,2) in 2";
    const std::string border = "polygon (10,2) (10,-8) (17,-8) (17,2) in #ffffff";
    // "ab cd" is 15 wide and wraps at 7 into two lines, hence the height of 10. The callout flag
    // alone draws no line, because no connector has been set.
    EXPECT_EQ(drawn(box), (Strings{fill, border, "text 'ab' (10,-2) size 4", "text 'cd' (10,-7) size 4"}));

    box.setText(L"ab");
    box.setCalloutConnector({0, 0, 0}, {5, 0, 0});
    box.setTextColor(AcCmColor(AcCmEntityColor::fromIndex(5)));
    // The box does not shrink for the shorter text, so the callout meets its left side at half of
    // 10, at y = 2 - 5 = -3. The arrow's two strokes are 3 long and 15 degrees off the line: 3 *
    // cos 15 = 2.8978 and 3 * sin 15 = 0.7765.
    EXPECT_EQ(drawn(box, {.deviation = 0.1}),
              (Strings{"line (0,0) (5,0) (10,-3) in #ffffff", "line (2.8978,0.7765) (0,0) (2.8978,-0.7765) in #ffffff",
                       fill, border, "text 'ab' (10,-2) size 4 in 5"}));
    EXPECT_EQ(drawn(box, kDragging), Strings{border});

    box.setFill(false);
    box.transformBy(AcGeMatrix3d::translation({0, 8, 0}));
    EXPECT_EQ(drawn(box).size(), 4u);
    // Moving the box leaves the tip and the bend in place; only the end at the box follows, to y =
    // 10 - 5 = 5. The extents below cover the box without its callout.
    EXPECT_EQ(drawn(box)[0], "line (0,0) (5,0) (10,5) in #ffffff");
    EXPECT_EQ(extentsOf(box), "(10,0) (17,10)");
}

TEST_F(FramedTextTest, ATextBoxFilesItsCalloutOnlyWithFlagAndConnector)
{
    const AcCmEntityColor red(255, 0, 0);
    TolvCommentTextBox box;
    box.setTextStyle(size4);
    box.setBorderColor(red);
    box.setFill(false);
    box.setWidth(3);
    box.setHeight(2);
    const Record common = {Int16{1}, HardId{size4}, UInt32{red.trueColor()}, false, 3.0, 2.0};
    const Record withoutCallout = common + Record{false} + recordOf(AcDbMText());

    box.setCallout(true);
    // The eighth item is the first of the text, so the comparison also shows that no points stand
    // between the flag and the text.
    EXPECT_EQ(head(recordAfter<TolvComment>(box), 8), head(withoutCallout, 8));
    box.setCalloutConnector({1, 2, 3}, {4, 5, 6});
    const Record withCallout = recordAfter<TolvComment>(box);
    EXPECT_EQ(head(withCallout, 9), (common + Record{true, AcGePoint3d{1, 2, 3}, AcGePoint3d{4, 5, 6}}));
    box.setCallout(false);
    EXPECT_EQ(head(recordAfter<TolvComment>(box), 8), head(withoutCallout, 8));

    TolvCommentTextBox other;
    AcCmEntityColor border;
    // Eight items end after the first callout point, so the read fails at the second one.
    EXPECT_EQ(readAfter<TolvComment>(other, head(withCallout, 8)), eEndOfData);
    other.getBorderColor(border);
    EXPECT_NE(border, red) << "the colour is applied last";

    AcGePoint3d tip{9, 9, 0};
    AcGePoint3d bend = tip;
    other.getCalloutConnector(tip, bend);
    // The arguments keep their 9s: without a connector the getter does not touch them, and the
    // failed read has not stored the one point it got.
    EXPECT_EQ(describe({tip, bend}), "(9,9) (9,9)");
    EXPECT_EQ(readAfter<TolvComment>(other, withCallout), eOk);
    other.getCalloutConnector(tip, bend);
    EXPECT_EQ(describe({tip, bend}), "(1,2,3) (4,5,6)");
    EXPECT_EQ(recordAfter<TolvComment>(other), withCallout);
}
