// Creates comments through the module's exported classes, as any other module would.
#include "SampleReview.h"

#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"
#include "HostError.h"
#include "HostServices.h"
#include "TolvComments.h"

namespace {

// Color indexes. The enumeration is unscoped, so its values convert to the integers that
// setColorIndex and fromIndex take.
enum Color : Adesk::UInt16 {
    kRed = 1,
    kBlue = 5,
    kGrey = 8,
    kOrange = 30,
    kAmber = 40,
    kPaleYellow = 51,
    kGreen = 94,
    kPaleBlue = 141,
    kPurple = 202,
};

AcDbDate onReviewDay(WORD hour, WORD minute, WORD second)
{
    AcDbDate date;
    // In a SYSTEMTIME the weekday comes before the day of the month and counts from Sunday as 0.
    // So 2 means Tuesday and 17 is the day, and the two must be changed together. A fixed day
    // keeps the sample the same from run to run.
    date.setTime({2026, 3, 2, 17, hour, minute, second, 0});
    return date;
}

AcDbDatabase& drawing()
{
    // Everything below adds to the working database, so makeSampleReview has to set it first.
    return *acdbHostApplicationServices()->workingDatabase();
}

/// Appends a new entity to model space. It stays open for write as long as the result lives.
template <typename Entity, typename... Arguments>
AcDbObjectPointer<Entity> add(Color color, Arguments... arguments)
{
    AcDbObjectPointer entity(std::make_unique<Entity>(arguments...));
    // The defaults include a color, so the chosen one is set after them.
    entity->setDatabaseDefaults();
    entity->setColorIndex(color);

    AcDbObjectId id;
    // Model space is closed again on return, while the entity stays open. That lets a caller hold
    // one entity and add another, as addNoteWithPopup does. If the append fails, the exception
    // ends the whole review.
    const AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(drawing().modelSpaceId(), AcDb::kForWrite);
    if (!modelSpace || modelSpace->appendAcDbEntity(id, entity.get()) != Acad::eOk)
        throw HostError("cannot append to model space");
    return entity;
}

void sign(TolvComment& comment, const wchar_t* author, const wchar_t* subject, const wchar_t* text)
{
    comment.setAuthor(author);
    comment.setSubject(subject);
    comment.setText(text);
    comment.setDate(onReviewDay(10, 42, 15));
}

AcDbObjectId addTextStyle(const wchar_t* name, double size)
{
    AcDbObjectId id;
    const AcDbObjectPointer style(std::make_unique<AcDbTextStyleTableRecord>(name, size));
    // The table is held by a temporary and closed at the end of this statement, so the next style
    // can open it for write again.
    AcDbObjectPointer<AcDbSymbolTable>(drawing().textStyleTableId(), AcDb::kForWrite)->add(id, style.get());
    return id;
}

void addLabel(const AcGePoint3d& topLeft, double size, const wchar_t* text)
{
    const auto label = add<AcDbMText>(kGrey);
    label->setLocation(topLeft);
    label->setTextHeight(size);
    label->setContents(text);
}

void addNoteWithPopup()
{
    auto note = add<TolvCommentNote>(kOrange, AcGePoint3d{61, 53}, 3.0, 4.5);
    sign(*note, L"Kim Osei", L"Daylight", L"The meeting room has no window on this side. Can we glaze the east wall?");

    TolvComment::TolvCommentContent reply;
    // The literals are copied with acutNewString because these members take allocated strings.
    reply.author = acutNewString(L"Zoë Brandt");
    reply.text = acutNewString(L"Yes, above 1.2 m. I will ask the engineer.");
    reply.date = onReviewDay(13, 25, 40);
    note->appendReply(reply);

    // The order of this list is the order in which the statuses are added: rejected at 11:30, then
    // accepted at 15:30. The reply at 13:25 falls between them.
    for (const unsigned int status : {TolvComment::kReviewRejected, TolvComment::kReviewAccepted}) {
        TolvComment::TolvCommentReviewDetail review;
        review.author = acutNewString(L"Zoë Brandt");
        review.status = status;
        review.date = onReviewDay(status == TolvComment::kReviewRejected ? 11 : 15, 30, 0);
        note->addReviewStatus(review);
    }

    auto popup = add<TolvCommentPopup>(kAmber);
    popup->setLocation({78, 68});
    popup->setWidth(38);
    popup->setHeight(10);
    popup->setTitleHeight(4.2);
    popup->setBackgroundColor(AcCmEntityColor::fromIndex(kPaleYellow));
    popup->setConnectorStyle(TolvCommentPopup::kOutlinedConnector);

    // A persistent association opens the other side, so each is made while that side is closed.
    const AcDbObjectId popupId = popup->objectId();
    // The ids are read while both entities are open, because the pointers cannot be used for this
    // once closed.
    const AcDbObjectId noteId = note->objectId();
    popup.close();
    note->associateWith(popupId, true);
    // Comes after the association, which gives the note its popup.
    note->openPopup();
    note.close();
    AcDbObjectPointer<TolvCommentPopup>(popupId, AcDb::kForWrite)->associateWith(noteId, true);
}

void addSurveySketch()
{
    const auto walls = add<TolvCommentInk>(kGrey);
    sign(*walls, L"Ravi Menon", L"Site sketch", L"The walls as I found them.");
    // The outline starts and ends on the lower wall at x = 57 and x = 61, which leaves an opening
    // of 4 units between them.
    walls->addStroke({{57, 28}, {10, 28}, {10, 62}, {70, 62}, {70, 28}, {61, 28}});
    // The inner wall is drawn in two strokes, with a gap from y = 42 to y = 47 for the door that
    // addShapes marks.
    walls->addStroke({{38, 28}, {38, 42}});
    walls->addStroke({{38, 47}, {38, 62}});
    walls->addStroke({{52, 28}, {52, 43}, {70, 43}});

    addLabel({10, 77}, 2.4, L"LEVEL 2 FIT-OUT");
    addLabel({13, 59}, 1.6, L"OFFICE");
    addLabel({42, 59}, 1.6, L"MEETING");
    addLabel({58, 37}, 1.6, L"STORE");

    const auto tick = add<TolvCommentInk>(kGreen);
    sign(*tick, L"Kim Osei", L"Office", L"Size agreed.");
    tick->addStroke({{22, 58.2}, {22.6, 57.6}, {23.1, 56.7}, {23.7, 58}, {24.6, 59.3}, {25.9, 60.4}});
    tick->setChecked(true);
}

void addShapes()
{
    const auto door = add<TolvCommentOval>(kRed);
    sign(*door, L"Kim Osei", L"Door", L"This opening needs a fire door.");
    // The oval is centered on the door gap: 34.5 + 7 / 2 = 38 is the inner wall, and 40 + 9 / 2 =
    // 44.5 is the middle of the gap. If the wall moves, this and the escape route must move too.
    door->setLocation({34.5, 40});
    door->setWidth(7);
    door->setHeight(9);
    door->setCloudIntensity(1.5);

    const auto store = add<TolvCommentSquare>(kRed);
    sign(*store, L"Kim Osei", L"Store", L"Added since the last revision.");
    store->setLocation({55.5, 33});
    store->setWidth(11);
    store->setHeight(6.5);
    store->setCloudIntensity(2.0);

    const auto desks = add<TolvCommentPolygon>(kPurple);
    sign(*desks, L"Zoë Brandt", L"Desks", L"The layout of this area is still open.");
    // Only the first corner names its type, and the list takes its element type from it. The six
    // corners form an L, and the first is not repeated.
    for (const AcGePoint3d& corner : {AcGePoint3d{14, 32}, {29, 32}, {29, 38}, {20, 38}, {20, 47}, {14, 47}})
        desks->addVertex(corner);
    desks->setCloudIntensity(2.0);

    const auto column = add<TolvCommentOval>(kBlue);
    sign(*column, L"Ravi Menon", L"Column", L"A column stands here.");
    column->setLocation({49, 50});
    column->setWidth(3);
    column->setHeight(3);
    column->setFill(true);
    column->setFillColor(AcCmEntityColor::fromIndex(kPaleBlue));

    const auto route = add<TolvCommentPolyline>(kGreen);
    sign(*route, L"Zoë Brandt", L"Escape route", L"Keep this way clear.");
    // The route crosses the inner wall at y = 44.5, through the middle of the door.
    for (const AcGePoint3d& point : {AcGePoint3d{15, 52}, {28, 52}, {28, 44.5}, {46, 44.5}, {46, 31}})
        route->addVertex(point);
}

void addDimension(const AcGePoint3d& start, const AcGePoint3d& end, double lead, const wchar_t* text,
                  TolvCommentLine::CaptionProperty caption, const AcGePoint2d& offsets = {})
{
    const auto line = add<TolvCommentLine>(kBlue, start, end);
    sign(*line, L"Ravi Menon", L"Measured", text);
    line->setLead(lead);
    line->setLag(1);
    line->setOffset(0.6);
    line->setStartArrowStyle(TolvComment::kOpenArrow);
    line->setEndArrowStyle(TolvComment::kOpenArrow);
    line->setCaptionProperty(caption);
    line->setTextOffsets(offsets);
    line->setTextHeight(1.3);
    line->setTextToLineGap(0.5);
}

/// Writes one line of the drawing's notes, and marks `words` in it.
void addEditedNote(double top, std::wstring_view line, std::initializer_list<std::wstring_view> words,
                   TolvCommentTextEdit::TolvCommentTextEditType type, const wchar_t* remark)
{
    constexpr double kLeft = 10.0;
    constexpr double kSize = 1.4;
    addLabel({kLeft, top}, kSize, std::wstring(line).c_str());

    const auto edit = add<TolvCommentTextEdit>(kRed);
    sign(*edit, L"Kim Osei", L"Notes", remark);
    edit->setTextEditType(type);
    // The number of words is set before the boxes, whose indexes run from 0 to one less than it.
    edit->setNumWordCommented(static_cast<int>(words.size()));
    for (int index = 0; const std::wstring_view word : words) {
        // The width of the text before the word gives its left edge. In the first note "old"
        // follows 12 characters, so its box starts 12 character widths after the margin. Only the
        // first occurrence is found, and a word that is not in the line would get a box behind the
        // line's end. Two spaces serve as a word to mark a gap.
        const double left = kLeft + FixedPitchFont::widthOf(line.substr(0, line.find(word)), kSize);
        const double right = left + FixedPitchFont::widthOf(word, kSize);
        // The box is 1.75 high, so for a line at 19 it reaches down to 17.25 and stays clear of
        // the next line at 16.
        const double bottom = top - 1.25 * kSize;
        edit->setBBoxAtWord(index++, {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}});
    }
}

void addCallout()
{
    const auto box = add<TolvCommentTextBox>(kPaleBlue);
    sign(*box, L"Zoë Brandt", L"Store", L"The store holds paper records. Give it a one-hour fire rating.");
    box->setLocation({84, 44});
    box->setWidth(32);
    box->setHeight(6);
    box->setTextStyle(addTextStyle(L"Remarks", 1.4));
    box->setBorderColor(AcCmEntityColor::fromIndex(kBlue));
    box->setCallout(true);
    // The connector starts on the right wall of the store, at x = 70, and leads toward the box.
    box->setCalloutConnector({70, 35}, {78, 41});
}

void addStamp()
{
    const auto stamp = add<TolvCommentStamp>(kRed, AcGePoint3d{}, 24.3, 6.9);
    sign(*stamp, L"Kim Osei", L"Outcome", L"Send it back once the door is settled.");
    stamp->setTextStyle(addTextStyle(L"Stamps", 2.7));
    // The doubled backslash leaves \P in the text, which is the paragraph break of multiline text.
    stamp->setFaceText(L" REVISE AND\\P RESUBMIT");
    // The stamp is turned by about 8 degrees while it still lies at the origin, and moved
    // afterwards. In the other order the rotation would swing it around the origin, away from its
    // place.
    stamp->transformBy(AcGeMatrix3d::rotation(0.14, AcGe::kZAxis));
    stamp->transformBy(AcGeMatrix3d::translation({88, 16}));
}

} // namespace

std::unique_ptr<AcDbDatabase> makeSampleReview()
{
    auto database = std::make_unique<AcDbDatabase>();
    // Declared after the database, so if a step throws, the working database is restored before
    // the new one is destroyed.
    const auto working = acdbHostApplicationServices()->workOn(database.get());

    addNoteWithPopup();
    addSurveySketch();
    addShapes();
    addDimension({10, 62}, {38, 62}, 3.5, L"8.40 m", TolvCommentLine::kInlineCaption);
    addDimension({38, 62}, {70, 62}, 3.5, L"9.60 m\nto be confirmed", TolvCommentLine::kTopCaption);
    // The lead has the opposite sign, which puts this dimension on the other side of its wall from
    // the two above. The opening is only 4 units wide, so the caption is moved aside.
    addDimension({57, 28}, {61, 28}, -2.5, L"1.20 m", TolvCommentLine::kTopCaption, {7, -3.5});
    addEditedNote(19, L"1. Keep the old carpet tiles.", {L"old"}, TolvCommentTextEdit::kStrikeOut, L"They are new.");
    addEditedNote(16, L"2. Partitions are in timber  throughout.", {L"timber", L"  "}, TolvCommentTextEdit::kReplace,
                  L"steel");
    addEditedNote(13, L"3. Doors to have  closers.", {L"  "}, TolvCommentTextEdit::kInsert, L"overhead");
    addEditedNote(10, L"4. Ceiling height is 2.70 m.", {L"2.70 m"}, TolvCommentTextEdit::kHighlight, L"Check on site.");
    addEditedNote(7, L"5. Do not scale from this drawing.", {L"Do not scale"}, TolvCommentTextEdit::kUnderline,
                  L"Important.");
    addCallout();
    addStamp();
    return database;
}
