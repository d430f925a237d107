/*
 * Lays out and draws a popup. subWorldDraw first has recalcLayout fill the title, date and content
 * texts from what the getters supply, and then draws the content box, the title bar, the connector
 * and last the texts. Corners come from the shared record, and connectorPoints serves both drawing
 * and extents, so that the two agree. Layout has to come first, since the text sizes can be 0.0
 * until it has run.
 */
#include "TolvCommentPopup.h"

#include "AssociatedObject.h"
#include "CommentDrawing.h"
#include "FramedText.h"
#include "TolvCommentPopupInternal.h"
#include "Unicode.h"

namespace {

constexpr std::wstring_view kNewParagraph = L"\\P";
constexpr std::wstring_view kEllipsis = L"...";
constexpr std::wstring_view kReplyMarker = L"\\P>>>";

/// `value` truncated to a count of 0 to `most`. Sizes come from drawings, so it may be negative or not a number.
std::size_t countUpTo(double value, std::size_t most)
{
    // The limit is applied before the cast, as casting a double too large for size_t is undefined.
    // With `most` at 5, 7.9 gives 5 and -2.0 gives 0, as does a NaN, which fails the comparison.
    return value > 0.0 ? static_cast<std::size_t>(std::min(value, static_cast<double>(most))) : 0;
}

/// A height of whole lines, divided by the height of one, can round to just below their number.
std::size_t wholeLines(double lines, std::size_t most)
{
    // 0.3 / 0.1 comes out as 2.9999999999999996, which would truncate to 2. With the small
    // addition it counts as 3.
    return countUpTo(lines + 1e-9, most);
}

void defaultTextSize(double& size, double titleHeight)
{
    // 0.0 means not set yet. A title height of 9 gives a size of 3, which the next call leaves
    // alone.
    if (size == 0.0)
        size = titleHeight / 3.0;
}

/// Changes the sizes of the three texts, but not their places.
void resizeTexts(TolvCommentPopupInternal& popup, double factor)
{
    // Height and width change by the same factor, so that lines keep wrapping at the same places.
    for (AcDbMText* text : {popup.contentText.get(), popup.titleText.get(), popup.dateText.get()}) {
        text->setTextHeight(text->textHeight() * factor);
        text->setWidth(text->width() * factor);
    }
}

struct TitleLine {
    std::wstring text;
    bool leavesRoomForDate;
};

/// Measures `line` in `ruler`, and cuts it in proportion if it is wider than `width`.
TitleLine fitTitleLine(AcDbMText& ruler, std::wstring line, double width)
{
    ruler.setContents(line.c_str());
    const double measured = ruler.actualWidth();
    // Assumes characters of even width: a line of 40 that measures 120 in a width of 90 keeps 30.
    // The count is in UTF-16 units, which utf16Prefix turns into a size of the string.
    if (measured > width) {
        const std::size_t length = utf16Length(line);
        line.resize(utf16Prefix(line, countUpTo(width / measured * static_cast<double>(length), length)).size());
    }
    // Judged by the uncut line: at a width of 90, one that measures 45 leaves room and one of 46
    // does not.
    return {std::move(line), !(measured > 0.5 * width)};
}

/// Sets the title's contents, and tells whether the date fits beside them. An author alone is not shown.
bool composeTitle(AcDbMText& title, const wchar_t* author, const wchar_t* subject, double width)
{
    std::wstring contents;
    bool roomForDate = true;
    if (author) {
        // The title itself serves as the ruler, so its contents are overwritten here and have to
        // be set again at the end.
        const TitleLine first = fitTitleLine(title, author, width);
        roomForDate = first.leavesRoomForDate;
        if (subject) {
            const TitleLine second = fitTitleLine(title, subject, width);
            roomForDate = roomForDate && second.leavesRoomForDate;
            contents.append(first.text).append(kNewParagraph).append(second.text);
        }
    }
    title.setContents(contents.c_str());
    return roomForDate;
}

std::wstring formatDate(const AcDbDate& date)
{
    constexpr std::size_t kLongestDate = 24;

    std::array<wchar_t, 48> text{}; // Room for six fields of any value.
    std::swprintf(text.data(), text.size(), L"%d/%d/%d\\P%d:%d:%d", date.month(), date.day(), date.year(), date.hour(),
                  date.minute(), date.second());
    // Ends the text after 24 characters at the latest. 3/7/2024\P9:5:0 takes 15, as the fields are
    // not padded with zeros.
    text[kLongestDate] = L'\0';
    return text.data();
}

/// Cuts `text`, which `laidOut` holds, at a blank so that about as many lines are left as fit in `room`.
void cutToFit(std::wstring& text, const AcDbMText& laidOut, double room)
{
    const double height = laidOut.actualHeight();
    const double lineHeight = laidOut.descent() + laidOut.ascent();
    // The negated comparison also stops at a NaN height, and the product at a line height of zero,
    // by which the next step divides.
    if (!(height > room) || lineHeight * height == 0.0)
        return;
    const std::size_t lines = wholeLines(height / lineHeight, INT32_MAX);
    // Happens if one line is taller than the whole text. The length is divided by this count
    // below.
    if (lines == 0)
        return;

    const std::size_t visibleLines = wholeLines(room / lineHeight, lines);
    // Takes the average length of a line times the lines that fit. For 205 characters in 10 lines
    // with room for 4, that is 205 / 10 * 4 = 80 in whole numbers, and the search goes back from
    // there to a blank, so that no word is split.
    const std::size_t blank = text.rfind(L' ', utf16Prefix(text, utf16Length(text) / lines * visibleLines).size());
    // Without a blank nothing is kept, and a text of more than three characters becomes a bare
    // ellipsis.
    const std::size_t kept = blank == text.npos ? 0 : blank;
    const bool worthAnEllipsis = utf16Length(text.substr(kept)) > kEllipsis.size();
    text.resize(kept);
    if (worthAnEllipsis)
        text += kEllipsis;
}

/// The two ends of the window's edge that faces a parent, which sees the window's middle under `angle`.
std::pair<AcGePoint3d, AcGePoint3d> facingEdge(const BoxCorners& window, double angle)
{
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = window;
    // At an angle near 0 the window is to the right of the parent and turns its left edge to it.
    // At half pi it is above and turns its bottom edge, at pi the right one, and otherwise the top
    // one. The first point of the pair is the corner next to which connectorPoints puts the bend.
    if (angle <= kPi * 0.25 || angle >= kPi * 7.0 * 0.25)
        return {topLeft, bottomLeft};
    if (angle <= kPi * 3.0 * 0.25)
        return {bottomLeft, bottomRight};
    if (angle <= kPi * 5.0 * 0.25)
        return {topRight, bottomRight};
    return {topLeft, topRight};
}

/// Empty if the entity cannot be opened or has none.
AcDbExtents extentsOf(AcDbObjectId id)
{
    AcDbExtents extents;
    if (const AssociatedObject<AcDbEntity> entity(id, AcDb::kForRead); entity)
        entity->getGeomExtents(extents);
    return extents;
}

} // namespace

void TolvCommentPopup::recalcLayout()
{
    // The texts are measured in the popup's own units, so that not even rounding cuts them elsewhere at another scale.
    const double scale = m_popup->scale();
    // The format steps set the text heights and the content's width afresh in unscaled units, and
    // the last call brings them to the drawing's scale: a text size of 3 at scale 2 ends as 6.
    resizeTexts(*m_popup, 1.0 / scale);
    formatHeader();
    formatContent();
    resizeTexts(*m_popup, scale);
}

void TolvCommentPopup::formatHeader()
{
    TolvCommentPopupInternal& popup = *m_popup;
    defaultTextSize(popup.textSize, popup.titleHeight);
    defaultTextSize(popup.titleTextSize, popup.titleHeight);
    // The sizes must be in place before composeTitle measures with this text.
    popup.titleText->setTextHeight(popup.titleTextSize);
    popup.dateText->setTextHeight(popup.textSize);

    popup.dateText->setAttachment(AcDbMText::kTopRight);
    // Anchored at its top right corner, half a title text size in from the right: with a width of
    // 100 and a size of 4, at 98.
    placeText(*popup.dateText, popup.location + (popup.width - 0.5 * popup.titleTextSize) * popup.flowDirection, popup);
    popup.titleText->setAttachment(AcDbMText::kTopLeft);
    placeText(*popup.titleText, popup.location, popup);

    const wchar_t* author = nullptr;
    const wchar_t* subject = nullptr;
    getAuthor(author);
    getSubject(subject);
    if (!composeTitle(*popup.titleText, author, subject, popup.width)) {
        // The text object outlives a drawing, so an earlier date has to be cleared.
        popup.dateText->setContents(L"");
        return;
    }

    AcDbDate date;
    getDate(date);
    if (date != AcDbDate(AcDbDate::kInitZero))
        popup.dateText->setContents(formatDate(date).c_str());
}

void TolvCommentPopup::formatContent()
{
    TolvCommentPopupInternal& popup = *m_popup;
    const wchar_t* text = nullptr;
    getText(text);
    std::wstring contents = text ? text : L"";

    const double margin = popup.textSize / 3.0;
    AcDbMText& content = *popup.contentText;
    content.setTextHeight(popup.textSize);
    placeText(content, popup.location + margin * popup.flowDirection - (margin + popup.titleHeight) * popup.yAxis(),
              popup);
    // One margin at either side: a text size of 3 makes it 1, and a width of 60 leaves 58.
    content.setWidth(popup.width - margin * 2.0);
    content.setContents(contents.c_str());

    // Needs the full text to be set already, because the cut is worked out from its laid out
    // height. The marker is added afterwards, so that it cannot be cut off.
    cutToFit(contents, content, popup.height - popup.textSize);
    if (replyCount() > 0)
        contents += kReplyMarker;
    content.setContents(contents.c_str());
}

Acad::ErrorStatus TolvCommentPopup::getPopupGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    addPoints(extents, m_popup->window());
    return Acad::eOk;
}

Acad::ErrorStatus TolvCommentPopup::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = getPopupGeomExtents(extents);
    if (m_popup->connectorStyle != kInvisibleConnector) {
        AcGePoint3dArray connector;
        connectorPoints(connector);
        addPoints(extents, connector);
    }
    return status;
}

void TolvCommentPopup::connectorPoints(AcGePoint3dArray& points) const
{
    const AcDbExtents parent = extentsOf(m_popup->associatedId);
    const AcGePoint3d target = midpoint(parent.minPoint(), parent.maxPoint());
    // Without a parent to point to, the array stays as it was, which callers take as no connector.
    if (parent.isEmpty() || !target.isFinite())
        return;

    const BoxCorners window = m_popup->window();
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = window;
    // The middle of the parent lies under the window, so there is no edge to start from.
    if (bottomLeft.x <= target.x && target.x <= topRight.x && bottomLeft.y <= target.y && target.y <= topRight.y)
        return;

    const AcGeVector3d xAxis = m_popup->flowDirection;
    // The reference vector, x cross y, makes the angle run from the x axis towards the y axis,
    // over a full turn.
    const double angle = xAxis.angleTo(midpoint(bottomLeft, topRight) - target, xAxis.crossProduct(m_popup->yAxis()));
    const auto [first, second] = facingEdge(window, angle);
    const double inset = 0.5 * m_popup->titleHeight * m_popup->scale();
    // Half a title height along the edge and as much towards the parent. With an inset of 4, a
    // first corner at (0, 0), the second at (0, -20) and the target at (-30, 0), the bend is at
    // (-4, -4).
    const AcGePoint3d bend = first + inset * (directionOf(first, second) + directionOf(first, target));
    points = {target, first, second, bend};
}

void TolvCommentPopup::createTextBox(AcGiWorldDraw* draw)
{
    const BoxCorners box = m_popup->contentBox();
    // Filled before the outline is drawn, so that the frame stays visible on top.
    if (!draw->isDragging() && m_popup->backgroundOpaque)
        fillPolygon(draw, box, m_popup->backgroundColor);
    drawPolygon(draw, box);
}

void TolvCommentPopup::createCaption(AcGiWorldDraw* draw)
{
    if (draw->isDragging())
        drawPolygon(draw, m_popup->titleBar());
    else
        fillPolygon(draw, m_popup->titleBar());
}

void TolvCommentPopup::createConnector(AcGiWorldDraw* draw)
{
    AcGePoint3dArray wedge;
    connectorPoints(wedge);
    if (wedge.empty() || m_popup->connectorStyle == kInvisibleConnector)
        return;

    // While dragging, a solid connector is drawn as an outline, like a style that is not known.
    if (m_popup->connectorStyle == kSolidConnector && !draw->isDragging()) {
        const ScopedFill fill(draw, draw->subEntityTraits().fillType());
        drawPolygon(draw, wedge);
    } else {
        drawPolygon(draw, wedge);
    }
}

bool TolvCommentPopup::subWorldDraw(AcGiWorldDraw* draw)
{
    recalcLayout();
    // Tested after the layout, so the texts are up to date even if nothing is drawn. Returning
    // true tells AutoCAD that no drawing per viewport is needed.
    if (showState() == kHidden || popupState() == kPopupClosed)
        return true;

    createTextBox(draw);
    createCaption(draw);
    createConnector(draw);
    if (draw->isDragging())
        return true;

    draw->geometry().draw(m_popup->contentText.get());
    draw->geometry().draw(m_popup->titleText.get());
    draw->geometry().draw(m_popup->dateText.get());
    return true;
}
