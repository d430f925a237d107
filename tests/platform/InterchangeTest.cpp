/*
 * Loads a drawing written by the Windows build and checks that saving it gives identical bytes and
 * that its first reply names the right author.
 */
#include "EntityTest.h"
#include "Files.h"

using InterchangeTest = EntityTest;

TEST_F(InterchangeTest, ADrawingFromTheWindowsBuildLoadsAndSavesToTheSameBytes)
{
    const auto loaded = loadDrawingFile(WINDOWS_DRAWING);
    EXPECT_EQ(saveDrawing(*loaded), readFile(WINDOWS_DRAWING));

    TolvComment::TolvCommentContent reply;
    ASSERT_EQ(read<TolvCommentNote>(modelSpaceEntities(*loaded).at(0))->getReply(1, reply), Acad::eOk);
    EXPECT_STREQ(reply.author, L"Zoë Brandt");
}
