/*
 * Saves a sample review and checks that each shorter prefix of its bytes, from none to all but
 * one, fails to load with a fitting message.
 */
#include "SampleReview.h"
#include "EntityTest.h"

using SampleReviewTest = EntityTest;

TEST_F(SampleReviewTest, CutOffAtAnyLengthItFailsToLoadAndSaysSo)
{
    const Bytes whole = saveDrawing(*makeSampleReview());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_THAT(failureOf([&] { loadDrawing(cut); }), testing::HasSubstr(length < 8 ? "not a drawing" : "cut off"))
            << length;
    }
}
