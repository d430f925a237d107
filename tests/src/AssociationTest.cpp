/*
 * Checks how a comment refers to a partner object, and who is told when either changes.
 * associateWith stores the partner's id and, if asked, hangs a reactor on the partner; that
 * reactor lives in a comment dictionary in the drawing and passes on the news when the partner is
 * closed. ListeningInk counts its own changes and its partner's apart, so each test can tell which
 * notice arrived.
 */
#include "EntityTest.h"
#include "TolvCommentDictionary.h"

using namespace Acad;

namespace {

// The keys are spelled out as they stand in a drawing, so the lookups below fail if the code
// starts to use other keys.
constexpr wchar_t kDictionaryKey[] = L"TolvCommentDict_1BABAE1A-ADA7-4FC8-AC69-238135B06F28";
constexpr wchar_t kReactorKey[] = L"TolvCommentAssocReactor_9B275F2E-A5EA-4ae7-AB34-02DD86BCA1E5";

struct ListeningInk : TolvCommentInk {
    void modifiedAssociation() override { ++ownChanges; }
    void modifiedAssociated() override { ++partnerChanges; }

    int ownChanges = 0;
    int partnerChanges = 0;
};

class AssociationTest : public EntityTest {
protected:
    static AcDbObjectId associateOf(const TolvComment& comment)
    {
        AcDbObjectId id;
        comment.associatedWith(id);
        return id;
    }
};

} // namespace

TEST_F(AssociationTest, OnlyANewIdChangesAnything)
{
    const AcDbObjectId partner = addClosed<TolvCommentNote>();
    ListeningInk comment;
    EXPECT_EQ(comment.associateWith(partner, false), eOk);
    // The id is the same as before, so the call succeeds without effect: even the reactor asked
    // for this time is not added. The null id after it is refused and the partner stays.
    EXPECT_EQ(comment.associateWith(partner, true), eOk);
    EXPECT_EQ(comment.associateWith({}, true), 137);
    EXPECT_EQ(associateOf(comment), partner);
    EXPECT_EQ(comment.ownChanges, 1);

    AcDbObjectId dictionary;
    EXPECT_EQ(getCommentDict(dictionary, nullptr, false), eKeyNotFound);
    EXPECT_TRUE(read<TolvComment>(partner)->persistentReactors().empty());
}

TEST_F(AssociationTest, ItHoldsEvenIfThePartnerCannotTakeTheReactor)
{
    ListeningInk comment;
    // A layer table is no partner that can take the reactor. The error speaks only of the reactor:
    // the id is stored and announced all the same.
    EXPECT_EQ(comment.associateWith(database().layerTableId(), true), eWrongClass);
    EXPECT_EQ(associateOf(comment), database().layerTableId());
    EXPECT_EQ(comment.ownChanges, 1);
}

TEST_F(AssociationTest, ReplacingTheOwnRecordIsAnnouncedButAReplyIsNot)
{
    ListeningInk comment;
    auto record = makeReply(L"Kim", nullptr, nullptr);
    // The first record appended to an empty comment becomes its own, at index 0, and the second
    // becomes reply 1. Only replacing index 0 is announced.
    comment.appendReply(record);
    comment.appendReply(record);
    comment.setReply(1, record);
    EXPECT_EQ(comment.ownChanges, 0);
    comment.setReply(0, record);
    EXPECT_EQ(comment.ownChanges, 1);
}

TEST_F(AssociationTest, ClosingACommentTellsItsAssociateOnceButSavingDoesNot)
{
    const AcDbObjectId listenerId = addClosed<ListeningInk>();
    const AcDbObjectId partner = addClosed<TolvCommentNote>();
    // The partner gets its reference back to the listener before the reactor is attached, so the
    // setup itself sends no notice.
    write<TolvComment>(partner)->associateWith(listenerId, false);
    write<TolvComment>(listenerId)->associateWith(partner, true);
    const auto notices = [&] { return read<ListeningInk>(listenerId)->partnerChanges; };
    ASSERT_EQ(notices(), 0);

    write<TolvComment>(partner)->setText(L"changed");
    EXPECT_EQ(notices(), 1);
    saveDrawing(database());
    EXPECT_EQ(notices(), 1);
}

TEST_F(AssociationTest, LoadingTellsNoReactor)
{
    // The load constructs a new reactor object, so a count kept in the object would be lost. A
    // local class can reach a local variable that is static.
    static int notices;
    struct CountingReactor : AcDbObject {
        AcRxClass* isA() const override { return acrxFindAcRxClass(L"CountingReactor"); }
        void objectClosed(AcDbObjectId) override { ++notices; }
    };
    // The loader makes the reactor through its registered class, so the class must be registered
    // and the hierarchy built before the reload.
    newAcRxClass(L"CountingReactor", L"AcDbObject", 0, acrxConstruct<CountingReactor>, nullptr, nullptr);
    acrxBuildClassHierarchy();

    AcDbObjectId reactor;
    database().addAcDbObject(reactor, AcDbObjectPointer(std::make_unique<CountingReactor>()).get());
    AcDbObjectId watched = addClosed<TolvCommentInk>();
    write<TolvComment>(watched)->addPersistentReactor(reactor);
    notices = 0;
    reload({&watched});
    EXPECT_EQ(notices, 0);
    // Opening and closing for read is enough for one notice. It proves that the reactor came back
    // attached, and that the 0 above was not due to a lost reactor.
    read<TolvComment>(watched);
    EXPECT_EQ(notices, 1);
}

TEST_F(AssociationTest, PartnersSurviveAReloadWithOneReactor)
{
    AcDbObjectId first = addClosed<TolvCommentInk>();
    AcDbObjectId second = addClosed<TolvCommentNote>();
    EXPECT_EQ(write<TolvComment>(first)->associateWith(second, true), eOk);
    EXPECT_EQ(write<TolvComment>(second)->associateWith(first, true), eOk);
    // Compared after the reload, this count shows that loading neither drops an object nor makes a
    // second dictionary or reactor.
    const std::size_t objects = database().objectIds().size();
    reload({&first, &second});

    AcDbObjectId dictionary;
    AcDbObjectId reactor;
    ASSERT_EQ(read<AcDbDictionary>(database().namedObjectsDictionaryId())->getAt(kDictionaryKey, dictionary), eOk);
    ASSERT_EQ(getCommentDictEntry(kReactorKey, reactor, &database()), eOk);
    EXPECT_EQ(read<AcDbObject>(reactor)->ownerId(), dictionary);
    EXPECT_EQ(database().objectIds().size(), objects);
    for (const auto& [id, partner] : {std::pair(first, second), std::pair(second, first)}) {
        EXPECT_EQ(associateOf(*read<TolvComment>(id)), partner);
        EXPECT_EQ(read<TolvComment>(id)->persistentReactors(), AcDbObjectIdArray{reactor});
    }
}

TEST_F(AssociationTest, AnObjectThatCannotBeAddedToADictionaryIsAFailure)
{
    AcDbDatabase full;
    full.setHandseed(UINT64_MAX);
    AcDbObjectId dictionary;
    EXPECT_EQ(getCommentDict(dictionary, &full, true), eOutOfHandles);

    // The dictionary has to exist before the handles run out; otherwise the last failure could
    // come from the dictionary instead of the reactor.
    ASSERT_EQ(getCommentDict(dictionary, nullptr, true), eOk);
    AcDbObject* reactor = nullptr;
    // Without the request to make it, a reactor that does not exist yet is no error. With the
    // request it needs a handle, and none is left.
    EXPECT_EQ(openCommentDictObject(kReactorKey, reactor, AcDb::kForWrite, nullptr, false), eOk);
    database().setHandseed(UINT64_MAX);
    EXPECT_EQ(openCommentDictObject(kReactorKey, reactor, AcDb::kForWrite, nullptr, true), eOutOfHandles);
    EXPECT_EQ(reactor, nullptr);
}
