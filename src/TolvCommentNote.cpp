/*
 * Turns a position and an icon size into the outline of a balloon and draws it filled. set()
 * stores the values and builds the outline into the first polyline, from where the inherited code
 * files, transforms and measures it like any other markup. Drawing uses the stored outline and
 * does not compute it again.
 */
#include "TolvCommentNote.h"

#include "AutomationClassIds.h"
#include "CommentDrawing.h"
#include "TolvCommentMarkupInternal.h"

// Drawings store the DXF name, so it stays out of line with the other classes'.
NIVRIC_DEFINE_COMMENT(TolvCommentNote, TolvCommentMarkup, L"TolvCommentNote", AutomationClassId::kNote);

class TolvCommentNoteInternal : public TolvCommentMarkupInternal {
public:
    // Not filed: the icon built from them is.
    double iconHeight = 0.0;
    double iconWidth = 0.0;
};

TolvCommentNote::TolvCommentNote()
{
    TolvCommentNote::init();
}

TolvCommentNote::TolvCommentNote(const AcGePoint3d& position, double iconHeight, double iconWidth) : TolvCommentNote()
{
    set(position, iconHeight, iconWidth);
}

TolvCommentNote::~TolvCommentNote() = default;

void TolvCommentNote::init()
{
    m_note = createData<TolvCommentNoteInternal>();
    // One empty polyline stands ready for the outline, so there is nothing to see until set()
    // fills it.
    m_note->polylines.resize(1);
}

Acad::ErrorStatus TolvCommentNote::set(const AcGePoint3d& position, double iconHeight, double iconWidth)
{
    m_note->iconHeight = iconHeight;
    m_note->iconWidth = iconWidth;
    m_note->location = position;
    // Has to come last, since getIconPoly() reads the location and sizes stored above.
    getIconPoly(kBalloon, m_note->restoredPolyline(0));
    return Acad::eOk;
}

void TolvCommentNote::getIconPoly(TolvCommentNoteIcon /*kind*/, AcGePoint3dArray& points) const
{
    // For a corner at (0,0), width 8, height 4 and upright axes the points are (0,0), (2,0),
    // (0,-2), (4,0), (8,0), (8,4) and (0,4). The third is the tip of the tail.
    const AcGePoint3d corner = m_note->location;
    const AcGeVector3d across = m_note->iconWidth * m_note->flowDirection;
    const AcGeVector3d up = m_note->iconHeight * m_note->yAxis();
    const AcGePoint3d tailTip = corner - 0.5 * up;
    points = {
        corner,          corner + 0.25 * across, tailTip,     corner + 0.5 * across,
        corner + across, corner + up + across,   corner + up,
    };
}

bool TolvCommentNote::subWorldDraw(AcGiWorldDraw* draw)
{
    if (showState() == kHidden)
        return true;
    // Has to stay in scope until the loop is done, so that the polygons are drawn filled.
    const ScopedFill fill(draw);
    for (const AcGePoint3dArray& polyline : m_note->polylines)
        drawPolygon(draw, polyline);
    return true;
}
