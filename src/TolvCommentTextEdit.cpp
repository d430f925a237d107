/*
 * Marks words of a text with strike lines, underlines, polygons or a caret. The box around each
 * word is a polyline in the data inherited from the markup, so this class adds only the edit type,
 * and itself files only a version and that type. Boxes have to be made with setNumWordCommented
 * before setBBoxAtWord can fill them by index. When drawn, the edit type decides which helper gets
 * the boxes.
 */
#include "TolvCommentTextEdit.h"

#include "AutomationClassIds.h"
#include "CommentDrawing.h"
#include "Filing.h"
#include "TolvCommentMarkupInternal.h"

NIVRIC_DEFINE_COMMENT(TolvCommentTextEdit, TolvCommentMarkup, L"VexalonTextEdit", AutomationClassId::kTextEdit);

class TolvCommentTextEditInternal : public TolvCommentMarkupInternal {
public:
    TolvCommentTextEdit::TolvCommentTextEditType editType = TolvCommentTextEdit::kStrikeOut;
};

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentTextEdit.cpp";
constexpr Adesk::Int16 kVersion = 1;

enum Corner : std::size_t { kLowerLeft, kLowerRight, kUpperRight, kUpperLeft, kCorners };

using Boxes = std::span<const AcGePoint3dArray>;

void drawStrikeLines(AcGiWorldDraw* draw, Boxes boxes)
{
    for (const AcGePoint3dArray& box : boxes) {
        // Joins the middles of the left and right sides: (0,0), (4,0), (4,2), (0,2) give a line
        // from (0,1) to (4,1). A box without exactly four corners is skipped, since the corner
        // indexes would not fit it.
        if (box.size() == kCorners)
            drawSegment(draw, midpoint(box[kLowerLeft], box[kUpperLeft]), midpoint(box[kLowerRight], box[kUpperRight]));
    }
}

void drawUnderlines(AcGiWorldDraw* draw, Boxes boxes)
{
    for (const AcGePoint3dArray& box : boxes) {
        if (box.size() == kCorners)
            drawSegment(draw, box[kLowerLeft], box[kLowerRight]);
    }
}

void drawCaret(AcGiWorldDraw* draw, const AcGePoint3dArray& box)
{
    if (box.size() <= kUpperRight)
        return;
    // The middle of the base, raised by the box's right side: (0,0), (4,0), (4,2) give a peak at
    // (2,2). The upper left corner is not used, so three corners are enough.
    const AcGePoint3d peak =
        box[kLowerLeft] + 0.5 * (box[kLowerRight] - box[kLowerLeft]) + (box[kUpperRight] - box[kLowerRight]);
    drawPolyline(draw, std::array{box[kLowerLeft], peak, box[kLowerRight]});
}

} // namespace

TolvCommentTextEdit::TolvCommentTextEdit()
{
    TolvCommentTextEdit::init();
}

TolvCommentTextEdit::~TolvCommentTextEdit() = default;

void TolvCommentTextEdit::init()
{
    m_textEdit = createData<TolvCommentTextEditInternal>();
}

int TolvCommentTextEdit::numWordCommented() const
{
    return static_cast<int>(numPolylines());
}

void TolvCommentTextEdit::setNumWordCommented(int count)
{
    setItemCount(m_textEdit->polylines, count);
    for (AcGePoint3dArray& box : m_textEdit->polylines)
        setItemCount(box, kCorners);
}

Acad::ErrorStatus TolvCommentTextEdit::getBBoxAtWord(int index, AcGeQuad3d& box)
{
    assertReadEnabled();
    if (!hasIndex(m_textEdit->polylines, index))
        return Acad::eInvalidIndex;
    for (std::size_t corner = 0; corner < kCorners; ++corner)
        box[corner] = m_textEdit->point(corner, index);
    return Acad::eOk;
}

Acad::ErrorStatus TolvCommentTextEdit::setBBoxAtWord(int index, const AcGeQuad3d& box)
{
    assertWriteEnabled();
    if (!hasIndex(m_textEdit->polylines, index))
        return Acad::eInvalidIndex;
    std::ranges::copy(box, m_textEdit->restoredPolyline(kCorners, index).begin());
    return Acad::eOk;
}

TolvCommentTextEdit::TolvCommentTextEditType TolvCommentTextEdit::textEditType() const
{
    return m_textEdit->editType;
}

void TolvCommentTextEdit::setTextEditType(TolvCommentTextEditType type)
{
    m_textEdit->editType = type;
}

bool TolvCommentTextEdit::subWorldDraw(AcGiWorldDraw* draw)
{
    const Boxes boxes = m_textEdit->polylines;
    // Past this check there is at least one box, which boxes.size() - 1 and boxes.back() rely on.
    if (showState() == kHidden || boxes.empty())
        return true;

    switch (textEditType()) {
    case kStrikeOut: drawStrikeLines(draw, boxes); break;
    case kReplace:
    case kInsert:
        // Of three words, two are struck out and the third gets the caret. With a single word,
        // first(0) is empty and only the caret is drawn.
        drawStrikeLines(draw, boxes.first(boxes.size() - 1));
        drawCaret(draw, boxes.back());
        break;
    case kHighlight:
        for (const AcGePoint3dArray& box : boxes)
            drawPolygon(draw, box);
        break;
    case kUnderline: drawUnderlines(draw, boxes); break;
    }
    return true;
}

Acad::ErrorStatus TolvCommentTextEdit::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvCommentMarkup);
    // The version and the type hold no ids, so such a filer gets neither. dwgInFields has to leave
    // at the same point, or reading would fall out of step with writing.
    if (translatesIds(filer))
        return filer->filerStatus();

    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    RETURN_IF_FILING_FAILS(filer->writeInt32(textEditType()));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentTextEdit::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvCommentMarkup);
    if (translatesIds(filer))
        return filer->filerStatus();
    if (!readVersion(filer, kVersion, kVersion))
        return Acad::eUnreadableVersion;

    // Read into a local, so that a failed read leaves the old type in place.
    TolvCommentTextEditType type{};
    RETURN_IF_FILING_FAILS(readEnum(filer, type));
    m_textEdit->editType = type >= kStrikeOut && type <= kUnderline ? type : kHighlight;
    return filer->filerStatus();
}
