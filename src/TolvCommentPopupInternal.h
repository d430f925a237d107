#pragma once

#include "TolvCommentInternal.h"
#include "TolvCommentPopup.h"

/// The data of a popup.
class TolvCommentPopupInternal : public TolvCommentInternal {
public:
    TolvCommentPopupInternal() { dateText->setAttachment(AcDbMText::kTopRight); }

    BoxCorners window() const { return boxFrom(location, width, titleHeight + height); }
    BoxCorners titleBar() const { return boxFrom(location, width, titleHeight); }
    BoxCorners contentBox() const { return boxFrom(location - titleHeight * yAxis(), width, height); }

    std::unique_ptr<AcDbMText> contentText = std::make_unique<AcDbMText>();
    std::unique_ptr<AcDbMText> titleText = std::make_unique<AcDbMText>();
    std::unique_ptr<AcDbMText> dateText = std::make_unique<AcDbMText>();
    AcDbObjectId textStyleId;
    AcDbObjectId titleStyleId;
    double width = 0.0;
    double height = 0.0;
    double titleHeight = 0.0;

    // 0.0 until a style or the first layout sets them. The stored record has no place for these.
    double titleTextSize = 0.0;
    double textSize = 0.0; ///< Of the content and of the date.

    // Held only: nothing draws with these or files them.
    AcCmColor firstColor{AcCmEntityColor::fromIndex(250)};
    AcCmColor secondColor{AcCmEntityColor::fromIndex(7)};

    AcCmEntityColor backgroundColor = AcCmEntityColor::fromIndex(121);
    bool backgroundOpaque = true;
    int connectorStyle = TolvCommentPopup::kSolidConnector;
};
