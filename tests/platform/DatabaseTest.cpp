/*
 * Checks the platform that the comments rest on: opening objects, filing bytes, wrapping text and
 * sampling curves. An object is open as long as its smart pointer lives, so blocks and temporaries
 * decide which opens collide. The remaining tests need no database and work on values of their
 * own.
 */
#include "AcDbMText.h"
#include "AcGeCurve.h"
#include "EntityTest.h"

using namespace Acad;
using DatabaseTest = EntityTest;
using DatabaseDeathTest = EntityTest;

// The pointer is gone on return, so a successful attempt closes the object again and does not
// disturb the next check.
template <typename T = TolvComment>
static ErrorStatus openStatus(AcDbObjectId id, AcDb::OpenMode mode)
{
    return AcDbObjectPointer<T>(id, mode).openStatus();
}

TEST_F(DatabaseTest, AnObjectHasOneWriterOrUpTo256Readers)
{
    const AcDbObjectId id = addClosed<TolvCommentInk>();
    {
        const auto writer = write<TolvComment>(id);
        EXPECT_EQ(openStatus(id, AcDb::kForRead), eWasOpenForWrite);
        EXPECT_EQ(openStatus(id, AcDb::kForWrite), eWasOpenForWrite);
    }
    // Keeps each reader open. The 257th is refused, and so is a writer.
    std::vector<AcDbObjectPointer<TolvComment>> readers;
    while (readers.size() < 256)
        readers.push_back(read<TolvComment>(id));
    EXPECT_EQ(openStatus(id, AcDb::kForRead), eTooManyReaders);
    EXPECT_EQ(openStatus(id, AcDb::kForWrite), eWasOpenForRead);
    EXPECT_EQ(readers[0]->upgradeOpen(), eTooManyReaders);
}

TEST_F(DatabaseTest, NullErasedAndWrongClassEachHaveAStatus)
{
    const AcDbObjectId id = addClosed<TolvCommentInk>();
    EXPECT_EQ(openStatus({}, AcDb::kForRead), eNullObjectId);
    EXPECT_EQ(openStatus<TolvCommentLine>(id, AcDb::kForRead), eWrongClass);
    write<TolvComment>(id)->erase();
    EXPECT_EQ(openStatus(id, AcDb::kForRead), eWasErased);
}

TEST_F(DatabaseDeathTest, UsingAnObjectInTheWrongModeAborts)
{
    const AcDbObjectId id = addClosed<TolvCommentInk>();
    // The temporary closes the object at the end of the line, but the object stays in the
    // database, so the pointer remains valid and only the mode is wrong.
    const TolvComment* closed = read<TolvComment>(id).get();
    EXPECT_DEATH(closed->checked(), "not open for read");
    EXPECT_DEATH(read<TolvComment>(id)->setChecked(true), "not open for write");
}

TEST(BinaryFilerTest, WritesLittleEndianAndUtf16OnEveryPlatform)
{
    BinaryFiler out(AcDb::kCopyFiler, nullptr);
    out.writeInt16(-2);
    out.writeString(L"é\U0001F600");
    out.writeDouble(1.0);
    const Bytes bytes(out.written().begin(), out.written().end());
    // -2 is FE FF. The length 3 takes four bytes and counts UTF-16 units: one for é and two for
    // the surrogate pair D83D DE00. The last eight bytes are the double 1.0.
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 3, 0, 0, 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

    // Skips the two bytes of the integer.
    BinaryFiler in(AcDb::kCopyFiler, nullptr, ByteView(bytes).subspan(2));
    ACHAR* text = nullptr;
    ASSERT_EQ(in.readString(&text), eOk);
    EXPECT_STREQ(text, L"é\U0001F600");
    acutDelBuffer(text);
}

TEST(BinaryFilerTest, NeverReadsPastItsDataAndKeepsItsFirstFailure)
{
    // The first four bytes claim a length of 0xFFFFFFFF with only two bytes left. Those two would
    // make a valid integer, but the earlier failure persists and the number keeps its 7.
    const Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 1, 0};
    BinaryFiler in(AcDb::kFileFiler, nullptr, bytes);
    ACHAR* text = nullptr;
    Adesk::Int16 number = 7;
    EXPECT_EQ(in.readString(&text), eEndOfData);
    EXPECT_EQ(in.readInt16(&number), eEndOfData);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(number, 7);
}

TEST(MTextTest, WrapsAtBlanksAndBreaksAtParagraphs)
{
    // At height 4 a character is 3 wide and a line 5 high.
    const struct {
        const wchar_t* contents;
        // 0 means no wrapping. "one two" takes 7 * 3 = 21, so at 20 each word gets its own line
        // and the widest is "three" with 15. A word is never split: "overlong" stays 24 wide at a
        // width of 6.
        double width;
        double actualWidth;
        // In the sixth case \r\n is one break and \n\r are two, which gives an empty line and five
        // in all.
        int lines;
    } cases[] = {
        {L"", 0, 0, 0},
        {L"one two three", 0, 39, 1},
        {L"one two three", 21, 21, 2},
        {L"one two three", 20, 15, 3},
        {L"overlong a", 6, 24, 2},
        {L"a\\Pbb\r\nc\n\rd", 0, 6, 5},
        {L"\U0001F600x", 0, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.contents));
        AcDbMText text;
        text.setTextHeight(4);
        text.setWidth(c.width);
        text.setContents(c.contents);
        EXPECT_EQ(text.actualWidth(), c.actualWidth);
        EXPECT_EQ(text.actualHeight(), 5 * c.lines);
    }
}

TEST(CurveTest, SamplingHonoursItsToleranceAndAlwaysEnds)
{
    AcGePoint3dArray points;
    AcArray<double> parameters;
    const AcGeEllipArc3d circle({}, AcGe::kXAxis, AcGe::kYAxis, 100, 100);
    circle.getSamplePoints(0, 6, 0.01, points, parameters, false);
    // The middle of a chord is its point farthest from the circle, so it shows the largest error
    // between two samples.
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_GE((points[i - 1] + 0.5 * (points[i] - points[i - 1])).distanceTo({}), 100 - 0.01);

    // No chord meets a tolerance of zero, so only a limit ends the splitting: 16384 segments have
    // 16385 points. The NaN radius below must end the same way.
    circle.getSamplePoints(0, 6, 0.0, points, parameters, false);
    EXPECT_LE(points.size(), 16385u);
    AcGeEllipArc3d({}, {}, {}, 0, NAN).getSamplePoints(0, 6, 0.01, points, parameters, false);
    EXPECT_LE(points.size(), 16385u);
}
