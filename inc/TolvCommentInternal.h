#pragma once

#include "CommentGeometry.h"
#include "TolvComment.h"

/// The data that every comment has. A comment owns exactly one data object, of the most derived data class, and each
/// of its class levels keeps a pointer of its own type to it.
class TolvCommentInternal {
public:
    virtual ~TolvCommentInternal() = default;

    /// As long as the flow direction: sizes count in these two, and a scaled comment is drawn larger through them.
    /// Scaling lengthens the normal too, which must not count a second time.
    AcGeVector3d yAxis() const { return AcGeVector3d(normal).normalize().crossProduct(flowDirection); }

    /// What one unit of the comment's sizes measures in the world, where its texts live. 1 if the frame has no scale.
    double scale() const
    {
        const double length = flowDirection.length();
        return std::isnormal(length) ? length : 1.0;
    }

    /// The box that hangs from `topLeft` in the comment's plane.
    BoxCorners boxFrom(const AcGePoint3d& topLeft, double width, double height) const
    {
        const AcGePoint3d bottomLeft = topLeft - height * yAxis();
        return {topLeft, bottomLeft, bottomLeft + width * flowDirection, topLeft + width * flowDirection};
    }

    void transformFrame(const AcGeMatrix3d& matrix)
    {
        location.transformBy(matrix);
        flowDirection.transformBy(matrix);
        normal.transformBy(matrix);
    }

    /// Show state, popup state and type as they are filed, from the low byte up.
    Adesk::UInt32 stateWord() const
    {
        return showState | popupState << 8 | Adesk::UInt32{static_cast<Adesk::UInt16>(type)} << 16;
    }

    void setStateWord(Adesk::UInt32 word)
    {
        showState = static_cast<Adesk::UInt8>(word);
        popupState = static_cast<Adesk::UInt8>(word >> 8);
        type = static_cast<Adesk::Int16>(word >> 16);
    }

    /// The comment's own record, made on first use.
    TolvComment::TolvCommentContent& ownContent() { return contents.empty() ? contents.emplace_back() : contents[0]; }

    AcGePoint3d location;
    AcGeVector3d flowDirection = AcGe::kXAxis;
    AcGeVector3d normal = AcGe::kZAxis;
    AcDbObjectId associatedId;
    bool persistentAssociation = false;
    Adesk::UInt8 showState = 0;
    Adesk::UInt8 popupState = 0;
    Adesk::Int16 type = 0;
    bool checked = false;
    AcArray<TolvComment::TolvCommentContent> contents;     ///< The comment itself, then its replies.
    AcArray<TolvComment::TolvCommentReviewDetail> reviews; ///< Oldest first.
};
