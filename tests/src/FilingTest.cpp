/*
 * Checks call by call what comments file and how they read it back. A ListFiler keeps the filed
 * items as a list, can play them back, and can fail at a chosen call. A record grows by class
 * levels: the entity part, then TolvComment, then TolvCommentMarkup for markups, then the class
 * itself if it adds anything. levelsOf finds where each level ends, and the failure tests match
 * that with the source files named by the reports. The gate gFileFilingEnabled is shared, and
 * filing to anything but a file closes it.
 */
#include "Filing.h"
#include "EntityTest.h"

using namespace Acad;
using namespace Adesk;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

class FilingTest : public EntityTest {
protected:
    /// The source file of each report, from the innermost failure outward.
    Strings reportingFiles(ErrorStatus status)
    {
        Strings files;
        for (const std::string& report : takeMessages()) {
            // A report looks like "!src\TolvComment.cpp@12: invalid input". The name starts after
            // the mark, so its length is one less than the position of the @.
            const std::size_t at = report.find('@');
            files.push_back(report.substr(1, at - 1));
            const int line = std::stoi(report.substr(at + 1));
            // Rebuilding the report from its parts checks its whole form and the status text,
            // while the line number may be any.
            EXPECT_EQ(report,
                      "!" + files.back() + "@" + std::to_string(line) + ": " + toUtf8(acadErrorStatusText(status)));
        }
        return files;
    }
};

// The items must be UInt16, since the failure test recognises the calls of a date by that type.
Record dateFields(std::initializer_list<UInt16> fields)
{
    return {fields.begin(), fields.end()};
}

Record entityPart(const AcDbEntity& entity)
{
    ListFiler filer;
    // The qualified name bypasses the overrides, so only the part of AcDbEntity is filed.
    entity.AcDbEntity::dwgOutFields(&filer);
    return filer.items;
}

/// One class level that files something: where its part ends in the record, and where its version stands.
struct Level {
    std::string file;
    // Index in the whole record, not within the level.
    std::size_t version;
    std::size_t end;
};

// Files the comment once for each class level. Each result also holds the levels below it, so
// where one ends the next begins.
std::vector<Level> levelsOf(const TolvComment& comment)
{
    std::vector<Level> levels;
    std::size_t start = entityPart(comment).size();
    // idsFirst moves the version past ids that stand before it: a popup files two style ids first,
    // so its version is at start + 2.
    const auto addLevel = [&](const std::string& name, const ListFiler& upToIt, std::size_t idsFirst = 0) {
        // A class that files nothing of its own gets no level, and so no report is expected from
        // it.
        if (upToIt.items.size() > start)
            levels.push_back({"src\\" + name + ".cpp", start + idsFirst, upToIt.items.size()});
        start = upToIt.items.size();
    };

    ListFiler base;
    comment.TolvComment::dwgOutFields(&base);
    addLevel("TolvComment", base);
    if (const TolvCommentMarkup* markup = TolvCommentMarkup::cast(&comment)) {
        ListFiler filer;
        markup->TolvCommentMarkup::dwgOutFields(&filer);
        addLevel("TolvCommentMarkup", filer);
    }
    addLevel(toUtf8(comment.isA()->name()), ListFiler(recordOf(comment)), TolvCommentPopup::cast(&comment) ? 2 : 0);
    return levels;
}

} // namespace

TEST_F(FilingTest, AMarkupFilesExactlyTheseCalls)
{
    const AcDbObjectId partner = addClosed<TolvCommentNote>();
    AcDbDate date;
    date.setTime({.wYear = 2024,
                  .wMonth = 7,
                  .wDayOfWeek = 4,
                  .wDay = 11,
                  .wHour = 9,
                  .wMinute = 5,
                  .wSecond = 3,
                  .wMilliseconds = 250});
    auto reply = makeReply(L"Ada", L"Re", nullptr);
    TolvComment::TolvCommentReviewDetail review;
    // The status is filed as a signed number, so 0x80000001 appears in the record as INT32_MIN +
    // 1.
    review.status = 0x80000001;
    review.date = date;

    TolvCommentInk ink;
    ink.setLocation({1, 2, 3});
    ink.setFlowDirection({0, 2, 0});
    ink.setNormal({0, 0, -1});
    ink.associateWith(partner, true);
    ink.setShowState(TolvComment::kHidden);
    ink.setPopupState(TolvComment::kPopupOpen);
    ink.setType(TolvComment::kType16);
    ink.setAuthor(L"Kim");
    ink.setText(L"Why?");
    ink.setDate(date);
    ink.appendReply(reply);
    ink.addReviewStatus(review);
    ink.addStroke({{4, 5, 6}, {7, 8, 9}});
    ink.addStroke({});
    ink.setCloudIntensity(1.25);
    ink.setFill(true);

    // A date is filed in the alphabetical order of its field names: day 11, day of week 4, hour 9,
    // milliseconds 250, minute 5, month 7, second 3, year 2024.
    const Record filedDate = dateFields({11, 4, 9, 250, 5, 7, 3, 2024});
    // clang-format off
    const Record expected = entityPart(ink)
        + Record{Int16{1}, AcGePoint3d{1, 2, 3}, AcGeVector3d{0, 2, 0}, AcGeVector3d{0, 0, -1}}
        + Record{true, SoftId{partner}, UInt32{0x0010'02'01}, false}
        + Record{Int32{2}, L"Kim"s, L""s, L"Why?"s} + filedDate
        + Record{L"Ada"s, L"Re"s, L""s} + dateFields({0, 0, 0, 0, 0, 0, 0, 0})
        + Record{UInt32{1}, L""s, Int32{INT32_MIN + 1}} + filedDate
        + Record{Int16{1}, Int32{2}, Int32{2}, AcGePoint3d{4, 5, 6}, AcGePoint3d{7, 8, 9}, Int32{0}, 1.25};
    // clang-format on
    EXPECT_EQ(recordOf(ink), expected);

    // Reading replaces longer lists, as an undo needs it to, and leaves the fill alone.
    TolvCommentInk other(5);
    other.setStroke(1, {{1, 1, 1}});
    for (int i = 0; i < 3; ++i) {
        other.appendReply(reply);
        other.addReviewStatus(0x200);
    }
    ListFiler filer(expected);
    EXPECT_EQ(other.dwgInFields(&filer), eOk);
    EXPECT_EQ(recordOf(other), expected);
    EXPECT_FALSE(other.getFill());
}

TEST_F(FilingTest, AnyOtherFilerClosesTheGateForFileFilers)
{
    for (const std::unique_ptr<TolvComment>& sample : sampleComments()) {
        SCOPED_TRACE(toUtf8(sample->isA()->name()));
        // The undo filer of the previous pass has closed the gate, so it must be opened again for
        // each sample.
        gFileFilingEnabled = true;
        const Record whole = recordOf(*sample);
        EXPECT_EQ(recordOf(*sample, AcDb::kUndoFiler), whole);

        EXPECT_EQ(recordOf(*sample), Record{});
        ListFiler filer(whole);
        EXPECT_EQ(sample->dwgInFields(&filer), eOk);
        // With the gate closed a read succeeds without touching the filer, so the object keeps
        // what it has.
        EXPECT_EQ(filer.calls, 0u);
    }
}

TEST_F(FilingTest, IdTranslationStopsAfterTheBasePartAndThePopupsStyles)
{
    for (const std::unique_ptr<TolvComment>& sample : sampleComments()) {
        SCOPED_TRACE(toUtf8(sample->isA()->name()));
        ListFiler basePart({}, AcDb::kCopyFiler);
        sample->TolvComment::dwgOutFields(&basePart);
        // The parentheses matter: they ask for 2 or 0 copies of a null id, where braces would list
        // the two values as items.
        const Record expected = basePart.items + Record(sample->isPopup() ? 2 : 0, HardId{});
        EXPECT_EQ(recordOf(*sample, AcDb::kIdXlateFiler), expected);

        ListFiler filer(expected, AcDb::kIdXlateFiler);
        EXPECT_EQ(sample->dwgInFields(&filer), eOk);
        EXPECT_EQ(filer.calls, expected.size());
    }
}

TEST_F(FilingTest, AFailureAtAnyCallIsReturnedAndReportedOnceALevel)
{
    for (const std::unique_ptr<TolvComment>& sample : sampleComments()) {
        const Record whole = recordOf(*sample);
        const std::vector<Level> levels = levelsOf(*sample);
        for (std::size_t call = 0; call < whole.size(); ++call) {
            SCOPED_TRACE(toUtf8(sample->isA()->name()) + " at call " + std::to_string(call));
            Strings expected;
            if (std::holds_alternative<UInt16>(whole[call])) // Only dates are filed that way.
                expected.emplace_back(".\\inc\\NivricDbxUtil.h");
            // A failing call is reported by the level it belongs to and by each level above. With
            // levels ending at 12 and 20, call 5 is reported by both and call 15 only by the
            // second.
            for (const Level& level : levels) {
                if (call < level.end)
                    expected.push_back(level.file);
            }

            ListFiler out;
            out.failingCall = call;
            EXPECT_EQ(sample->dwgOutFields(&out), ListFiler::kInjectedFailure);
            EXPECT_EQ(reportingFiles(ListFiler::kInjectedFailure), expected);

            // A version that cannot be read is an unreadable version, which only the levels above report.
            ErrorStatus status = ListFiler::kInjectedFailure;
            if (std::ranges::count(levels, call, &Level::version)) {
                status = ErrorStatus{301};
                // The first entry is the level whose version failed. No date header can stand
                // before it, since a version is not filed as UInt16.
                expected.erase(expected.begin());
            }
            ListFiler in(whole);
            in.failingCall = call;
            EXPECT_EQ(blankLike(*sample)->dwgInFields(&in), status);
            EXPECT_EQ(reportingFiles(status), expected);
        }
    }
}

TEST_F(FilingTest, EachClassReadsItsOwnRangeOfVersions)
{
    for (const std::unique_ptr<TolvComment>& sample : sampleComments()) {
        for (const Level& level : levelsOf(*sample)) {
            const bool isLine = level.file == "src\\TolvCommentLine.cpp";
            // Versions below 1 are read only by the own level of classes that are not markups;
            // TolvComment itself refuses them.
            const bool readsOlder = !TolvCommentMarkup::cast(sample.get()) && level.file != "src\\TolvComment.cpp";
            for (const Int16 version : {-1, 0, 1, 2, 3}) {
                SCOPED_TRACE(level.file + " version " + std::to_string(version));
                const bool readable = version == 1 || (version == 2 && isLine) || (version < 1 && readsOlder);
                ListFiler filer(recordOf(*sample));
                filer.items[level.version] = version;
                EXPECT_EQ(blankLike(*sample)->dwgInFields(&filer), readable ? 0 : 301);
                // After an unreadable version nothing more may be read, so the last call is the
                // version itself, at its index plus one.
                EXPECT_TRUE(readable || filer.calls == level.version + 1) << "it read on";
            }
        }
    }
}

TEST_F(FilingTest, FalseCountsFailWithoutExhaustingMemory)
{
    const Record upToCounts = {Int16{1}, AcGePoint3d{}, AcGeVector3d{}, AcGeVector3d{},
                               false,    SoftId{},      UInt32{},       false};
    const Record noContent = upToCounts + Record{Int32{0}, UInt32{0}, Int16{1}};
    // Counts are filed before their items, and here the items are missing. A huge count has to run
    // into the end of the data instead of reserving memory for it. Negative counts of strokes and
    // points read as none, so reading goes on to the closing 0.0.
    const std::pair<Record, ErrorStatus> cases[] = {
        {upToCounts + Record{Int32{INT32_MAX}}, eEndOfData},
        {upToCounts + Record{Int32{0}, UInt32{UINT32_MAX}}, eEndOfData},
        {noContent + Record{Int32{INT32_MAX}}, eEndOfData},
        {noContent + Record{Int32{1}, Int32{INT32_MAX}}, eEndOfData},
        {noContent + Record{Int32{-1}, 0.0}, eOk},
        {noContent + Record{Int32{1}, Int32{-1}, 0.0}, eOk},
    };
    for (const auto& [record, status] : cases) {
        TolvCommentInk ink;
        EXPECT_EQ(readAfter<AcDbEntity>(ink, record), status);
    }

    // Throws away the reports of the cases above, so that only those of the next read are
    // compared.
    takeMessages();
    TolvCommentInk ink;
    // Unlike a negative count of strokes, a negative count of content records is an error.
    EXPECT_EQ(readAfter<AcDbEntity>(ink, upToCounts + Record{Int32{-1}}), eInvalidInput);
    EXPECT_THAT(reportingFiles(eInvalidInput), ElementsAre("src\\TolvComment.cpp", "src\\TolvCommentMarkup.cpp"));
}

TEST_F(FilingTest, AReportIsDataAndIsCutAtItsBuffer)
{
    reportFailure(L"%s%n", 12, eInvalidInput);
    reportFailure(std::wstring(300, L'x').c_str(), 12, eInvalidInput);
    // The name is not used as a format, so its percent signs come through. The long report stops
    // after 255 characters, the mark and 254 letters, which loses its line number and status.
    EXPECT_THAT(takeMessages(), ElementsAre("!%s%n@12: invalid input", "!" + std::string(254, 'x')));
}
