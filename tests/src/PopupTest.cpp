/*
 * Tests a popup window that shows and edits another comment, its parent, to which it is linked by
 * object id. Setters called on the popup end up in the parent, and a change of the parent reaches
 * the popup as a notification, so the tests often write on one side and look at the other. The
 * fixture keeps only ids; objects are opened for single statements and closed again, because
 * linking and reloading need them closed. After reload() the same expectations must hold for what
 * was filed. Layout is checked with a fixed-pitch font, which makes widths and line counts
 * countable.
 */
#include "EntityTest.h"

using namespace Acad;
using namespace Adesk;
using testing::Contains;

namespace {

/// A window from (0,0) down to (120,-52): a title bar of 12 and a box of 40. Its texts get size 4, at which a
/// character is 3 wide and a line 5 high. The parent is a dot on its left.
class PopupTest : public EntityTest {
protected:
    // The parent is created before the popup because its id is declared first. That order decides
    // which of them is read first after a reload.
    PopupTest() : parentId(addParent()), popupId(addPopup()) { link(); }

    AcDbObjectId addParent()
    {
        const auto ink = add<TolvCommentInk>();
        ink->addStroke({{-50, 0, 0}});
        return ink->objectId();
    }

    AcDbObjectId addPopup()
    {
        const auto added = add<TolvCommentPopup>();
        added->setWidth(120);
        added->setHeight(40);
        added->setTitleHeight(12);
        return added->objectId();
    }

    // Links both directions. Each statement opens one object and closes it again, since
    // associateWith(..., true) fails with eWasOpenForWrite while the other one is open.
    void link()
    {
        popup()->associateWith(parentId, true);
        parent()->associateWith(popupId, true);
    }

    // Opens for writing until the pointer goes. Used as a temporary, it closes at the end of the
    // full statement, not right after the call.
    AcDbObjectPointer<TolvCommentInk> parent() { return write<TolvCommentInk>(parentId); }
    AcDbObjectPointer<TolvCommentPopup> popup() { return write<TolvCommentPopup>(popupId); }
    Strings picture(DrawRecorder::Options options = {}) { return drawn(*read<TolvComment>(popupId), options); }

    /// The lines of the content, then of the title, then of the date.
    Strings texts()
    {
        Strings lines;
        for (const Primitive& primitive : record(*read<TolvComment>(popupId))) {
            if (primitive.kind == Primitive::Kind::text)
                lines.push_back(toUtf8(primitive.text));
        }
        return lines;
    }

    AcDbObjectId parentId;
    AcDbObjectId popupId;
};

} // namespace

TEST_F(PopupTest, DrawsBoxTitleBarConnectorAndTexts)
{
    popup()->setColorIndex(2);
    parent()->setAuthor(L"Kim");
    parent()->setSubject(L"Door");
    parent()->setText(L"Too narrow");
    popup()->setDate(makeDate(2024, 3, 3, 14, 5, 9));

    // The text size is a third of the title bar, 12 / 3 = 4. The content starts a third of that
    // size from the corner of the box, so its first baseline is at -12 - 1.3333 - 4 = -17.3333.
    // The date, 8 * 3 = 24 wide, ends 2 before the right edge: 120 - 2 - 24 = 94.
    const std::string box = "polygon (0,-12) (0,-52) (120,-52) (120,-12) in ";
    const std::string titleBar = "polygon (0,0) (0,-12) (120,-12) (120,0) in 2";
    const std::string connector = "polygon (-50,0) (0,0) (0,-52) (-6,-6) in 2";
    EXPECT_EQ(picture(), (Strings{"filled " + box + "121", box + "2", "filled " + titleBar, "filled " + connector,
                                  "text 'Too narrow' (1.3333,-17.3333) size 4", "text 'Kim' (0,-4) size 4",
                                  "text 'Door' (0,-9) size 4", "text '3/3/2024' (94,-4) size 4",
                                  "text '14:5:9' (100,-9) size 4"}));
    // While dragging, fills and texts are left out and only the outlines remain.
    EXPECT_EQ(picture(kDragging), (Strings{box + "2", titleBar, connector}));

    popup()->setBackgroundOpaque(false);
    popup()->setConnectorStyle(7);
    reload({&parentId, &popupId});
    // Without the opaque background the filled box is gone and the others move up, so the
    // connector is now item 2. Its style 7 draws it without a fill.
    EXPECT_EQ(picture()[0], box + "2");
    EXPECT_EQ(picture()[2], connector);

    // A closed popup draws nothing, yet its extents still cover the window and the connector's tip
    // at the parent. Connector style 0 takes the tip out.
    popup()->closePopup();
    EXPECT_EQ(picture(), Strings{});
    EXPECT_EQ(extentsOf(*popup()), "(-50,-52) (120,0)");
    popup()->setConnectorStyle(0);
    EXPECT_EQ(extentsOf(*popup()), "(0,-52) (120,0)");
}

TEST_F(PopupTest, ShowsAndEditsItsParentWhicheverIsReadFirst)
{
    for (const bool popupFirst : {false, true}) {
        if (popupFirst) {
            // The new parent is younger than the popup, so this time the popup is read first.
            parentId = addParent();
            link();
        }
        auto reply = makeReply(L"Ada", nullptr, L"Agreed");
        EXPECT_EQ(popup()->setAuthor(L"Kim"), eOk);
        EXPECT_EQ(popup()->setSubject(L"Door"), eOk);
        EXPECT_EQ(popup()->setText(L"Narrow"), eOk);
        EXPECT_EQ(popup()->setChecked(true), eOk);
        EXPECT_EQ(popup()->appendReply(reply), eOk);
        EXPECT_EQ(popup()->addReviewStatus(0x200), eOk);
        reload({&parentId, &popupId});

        EXPECT_EQ(texts(), (Strings{"Narrow", ">>>", "Kim", "Door"}));
        EXPECT_TRUE(popup()->checked());
        EXPECT_EQ(popup()->numReviewed(), 1u);
        EXPECT_EQ(popup()->getLastReviewStatus(), 0x200u);
        // The qualified call passes by the popup's own override and looks at what the base class
        // holds for it.
        EXPECT_EQ(popup()->TolvComment::replyCount(), -1) << "the popup keeps nothing itself";

        // Entry 0 is the comment itself rather than an answer to it, so replacing it changes the
        // parent's author.
        EXPECT_EQ(popup()->setReply(0, reply), eOk);
        EXPECT_EQ(authorOf(*parent()), L"Ada");
    }
}

TEST_F(PopupTest, ItsTextsAreTransformedWithIt)
{
    TolvCommentPopup fresh;
    EXPECT_EQ(fresh.transformBy(AcGeMatrix3d().setCoordSystem({5, 6, 7}, {3, 0, 0}, {0, 3, 0}, {0, 0, 3})), eOk);
    const Record filed = recordOf(fresh);
    EXPECT_EQ(std::ranges::count(filed, Filed(AcGePoint3d{5, 6, 7})), 4) << "the popup's location, and the texts'";
    EXPECT_EQ(std::ranges::count(filed, Filed(3 * FixedPitchFont::kDefaultSize)), 3);
}

TEST_F(PopupTest, ScaledWithItsParentItDrawsTheSamePictureScaled)
{
    // The author takes exactly half the width and the box has room for exactly four lines, so rounding would show.
    parent()->setAuthor(std::wstring(20, L'a').c_str());
    // Size 4 leaves room for (24 - 4) / 5 = 4 lines in the box set below. The content takes
    // exactly these: forty characters are 120 wide and fill the first line, and "And", "three" and
    // "four" follow.
    parent()->setSubject(L"Door");
    parent()->setDate(makeDate(2024, 1, 2, 3, 4, 5));
    parent()->setText(L"This line of forty characters just fits. And\nthree\nfour");
    popup()->setHeight(24);

    for (const double titleHeight : {0.0, 12.0}) { // Without a title bar the texts keep their own sizes.
        popup()->setTitleHeight(titleHeight);
        const Strings before = picture();
        double scale = 1.0;
        // The steps multiply up, and the reload after each makes the popup work on filed numbers,
        // so small errors could add up and break a line differently.
        for (const double step : {25.4, 0.3, 1e-3, 7.0, 1.1}) {
            scale *= step;
            for (const AcDbObjectId id : {parentId, popupId})
                write<TolvComment>(id)->transformBy(AcGeMatrix3d::scaling(step));
            EXPECT_EQ(drawnUnscaled(*popup(), scale), before) << scale;
            reload({&parentId, &popupId});
        }
        for (const AcDbObjectId id : {parentId, popupId})
            write<TolvComment>(id)->transformBy(AcGeMatrix3d::scaling(1 / scale));
        EXPECT_EQ(picture(), before);
    }
}

TEST_F(PopupTest, ItFilesContentTitleAndDateInThatOrder)
{
    parent()->setAuthor(L"Kim");
    parent()->setSubject(L"Door");
    parent()->setText(L"Narrow");
    parent()->setDate(makeDate(2024, 1, 2, 3, 4, 5));
    // Brings the texts up to date with the parent before they are filed. Their lines are joined by
    // the paragraph code of multiline text.
    popup()->recalcLayout();

    Record filed = recordAfter<TolvComment>(*popup());
    std::erase_if(filed, [](const Filed& item) { return !std::holds_alternative<std::wstring>(item); });
    EXPECT_EQ(filed, (Record{L"Narrow", L"Kim\\PDoor", L"1/2/2024\\P3:4:5"}));
}

TEST_F(PopupTest, AChangeOfTheParentMarksItModified)
{
    database().markUnmodified();
    parent()->setText(L"New");
    EXPECT_TRUE(read<TolvComment>(popupId)->isModified());
}

TEST_F(PopupTest, ALoadAttachesAMissingReactorWhicheverIsReadFirst)
{
    for (const bool popupFirst : {false, true}) {
        parentId = addParent();
        popupId = addPopup();
        if (popupFirst)
            parentId = addParent();
        {
            // Keeps both objects open, so the popup cannot attach itself to the parent as a
            // reactor and reports eWasOpenForWrite. The link is kept all the same, and loading
            // must supply the reactor. The block closes both before the reload.
            const auto bothOpen = std::pair(popup(), parent());
            EXPECT_EQ(bothOpen.first->associateWith(parentId, true), eWasOpenForWrite);
            EXPECT_EQ(bothOpen.second->associateWith(popupId, false), eOk);
        }
        reload({&parentId, &popupId});
        // Attaching the reactor during the load must not mark the popup as modified, or a freshly
        // read drawing would count as changed.
        EXPECT_FALSE(read<TolvComment>(popupId)->isModified());
        parent()->setText(L"New");
        EXPECT_TRUE(read<TolvComment>(popupId)->isModified()) << popupFirst;
    }
}

TEST_F(PopupTest, WithoutAParentItAnswersWithDefaults)
{
    parent()->erase();
    const auto orphan = popup();
    // Shows that a failed getText leaves the caller's pointer as it was.
    const wchar_t* text = L"untouched";
    TolvComment::TolvCommentReviewDetail review;
    EXPECT_EQ(orphan->getText(text), eWasErased);
    EXPECT_STREQ(text, L"untouched");
    EXPECT_EQ(orphan->setText(L"lost"), eWasErased);
    EXPECT_EQ(orphan->getReviewStatus(review, 0), eWasErased);
    EXPECT_EQ(orphan->getLastReviewStatus(), 256u);
    EXPECT_EQ(orphan->numReviewed(), 0u);
    EXPECT_EQ(orphan->replyCount(), -1);
    EXPECT_FALSE(orphan->checked());
    // Opening still works because the popup has a state of its own. It then draws the filled box,
    // its outline and the title bar, without a connector or texts.
    EXPECT_EQ(orphan->openPopup(), eOk);
    EXPECT_EQ(orphan->popupState(), 2);
    EXPECT_EQ(drawn(*orphan).size(), 3u);
}

TEST_F(PopupTest, OpensAndClosesFromEitherSide)
{
    const auto states = [&] { return std::pair<int, int>(parent()->popupState(), popup()->popupState()); };
    for (const AcDbObjectId side : {parentId, popupId}) {
        EXPECT_EQ(write<TolvComment>(side)->openPopup(), eOk);
        // State 2 is open and 1 is closed. Both sides must agree, whichever was asked.
        EXPECT_EQ(states(), std::pair(2, 2));
        EXPECT_EQ(write<TolvComment>(side)->closePopup(), eOk);
        EXPECT_EQ(states(), std::pair(1, 1));
    }
}

TEST_F(PopupTest, TheConnectorMeetsTheEdgeThatFacesTheParent)
{
    const std::string left = "(0,0) (0,-52)";
    const std::string bottom = "(0,-52) (120,-52)";
    const std::string right = "(120,0) (120,-52)";
    const std::string top = "(0,0) (120,0)";
    // From the window's middle; the diagonals are the boundaries.
    const std::pair<AcGeVector3d, std::string> cases[] = {
        {{-100, 10, 0}, left},   {{10, -100, 0}, bottom},  {{100, 10, 0}, right},  {{10, 100, 0}, top},
        {{-100, -100, 0}, left}, {{100, -100, 0}, bottom}, {{100, 100, 0}, right}, {{-100, 100, 0}, left},
    };
    for (const auto& [offset, edge] : cases) {
        const AcGePoint3d center = AcGePoint3d{60, -26, 0} + offset;
        // Two points placed evenly around the centre show that the connector aims at the middle of
        // the parent's extents and not at its first point.
        parent()->setStroke(0, {center - AcGeVector3d{1, 2, 0}, center + AcGeVector3d{1, 2, 0}});
        EXPECT_THAT(picture().back(), testing::StartsWith("filled polygon " + describe(center) + " " + edge));
    }
}

TEST_F(PopupTest, ThereIsNoConnectorToAParentBehindItOrWithoutExtents)
{
    // A point on the window's corner, where its height 9 does not count, an empty stroke, no
    // stroke, and a point at infinity. In each case just the box fill, its outline and the title
    // bar remain.
    const std::vector<AcGePoint3dArray> parents[] = {{{{120, -52, 9}}}, {{}}, {}, {{{INFINITY, 0, 0}}}};
    for (const auto& strokes : parents) {
        parent()->setNumStroke(0);
        for (const AcGePoint3dArray& stroke : strokes)
            parent()->addStroke(stroke);
        EXPECT_EQ(picture().size(), 3u);
        EXPECT_EQ(extentsOf(*popup()), "(0,-52) (120,0)");
    }
}

TEST_F(PopupTest, TheTitleIsCutToTheWidthAndTheDateGivesWay)
{
    const auto as = [](std::size_t count) { return std::wstring(count, L'a'); };
    const auto narrow = [](std::size_t count) { return std::string(count, 'a'); };
    const std::wstring pair = L"\U0001F600";
    const struct {
        std::optional<std::wstring> author, subject;
        Strings lines;
    } cases[] = {
        {as(20), L"s", {narrow(20), "s", "1/2/2024", "3:4:5"}},
        {as(21), L"s", {narrow(21), "s"}},
        {L"k", as(80), {"k", narrow(40)}},
        {as(80), L"s", {narrow(40), "s"}},
        {as(39) + pair + as(40), L"s", {narrow(39), "s"}}, // Half of 81 units would end inside the pair.
        {{}, as(80), {"1/2/2024", "3:4:5"}},
        {L"k", {}, {"1/2/2024", "3:4:5"}},
        {as(21), {}, {}},
    };
    for (const auto& c : cases) {
        auto own = makeReply(c.author ? c.author->c_str() : nullptr, c.subject ? c.subject->c_str() : nullptr, nullptr);
        own.date = makeDate(2024, 1, 2, 3, 4, 5);
        // The empty content keeps texts() down to title and date.
        parent()->setText(L"");
        // Replaces the parent's own entry in one go, with null for an absent author or subject.
        parent()->setReply(0, own);
        EXPECT_EQ(texts(), c.lines);
    }
}

TEST_F(PopupTest, AnOverlongDateIsCutAndTheZeroDateChangesNothing)
{
    parent()->setDate(makeDate(30000, 10000, 20000, 11111, 22222, 32000));
    const Strings cut = {"10000/20000/30000", "11111"};
    EXPECT_EQ(texts(), cut);
    // A zero date leaves the text of the previous one in place, so the cut lines appear again.
    parent()->setDate(AcDbDate());
    EXPECT_EQ(texts(), cut);
}

TEST_F(PopupTest, ContentIsCutAtABlankAndRepliesAreMarked)
{
    // Ten lines of one word each, 99 characters; four lines fit, so the cut is looked for from 99 / 10 * 4 back.
    popup()->setWidth(45);
    popup()->setHeight(24);
    std::wstring text = L"word00000";
    for (wchar_t digit = L'1'; digit <= L'9'; ++digit)
        text += L" word0000" + std::wstring(1, digit);
    parent()->setText(text.c_str());
    // At width 45 a line holds 15 characters, so one word. The result fits 99 / 10 = 9 in whole
    // numbers, times 4 lines, which is 36; the last blank before that is at 29, right behind
    // "word00002".
    EXPECT_EQ(texts(), (Strings{"word00000", "word00001", "word00002..."}));

    auto reply = makeReply(L"Ada", nullptr, nullptr);
    parent()->appendReply(reply);
    // The reply marker comes on a line of its own after the cut content and takes no word away.
    EXPECT_EQ(texts(), (Strings{"word00000", "word00001", "word00002...", ">>>"}));

    // A negative height leaves no room for a line, so only the dots remain of the content, while
    // the marker stays.
    popup()->setHeight(-100);
    EXPECT_EQ(texts(), (Strings{"...", ">>>"}));
    parent()->setText(L"abc");
    EXPECT_EQ(texts(), Strings{">>>"});
}

TEST_F(PopupTest, RoundingDoesNotCostTheCutALine)
{
    // At this size the height of three lines, divided by that of one, is just below 3. There is room for 2.2.
    popup()->setTitleHeight(1.1);
    // A third of the title height is the text size, and a line takes 1.25 times that; the leading
    // 1 is the size that is taken off before lines are counted.
    popup()->setHeight(1.1 / 3 * (1 + 2.2 * 1.25));
    parent()->setText(L"aa bb cc\ndd ee ff\ngg hh ii");
    // Two of three lines may stay: 26 characters / 3 = 8, times 2 is 16, and the last blank before
    // that lies behind "ee". If the text were measured as two lines, the cut would fall too late.
    EXPECT_EQ(texts(), (Strings{"aa bb cc", "dd ee..."}));
}

TEST_F(PopupTest, AbsurdSizesAreDrawnAndSavedSafely)
{
    parent()->setAuthor(L"Kim");
    parent()->setSubject(L"");
    parent()->setText(L"some words here");
    // Each value goes into all three sizes at once, so that quotients of them can become 0 / 0 or
    // infinite. Three primitives are the least a window draws, and the reload files and reads the
    // same values.
    for (const double size : {0.0, -1.0, 1e308, double{INFINITY}, double{-INFINITY}, double{NAN}}) {
        SCOPED_TRACE(size);
        popup()->setWidth(size);
        popup()->setHeight(size);
        popup()->setTitleHeight(size);
        EXPECT_GE(picture().size(), 3u);
        reload({&parentId, &popupId});
    }
}

TEST_F(PopupTest, StylesFixTheTextSizesUntilTheNextLoad)
{
    AcDbObjectId small = addTextStyle(L"Small", 1);
    AcDbObjectId large = addTextStyle(L"Large", 2.5);
    AcDbObjectId noStyle = database().layerTableId();
    parent()->setAuthor(L"Kim");
    parent()->setSubject(L"Door");
    parent()->setText(L"Narrow");
    EXPECT_EQ(popup()->setTextStyle(small), eOk);
    EXPECT_EQ(popup()->setTitleStyle(large), eOk);
    // The call reports eWrongClass, yet the id is taken over, as the second item of the record
    // below shows. The text size of the style before it stays in use.
    EXPECT_EQ(popup()->setTitleStyle(noStyle), eWrongClass);
    // With size 1 the margin is a third of 1, so the baseline is at -12 - 0.3333 - 1 = -13.3333.
    EXPECT_THAT(picture(), Contains("text 'Narrow' (0.3333,-13.3333) size 1"));
    EXPECT_THAT(picture(), Contains("text 'Kim' (0,-2.5) size 2.5"));

    Record ownPart = recordAfter<TolvComment>(*popup());
    ownPart.resize(9);
    EXPECT_EQ(ownPart, (Record{HardId{small}, HardId{noStyle}, Int16{1}, 120.0, 40.0, 12.0, Int32{2}, true,
                               UInt32{AcCmEntityColor::fromIndex(121).color()}}));

    reload({&popupId});
    // After loading, the size comes from the title bar again: 12 / 3 = 4 instead of 2.5.
    EXPECT_THAT(picture(), Contains("text 'Kim' (0,-4) size 4"));
}

TEST_F(PopupTest, RingsAndLongChainsEnd)
{
    parent()->setAuthor(L"Kim");
    AcDbObjectIdArray chain = {parentId};
    // Each popup has the one before it as its parent, in one direction only. Following the links
    // to the end would nest 100,000 calls, so the lookup has to stop early.
    while (chain.size() <= 100'000) {
        const auto link = add<TolvCommentPopup>();
        link->associateWith(chain.back(), false);
        chain.push_back(link->objectId());
    }
    // Index 64 is that many links from the parent and still finds the author; one link more is
    // past the limit and gives a null author.
    EXPECT_EQ(authorOf(*read<TolvComment>(chain[64])), L"Kim");
    EXPECT_EQ(authorOf(*read<TolvComment>(chain[65])), L"(null)");

    const AcDbObjectId self = addPopup();
    write<TolvComment>(self)->associateWith(self, true);
    // Closes a ring: 1 now leads to 3, 3 to 2 and 2 back to 1, so the last popup of the chain runs
    // into it as well.
    write<TolvComment>(chain[1])->associateWith(chain[3], true);

    for (const AcDbObjectId id : {self, chain[2], chain.back()}) {
        EXPECT_GE(drawn(*read<TolvComment>(id)).size(), 3u);
        EXPECT_NE(extentsOf(*read<TolvComment>(id)), "none");
        // Writing has no comment to end up in and must report that, while opening succeeds even
        // here.
        EXPECT_NE(write<TolvComment>(id)->setText(L"nowhere to go"), eOk);
        EXPECT_EQ(write<TolvComment>(id)->openPopup(), eOk);
    }
}
