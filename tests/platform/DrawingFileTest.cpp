/*
 * Builds small drawings, saves them to bytes or to a file, loads them again, and checks the round
 * trip and the exact text of failures. To make a load fail, the tests patch, cut or extend the
 * saved bytes, or save an object that misbehaves. Handles in the messages are hexadecimal and
 * follow the order of adding: in each test here the first entity added is B, the next C. The
 * global gFileFilingEnabled is shared state that some tests switch off on purpose.
 */
#include "EntityTest.h"
#include "Files.h"
#include "Filing.h"

#include <random>

using namespace std::string_view_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class DrawingFileTest : public EntityTest {
protected:
    static std::string loadFailure(const Bytes& bytes)
    {
        return failureOf([&] { loadDrawing(bytes); });
    }

    std::string saveFailure()
    {
        return failureOf([&] { saveDrawing(database()); });
    }
};

/// Files like an ink, and then does something that it should not.
class FaultyInk : public TolvCommentInk {
public:
    using Fault = Acad::ErrorStatus (*)(AcDbDwgFiler*);
    explicit FaultyInk(Fault fault) : m_fault(fault) {}

    // The normal ink record goes out first and its status is dropped. The fault then decides the
    // result, so it can add data, shut the gate or return an error after good data was written.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        TolvCommentInk::dwgOutFields(filer);
        return m_fault(filer);
    }

private:
    Fault m_fault;
};

Acad::ErrorStatus closeTheGate(AcDbDwgFiler*)
{
    gFileFilingEnabled = false;
    return Acad::eOk;
}

} // namespace

TEST_F(DrawingFileTest, EveryCommentComesBackAsItWasSaved)
{
    std::vector<Strings> pictures;
    for (std::unique_ptr<TolvComment>& sample : sampleComments()) {
        // The pointer takes over the sample and closes it at the end of each pass; a save refuses
        // an object that is still open for write.
        const AcDbObjectPointer comment(std::move(sample));
        append(*comment);
        pictures.push_back(drawn(*comment));
    }
    const Bytes saved = saveDrawing(database());
    gFileFilingEnabled = false; // Loading and saving open the gate themselves.
    reload();

    EXPECT_EQ(saveDrawing(database()), saved);
    const AcDbObjectIdArray ids = modelSpaceEntities(database());
    ASSERT_EQ(ids.size(), 11u);
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(drawn(*read<TolvComment>(ids[i])), pictures[i]);
    EXPECT_EQ(authorOf(*read<TolvComment>(ids[0])), L"Zoë \U0001F600");
}

TEST_F(DrawingFileTest, ErasedObjectsAreLeftOutAndTheirHandlesNeverReturn)
{
    const AcDbObjectId erased = addClosed<TolvCommentInk>();
    AcDbObjectId kept = addClosed<TolvCommentNote>();
    // Erasing the newest object too leaves the highest handle with something the file omits. A new
    // object can only get a larger handle if the handle seed itself is saved and loaded.
    const AcDbObjectId last = addClosed<TolvCommentInk>();
    const AcDbHandle lastHandle = last.handle();
    write<TolvComment>(kept)->associateWith(erased, false);
    write<TolvComment>(erased)->erase();
    write<TolvComment>(last)->erase();
    reload({&kept});

    EXPECT_EQ(modelSpaceEntities(database()), AcDbObjectIdArray{kept});
    AcDbObjectId associate;
    read<TolvComment>(kept)->associatedWith(associate);
    EXPECT_TRUE(associate.isNull());
    EXPECT_GT(addClosed<TolvCommentInk>().handle(), lastHandle);
}

TEST_F(DrawingFileTest, ASaveFailsRatherThanLoseAnObject)
{
    {
        const auto stillOpen = add<FaultyInk>(closeTheGate);
        EXPECT_EQ(saveFailure(), "object B (TolvCommentInk): the object is open for write");
    }
    // The ink has been closed by now, so the save gets through B, whose fault shuts the gate. C
    // then files nothing, and the save has to notice the empty record.
    addClosed<TolvCommentNote>();
    EXPECT_EQ(saveFailure(), "object C (TolvCommentNote): it filed nothing");
}

TEST_F(DrawingFileTest, ASaveRefusesWhatNoLoadWouldAccept)
{
    struct ForeignMarkup : TolvCommentInk {
        AcRxClass* isA() const override { return descriptor; }
        AcRxClass* descriptor = TolvCommentMarkup::desc();
    };
    auto markup = add<ForeignMarkup>();
    // The database keeps the object after the close, so this reference stays usable and the
    // claimed class can be switched without opening the object again.
    AcRxClass*& descriptor = markup->descriptor;
    markup.close();
    EXPECT_EQ(saveFailure(), "object B (TolvCommentMarkup): a drawing cannot hold an object of this class");

    descriptor = nullptr; // As before its module has started.
    EXPECT_EQ(saveFailure(), "object B (not registered): unknown class");

    descriptor = TolvCommentInk::desc();
    write<AcDbObject>(database().linetypeTableId())->erase();
    EXPECT_EQ(saveFailure(), "a root object is missing: AcDbSymbolTable");
}

TEST_F(DrawingFileTest, AFailedSaveLeavesTheOldFile)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("nivric-" + std::to_string(std::random_device()()));
    const fs::path path = folder / "a.drawing";
    fs::create_directory(folder);
    saveDrawingFile(database(), path);
    addClosed<TolvCommentInk>();
    saveDrawingFile(database(), path);
    const Bytes before = readFile(path);

    addClosed<FaultyInk>([](AcDbDwgFiler*) { return Acad::eInvalidInput; });
    EXPECT_THAT(failureOf([&] { saveDrawingFile(database(), path); }),
                HasSubstr("a.drawing: object C (TolvCommentInk): invalid input"));
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(modelSpaceEntities(*loadDrawingFile(path)).size(), 1u);
    // The count includes the folder itself, so 2 means the folder and a.drawing; a third entry
    // would be a leftover.
    EXPECT_EQ(fs::remove_all(folder), 2u) << "a temporary file was left behind";
}

TEST_F(DrawingFileTest, ALoadFailsNamingTheObjectAndTheReason)
{
    const AcDbObjectId id = addClosed<TolvCommentOval>();
    const Bytes good = saveDrawing(database());

    Bytes newerClass = good;
    newerClass.end()[-2] = 2; // The oval's version is the last thing in the file.
    EXPECT_EQ(loadFailure(newerClass), "object B (TolvCommentOval): unreadable class version");

    Bytes unknownClass = good;
    // Class names are stored as 16-bit characters, low byte first. Changing one letter keeps the
    // length, so the rest of the record still lines up.
    std::ranges::search(unknownClass, Bytes{'O', 0, 'v', 0}).front() = 'A';
    EXPECT_EQ(loadFailure(unknownClass), "object B (TolvCommentAval): unknown class");

    EXPECT_EQ(loadFailure({good.begin(), good.end() - 1}),
              "object B (TolvCommentOval): the file is cut off in its record");

    Bytes trailing = good;
    trailing.push_back(0);
    EXPECT_EQ(loadFailure(trailing), "there is data after the last record");

    Bytes rootless(good.begin(), good.begin() + kDrawingHeaderSize);
    // Clearing the low byte is enough to make the count zero while it is below 256. The load then
    // finds no records to be cut off and reports the missing root instead.
    rootless.end()[-4] = 0; // The number of records.
    EXPECT_EQ(loadFailure(rootless), "a root object is missing: AcDbDictionary");

    Bytes newerFormat = good;
    newerFormat[8] = 2;
    EXPECT_EQ(loadFailure(newerFormat), "unreadable format version 2");

    write<TolvComment>(id)->erase();
    // The extra bool follows a complete ink record. The loader makes a plain TolvCommentInk from
    // the filed class name, and that reads everything but the bool.
    addClosed<FaultyInk>([](AcDbDwgFiler* filer) { return filer->writeBool(true); });
    EXPECT_EQ(loadFailure(saveDrawing(database())), "object C (TolvCommentInk): its record was not read to its end");

    addClosed<TolvCommentSquare>();
    Bytes abstract = saveDrawing(database());
    // Square and Markup both have six letters, so the name can be overwritten in place. The
    // literal ends at the low byte of the p, whose high byte is already zero in the file.
    std::ranges::copy(bytesOf("M\0a\0r\0k\0u\0p"sv), std::ranges::search(abstract, bytesOf("S\0q\0u"sv)).begin());
    // C still files too much, yet the message names D, so the classes of all objects have to be
    // checked before any record is read.
    EXPECT_EQ(loadFailure(abstract), "object D (TolvCommentMarkup): a drawing cannot hold an object of this class");
}

TEST_F(DrawingFileTest, ModelSpaceMustListEntitiesAndEachOnce)
{
    addClosed<TolvCommentInk>();
    addClosed<TolvCommentInk>();
    const auto withFirstEntity = [&](Adesk::UInt8 handle) {
        Bytes bytes = saveDrawing(database());
        // The pattern is the entity count 2 in four bytes, the eight-byte handle B and the start
        // of handle C. Index 4 is therefore the low byte of the first entity's handle.
        std::ranges::search(bytes, Bytes{2, 0, 0, 0, 0xB, 0, 0, 0, 0, 0, 0, 0, 0xC})[4] = handle;
        return bytes;
    };
    // Handle 1 exists but is no entity, 0 is null, 0xC repeats the second entry, and 0xD was not
    // given to any object.
    EXPECT_EQ(loadFailure(withFirstEntity(1)), "object 5 (AcDbBlockTableRecord): the object is of another class");
    EXPECT_EQ(loadFailure(withFirstEntity(0)), "object 5 (AcDbBlockTableRecord): damaged data");
    EXPECT_EQ(loadFailure(withFirstEntity(0xC)), "object 5 (AcDbBlockTableRecord): damaged data");
    EXPECT_EQ(loadFailure(withFirstEntity(0xD)), "object 5 (AcDbBlockTableRecord): reference to an unknown object");
}
