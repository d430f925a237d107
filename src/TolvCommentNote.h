#pragma once

#include "TolvCommentMarkup.h"

class TolvCommentNoteInternal;

/// A note icon: a speech balloon filled in the entity's colour. Its outline is the markup's first polyline.
class NIVRIC_API TolvCommentNote : public TolvCommentMarkup {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentNote);

    enum TolvCommentNoteIcon : Adesk::Int32 { kBalloon = 2 };

    /// Without an icon until set() is called.
    TolvCommentNote();
    TolvCommentNote(const AcGePoint3d& position, double iconHeight, double iconWidth);
    ~TolvCommentNote() override;

    /// `position` is the lower left corner of the balloon's body. Its tail hangs half the height below that.
    Acad::ErrorStatus set(const AcGePoint3d& position, double iconHeight, double iconWidth);

    bool subWorldDraw(AcGiWorldDraw* draw) override;

private:
    void init() override;
    void getIconPoly(TolvCommentNoteIcon kind, AcGePoint3dArray& points) const;

    TolvCommentNoteInternal* m_note = nullptr;
};
