/*
 * Draws the comment's text in a bordered box, with an optional fill and a callout line that ends
 * in an arrow head. The comment's text is the source: updateBBox copies it into the box's own text
 * object before a drawing and grows the box to fit. The border, the text and the entity each have
 * a colour of their own. The callout is a switch plus two points, and both must be present for it
 * to be drawn or filed.
 */
#include "TolvCommentTextBox.h"

#include "AutomationClassIds.h"
#include "CommentDrawing.h"
#include "FramedText.h"

#include <optional>

class TolvCommentTextBoxInternal : public TolvCommentInternal {
public:
    // The line runs from the tip, where the arrow head is, over the bend to the box.
    struct Connector {
        AcGePoint3d tip;
        AcGePoint3d bend;
    };

    // The switch and the points are set by separate calls, in either order, so neither alone is
    // enough. Code that reads the points asks this first.
    bool hasCallout() const { return callout && connector; }

    FramedText box;
    AcCmEntityColor borderColor{255, 255, 255};
    bool fill = true;
    bool callout = false;
    std::optional<Connector> connector;
};

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentTextBox.cpp";
constexpr Adesk::Int16 kVersion = 1;

void drawCallout(AcGiWorldDraw* draw, const TolvCommentTextBoxInternal& data, const BoxCorners& corners)
{
    // The caller must have checked hasCallout(), since dereferencing an empty optional is
    // undefined.
    const auto& [tip, bend] = *data.connector;
    // Corners 0 and 1 are the top left and the bottom left: from (0, 10) and (0, 0) this gives (0,
    // 5). The line joins the left edge wherever the tip lies.
    const AcGePoint3d middleOfLeftEdge = corners[0] + 0.5 * (corners[1] - corners[0]);

    // Set for this function's own scope, so that the fill that follows is not drawn in the
    // border's colour.
    const ScopedColor color(draw, data.borderColor);
    drawPolyline(draw, std::array{tip, bend, middleOfLeftEdge});
    drawArrowHead(draw, tip, directionOf(tip, bend), data.normal);
}

void drawBorder(AcGiWorldDraw* draw, const TolvCommentTextBoxInternal& data, const BoxCorners& corners)
{
    const ScopedColor color(draw, data.borderColor);
    drawPolygon(draw, corners);
}

} // namespace

NIVRIC_DEFINE_COMMENT(TolvCommentTextBox, TolvComment, L"VexalonCommentTextBox", AutomationClassId::kTextBox);
NIVRIC_DEFINE_TEXT_OWNER(TolvCommentTextBox, m_textBox->box.text.get());

TolvCommentTextBox::TolvCommentTextBox()
{
    TolvCommentTextBox::init();
}

TolvCommentTextBox::~TolvCommentTextBox() = default;

void TolvCommentTextBox::init()
{
    // Replaces the whole record, which frees the old one. m_comment has to be pointed at the new
    // one straight after, because the base class works through it.
    m_textBox = std::make_unique<TolvCommentTextBoxInternal>();
    m_comment = m_textBox.get();
}

void TolvCommentTextBox::getBorderColor(AcCmEntityColor& color) const
{
    assertReadEnabled();
    color = m_textBox->borderColor;
}

void TolvCommentTextBox::setBorderColor(const AcCmEntityColor& color)
{
    assertWriteEnabled();
    m_textBox->borderColor = color;
}

bool TolvCommentTextBox::getFill() const
{
    assertReadEnabled();
    return m_textBox->fill;
}

void TolvCommentTextBox::setFill(bool fill)
{
    assertWriteEnabled();
    m_textBox->fill = fill;
}

double TolvCommentTextBox::getWidth() const
{
    assertReadEnabled();
    return m_textBox->box.width;
}

void TolvCommentTextBox::setWidth(double width)
{
    assertWriteEnabled();
    // Not a fixed size: growToText may enlarge the box at the next drawing if the text needs more
    // room.
    m_textBox->box.width = width;
}

double TolvCommentTextBox::getHeight() const
{
    assertReadEnabled();
    return m_textBox->box.height;
}

void TolvCommentTextBox::setHeight(double height)
{
    assertWriteEnabled();
    m_textBox->box.height = height;
}

bool TolvCommentTextBox::getCallout() const
{
    assertReadEnabled();
    return m_textBox->callout;
}

void TolvCommentTextBox::setCallout(bool callout)
{
    assertWriteEnabled();
    // Turning the callout off keeps its points, so turning it on again brings back the same line
    // for as long as the object is in memory.
    m_textBox->callout = callout;
}

void TolvCommentTextBox::getCalloutConnector(AcGePoint3d& tip, AcGePoint3d& bend) const
{
    assertReadEnabled();
    // Without points the arguments are left alone, so a caller should initialize them.
    if (m_textBox->connector) {
        tip = m_textBox->connector->tip;
        bend = m_textBox->connector->bend;
    }
}

void TolvCommentTextBox::setCalloutConnector(const AcGePoint3d& tip, const AcGePoint3d& bend)
{
    assertWriteEnabled();
    // Does not turn the callout on. That takes setCallout(true).
    m_textBox->connector = {tip, bend};
}

Acad::ErrorStatus TolvCommentTextBox::getTextColor(AcCmColor& color) const
{
    assertReadEnabled();
    color = m_textBox->box.text->color();
    return Acad::eOk;
}

Acad::ErrorStatus TolvCommentTextBox::setTextColor(const AcCmColor& color)
{
    assertWriteEnabled();
    // Reaches just the owned text. The border has setBorderColor, and the entity's colour is set
    // by setColor.
    return m_textBox->box.text->setColor(color, true);
}

Acad::ErrorStatus TolvCommentTextBox::setTextStyle(const AcDbObjectId& id)
{
    assertWriteEnabled();
    return m_textBox->box.setStyle(id, *m_textBox);
}

Acad::ErrorStatus TolvCommentTextBox::getTextStyle(AcDbObjectId& id) const
{
    assertReadEnabled();
    id = m_textBox->box.styleId;
    return Acad::eOk;
}

void TolvCommentTextBox::getBoundingRect(AcGePoint3dArray& corners) const
{
    const BoxCorners box = m_textBox->box.corners(*m_textBox);
    corners.assign(box.begin(), box.end());
}

// The owned text follows at the next drawing.
Acad::ErrorStatus TolvCommentTextBox::setText(const wchar_t* text)
{
    return TolvComment::setText(text);
}

Acad::ErrorStatus TolvCommentTextBox::setColor(const AcCmColor& color, Adesk::Boolean doSubents)
{
    // Goes straight to AcDbEntity and leaves the owned text alone, so the text keeps the colour
    // given by setTextColor.
    return AcDbEntity::setColor(color, doSubents);
}

Acad::ErrorStatus TolvCommentTextBox::setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents)
{
    return AcDbEntity::setColorIndex(index, doSubents);
}

// No write check: this runs while the box is drawn, and so open for read.
void TolvCommentTextBox::updateBBox()
{
    const wchar_t* text = nullptr;
    getText(text);
    // The pointer stays null if there is no text to hand out, and an empty string then clears what
    // the last drawing left.
    m_textBox->box.text->setContents(text ? text : L"");
    m_textBox->box.growToText(*m_textBox);
}

bool TolvCommentTextBox::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;

    // Has to run before the corners are computed, as it can change the width and height that they
    // depend on.
    updateBBox();
    const BoxCorners corners = m_textBox->box.corners(*m_textBox);
    // A drag redraws often, so the callout, the fill and the text are left out and the border
    // alone shows the place.
    if (draw->isDragging()) {
        drawBorder(draw, *m_textBox, corners);
        return true;
    }

    // The order decides what covers what: the fill goes over the callout, the border over the
    // fill, and the text over everything.
    if (m_textBox->hasCallout())
        drawCallout(draw, *m_textBox, corners);
    if (m_textBox->fill)
        fillPolygon(draw, corners);
    drawBorder(draw, *m_textBox, corners);
    m_textBox->box.drawText(draw, *m_textBox);
    return true;
}

Acad::ErrorStatus TolvCommentTextBox::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvComment);
    // For a filer that translates ids, nothing follows the base class's data. dwgInFields stops at
    // the same place.
    if (translatesIds(filer))
        return filer->filerStatus();

    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    RETURN_IF_FILING_FAILS(filer->writeHardPointerId(m_textBox->box.styleId));
    // The colour is filed as one 32-bit number, which dwgInFields hands back to setColor.
    RETURN_IF_FILING_FAILS(filer->writeUInt32(m_textBox->borderColor.trueColor()));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_textBox->fill));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_textBox->box.width));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_textBox->box.height));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_textBox->hasCallout())); // A reader expects two points after true.
    // The same test as for the flag just written, so that points follow exactly when it is true. A
    // callout switched on without points is therefore filed as off.
    if (m_textBox->hasCallout()) {
        RETURN_IF_FILING_FAILS(filer->writePoint3d(m_textBox->connector->tip));
        RETURN_IF_FILING_FAILS(filer->writePoint3d(m_textBox->connector->bend));
    }
    RETURN_IF_FILING_FAILS(m_textBox->box.text->dwgOutFields(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentTextBox::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvComment);
    if (translatesIds(filer))
        return filer->filerStatus();
    // Older versions are read with the same layout as the current one, so a change to the fields
    // has to branch on the version.
    if (!readVersion(filer, kAnyOlderVersion, kVersion))
        return Acad::eUnreadableVersion;

    // Read into a local, since the colour object is set through setColor and has no number to read
    // into directly.
    Adesk::UInt32 borderColor = 0;
    RETURN_IF_FILING_FAILS(filer->readHardPointerId(&m_textBox->box.styleId));
    RETURN_IF_FILING_FAILS(filer->readUInt32(&borderColor));
    RETURN_IF_FILING_FAILS(filer->readBool(&m_textBox->fill));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_textBox->box.width));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_textBox->box.height));
    RETURN_IF_FILING_FAILS(filer->readBool(&m_textBox->callout));
    // Both points are read before either is stored. If a read fails, the switch is already on but
    // the connector is as before, and hasCallout() still guards against missing points.
    if (m_textBox->callout) {
        AcGePoint3d tip;
        AcGePoint3d bend;
        RETURN_IF_FILING_FAILS(filer->readPoint3d(&tip));
        RETURN_IF_FILING_FAILS(filer->readPoint3d(&bend));
        setCalloutConnector(tip, bend);
    }
    m_textBox->borderColor.setColor(borderColor);
    // Read last, just as it is written last. The comment's own text replaces its contents at the
    // next drawing, while its other properties, such as the colour, come from here.
    RETURN_IF_FILING_FAILS(m_textBox->box.text->dwgInFields(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentTextBox::subTransformBy(const AcGeMatrix3d& matrix)
{
    return m_textBox->box.transformBy(matrix, *m_textBox);
}

Acad::ErrorStatus TolvCommentTextBox::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    addPoints(extents, m_textBox->box.corners(*m_textBox));
    return Acad::eOk;
}
