/*
 * Checks the data that comments have in common: their own record, replies, reviews, stored states,
 * and how they move and hide. The own record is number 0 and replies count from 1; it does not
 * exist until something sets it, asks for the author or appends a first record. Most tests work on
 * one ink that belongs to no database, and the last runs over the sample classes.
 */
#include "EntityTest.h"

using namespace Acad;

namespace {

class CommentTest : public EntityTest {
protected:
    TolvCommentInk comment;
};

} // namespace

TEST_F(CommentTest, ItsOwnRecordIsMadeOnFirstUse)
{
    TolvComment::TolvCommentContent own;
    // The reply count is the number of records less the comment's own, so -1 means that there is
    // no record at all.
    EXPECT_EQ(comment.replyCount(), -1);
    EXPECT_EQ(comment.getReply(0, own), eInvalidInput);

    // Merely asking for the author makes the own record, which takes the count from -1 to 0 and
    // lets getReply(0) succeed.
    EXPECT_EQ(authorOf(comment), L"(null)");
    EXPECT_EQ(comment.replyCount(), 0);
    EXPECT_EQ(comment.getReply(0, own), eOk);

    TolvCommentInk other;
    // On a comment without records the first one appended becomes its own, so Kim is the author
    // and there are still no replies.
    auto first = makeReply(L"Kim", nullptr, nullptr);
    other.appendReply(first);
    EXPECT_EQ(authorOf(other), L"Kim");
    EXPECT_EQ(other.replyCount(), 0);
}

TEST_F(CommentTest, SettersCopyAndRefuseNull)
{
    comment.setAuthor(L"Kim");
    comment.setSubject(L"");
    comment.setText(L"Why?");
    EXPECT_EQ(comment.setAuthor(nullptr), eInvalidInput);
    EXPECT_EQ(comment.setSubject(nullptr), eInvalidInput);
    EXPECT_EQ(comment.setText(nullptr), eInvalidInput);

    const wchar_t* author = nullptr;
    comment.getAuthor(author);
    // The argument points at the comment's own string, so the setter must copy it before it
    // releases the old one.
    EXPECT_EQ(comment.setAuthor(author), eOk);

    TolvComment::TolvCommentContent own;
    comment.getReply(0, own);
    EXPECT_STREQ(own.author, L"Kim");
    EXPECT_STREQ(own.subject, L"");
    EXPECT_STREQ(own.text, L"Why?");
}

TEST_F(CommentTest, RepliesAreCopiesAndLeaveHandedOutStringsValid)
{
    const wchar_t* author = nullptr;
    comment.setAuthor(L"Kim");
    comment.getAuthor(author);

    auto reply = makeReply(L"Ada", L"Re", L"Yes");
    // Twenty replies make the list grow many times while author still points into record 0, whose
    // text must not move or be freed.
    for (int i = 0; i < 20; ++i)
        comment.appendReply(reply);
    // Only the local copy changes. Reply 19 keeps Ada, while reply 20, replaced after this, takes
    // Ida.
    reply.author[0] = L'I';
    EXPECT_STREQ(author, L"Kim");

    EXPECT_EQ(comment.setReply(20, reply), eOk);
    for (const int outside : {-1, 21}) {
        EXPECT_EQ(comment.setReply(outside, reply), eInvalidInput);
        EXPECT_EQ(comment.getReply(outside, reply), eInvalidInput);
    }
    comment.getReply(19, reply);
    EXPECT_STREQ(reply.author, L"Ada");
    comment.getReply(20, reply);
    EXPECT_STREQ(reply.author, L"Ida");
}

TEST_F(CommentTest, ReviewsCarryTheUserAndTheTime)
{
    TolvComment::TolvCommentReviewDetail review;
    review.author = acutNewString(L"untouched");
    review.status = 1;
    // While there are no reviews, even index 5 succeeds: it gives status 0x100 and leaves the
    // author alone. Once there are two, index 2 is refused.
    EXPECT_EQ(comment.getReviewStatus(review, 5), eOk);
    EXPECT_EQ(review.status, 0x100u);
    EXPECT_STREQ(review.author, L"untouched");
    EXPECT_EQ(comment.getLastReviewStatus(), 0x100u);

    comment.addReviewStatus(0x400);
    comment.addReviewStatus(0x200);
    EXPECT_EQ(comment.numReviewed(), 2u);
    EXPECT_EQ(comment.getLastReviewStatus(), 0x200u);
    EXPECT_EQ(comment.getReviewStatus(review, 2), eInvalidIndex);
    ASSERT_EQ(comment.getReviewStatus(review, 0), eOk);

    // addReviewStatus given only a status takes the author from the system, so the expected name
    // is asked for in the same way.
    wchar_t user[256] = L"";
    DWORD size = 256;
    GetUserNameW(user, &size);
    EXPECT_STREQ(review.author, user);
    EXPECT_EQ(review.status, 0x400u);
    EXPECT_GE(review.date.year(), 2024);
}

TEST_F(CommentTest, StoredStatesReadAsKnownValues)
{
    // Each row stores one number as type, show state and popup state. Only the low byte counts, so
    // 0x100 reads like 0 and 0x10001 like 1. Unknown values such as 3 and -1 read as type 2, show
    // state 1 and popup state 0.
    const struct {
        int stored, type, show, popup;
    } cases[] = {{0, 2, 0, 0}, {1, 1, 1, 1},   {2, 2, 1, 2},     {3, 2, 1, 0},       {4, 4, 1, 0},
                 {8, 8, 1, 0}, {16, 16, 1, 0}, {0x100, 2, 0, 0}, {0x10001, 1, 1, 1}, {-1, 2, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        comment.setType(TolvComment::TolvCommentType{c.stored});
        comment.setShowState(TolvComment::TolvCommentShow{c.stored});
        comment.setPopupState(TolvComment::TolvPopupState{c.stored});
        EXPECT_EQ(comment.getType(), c.type);
        EXPECT_EQ(comment.showState(), c.show);
        EXPECT_EQ(comment.popupState(), c.popup);
    }
}

TEST_F(CommentTest, ThePopupStateIsRecordedEvenWithoutAPopup)
{
    EXPECT_EQ(comment.openPopup(), eNullObjectId);
    EXPECT_EQ(comment.popupState(), 2);
    EXPECT_EQ(comment.closePopup(), eNullObjectId);
    EXPECT_EQ(comment.popupState(), 1);
}

TEST_F(CommentTest, EveryClassMovesAndHides)
{
    for (const std::unique_ptr<TolvComment>& sample : sampleComments()) {
        SCOPED_TRACE(toUtf8(sample->isA()->name()));
        EXPECT_EQ(sample->isPopup(), sample->isKindOf(TolvCommentPopup::desc()));
        // The sample must draw something here, or the empty picture of the hidden one below would
        // prove nothing.
        EXPECT_FALSE(drawn(*sample).empty());

        AcDbExtents before;
        ASSERT_EQ(sample->getGeomExtents(before), eOk);
        const AcGeVector3d offset{10, 20, 30};
        EXPECT_EQ(sample->transformBy(AcGeMatrix3d::translation(offset)), eOk);
        EXPECT_EQ(extentsOf(*sample),
                  describe(before.minPoint() + offset) + " " + describe(before.maxPoint() + offset));

        sample->setShowState(TolvComment::kHidden);
        EXPECT_EQ(drawn(*sample), Strings{});
    }
}
