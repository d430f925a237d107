/*
 * Checks the run-time descriptors of the comment classes: their registration data, casts along the
 * hierarchy, and what repeated registration, deletion, lack of memory or a name clash does. The
 * descriptors are found through a registry that outlives a single test. A test that deletes them
 * must therefore register them again and rebuild the hierarchy before it ends.
 */
#include "CommentClasses.h"
#include "EntityTest.h"

using RuntimeClassTest = EntityTest;
using RuntimeClassDeathTest = EntityTest;

TEST_F(RuntimeClassTest, ClassesAreRegisteredUnderTheNamesThatDrawingsStore)
{
    const struct {
        const wchar_t *name, *parent, *dxfName;
    } classes[] = {
        {L"TolvComment", L"AcDbEntity", L""},
        {L"TolvCommentMarkup", L"TolvComment", L""},
        {L"TolvCommentInk", L"TolvCommentMarkup", L"VexalonCommentInk"},
        {L"TolvCommentLine", L"TolvCommentMarkup", L"VexalonCommentLine"},
        {L"TolvCommentNote", L"TolvCommentMarkup", L"TolvCommentNote"},
        {L"TolvCommentOval", L"TolvCommentMarkup", L"VexalonCommentOval"},
        {L"TolvCommentPolygon", L"TolvCommentMarkup", L"VexalonCommentPolygon"},
        {L"TolvCommentPolyline", L"TolvCommentMarkup", L"VexalonCommentPolyline"},
        {L"TolvCommentPopup", L"TolvComment", L"VexalonCommentPopup"},
        {L"TolvCommentSquare", L"TolvCommentMarkup", L"VexalonCommentSquare"},
        {L"TolvCommentStamp", L"TolvComment", L"VexalonCommentStamp"},
        {L"TolvCommentTextBox", L"TolvComment", L"VexalonCommentTextBox"},
        {L"TolvCommentTextEdit", L"TolvCommentMarkup", L"VexalonTextEdit"},
        {L"TolvCommentAssocReactor", L"AcDbObject", L"VexalonCommentAssocReactor"},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(toUtf8(c.name));
        const AcRxClass* descriptor = acrxFindAcRxClass(c.name);
        ASSERT_NE(descriptor, nullptr);
        const AcRxClass::Registration& registration = descriptor->registration();
        EXPECT_STREQ(descriptor->myParent()->name(), c.parent);
        EXPECT_EQ(registration.dxfName, c.dxfName);

        const std::unique_ptr<AcRxObject> object(descriptor->create());
        // An empty third column marks a class that cannot be instantiated. It yields no object and
        // carries no application name, so the remaining checks do not apply.
        if (!*c.dxfName) {
            EXPECT_EQ(object, nullptr);
            EXPECT_EQ(registration.appName, L"");
            continue;
        }
        EXPECT_EQ(object->isA(), descriptor);
        EXPECT_EQ(std::tuple(registration.dwgVersion, registration.maintenanceVersion, registration.proxyFlags),
                  std::tuple(33, 4, 0));
        EXPECT_EQ(registration.appName, L"\"VexalonNivricDBX|Product Desc:     Vexalon Comment objects enabler"
                                        L"|Company:          Tolvane|WEB Address:      www.example.com\"");
    }
}

TEST_F(RuntimeClassTest, CastFollowsTheHierarchy)
{
    const TolvCommentOval oval;
    const TolvCommentStamp stamp;
    EXPECT_EQ(TolvCommentMarkup::cast(&oval), &oval);
    EXPECT_EQ(TolvCommentLine::cast(&oval), nullptr);
    // A stamp derives from TolvComment directly, so it is no markup although both share that base.
    EXPECT_EQ(TolvCommentMarkup::cast(&stamp), nullptr);
    EXPECT_EQ(TolvComment::cast(nullptr), nullptr);
}

TEST_F(RuntimeClassTest, RegisteringAgainChangesNothingUntilTheClassesAreDeleted)
{
    const AcRxClass* first = TolvCommentInk::desc();
    TolvCommentInk::rxInit();
    EXPECT_EQ(TolvCommentInk::desc(), first);

    deleteCommentClasses();
    EXPECT_EQ(acrxFindAcRxClass(L"TolvCommentInk"), nullptr);
    // Deleting takes the class out of the registry, but the static pointer and the descriptor
    // behind it remain readable.
    EXPECT_EQ(TolvCommentInk::gpDesc, first);
    EXPECT_STREQ(first->name(), L"TolvCommentInk");

    const AppNameChangeFuncPtr callback = [](const AcRxClass*, ACHAR*&, int) {};
    // Has to come before registerCommentClasses: the first registration wins, so the later call
    // leaves this descriptor and its callback in place while it brings back the other classes.
    TolvCommentInk::rxInit(callback);
    registerCommentClasses();
    // Links the new descriptors to their parents, which the isKindOf check below depends on.
    acrxBuildClassHierarchy();
    EXPECT_NE(TolvCommentInk::desc(), first);
    EXPECT_EQ(TolvCommentInk::desc()->registration().onAppNameChange, callback);
    EXPECT_TRUE(TolvCommentInk().isKindOf(TolvComment::desc()));
}

TEST_F(RuntimeClassTest, APseudoConstructorGivesNullWithoutMemory)
{
    const auto exhausted = exhaustHostHeap();
    // A failed allocation has to come back as null; an exception would fail the test.
    EXPECT_EQ(TolvCommentPopup::desc()->create(), nullptr);
}

TEST_F(RuntimeClassDeathTest, AnotherClassUnderTheSameNameAborts)
{
    // Both calls run in the child process of the death test, so the clashing class does not end up
    // in the registry that other tests use.
    const auto clash = [] {
        newAcRxClass(L"TolvCommentInk", L"AcDbEntity", 0, nullptr, nullptr, nullptr);
        TolvCommentInk::rxInit();
    };
    EXPECT_DEATH(clash(), "Class mismatch");
}
