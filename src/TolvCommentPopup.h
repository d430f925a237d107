#pragma once

#include "TextOwner.h"
#include "TolvComment.h"

#include <memory>

class TolvCommentPopupInternal;

/// The note window of another comment, its parent: a title bar with author, subject and date, a box with the text,
/// and a connector towards the parent. The window hangs from the popup's location.
///
/// A popup has no content, replies, reviews or check mark of its own. It forwards those operations to the parent,
/// which is the comment that it is associated with, and fails with the open's status if that cannot be opened.
class NIVRIC_API TolvCommentPopup : public TolvComment {
public:
    NIVRIC_DECLARE_COMMENT(TolvCommentPopup);
    NIVRIC_DECLARE_TEXT_OWNER();

    // Connector styles. Any other is kept, and drawn as an outline.
    static constexpr int kInvisibleConnector = 0;
    static constexpr int kOutlinedConnector = 1;
    static constexpr int kSolidConnector = 2;

    TolvCommentPopup();
    ~TolvCommentPopup() override;

    /// The height is that of the text's box, without the title bar.
    double width() const;
    double height() const;
    double titleHeight() const;
    void setWidth(double width);
    void setHeight(double height);
    void setTitleHeight(double height);

    void getBackgroundColor(AcCmEntityColor& color) const;
    void setBackgroundColor(const AcCmEntityColor& color);
    bool getBackgroundOpaque() const;
    void setBackgroundOpaque(bool opaque);
    int getConnectorStyle() const;
    void setConnectorStyle(int style);

    /// A style with a size fixes the size of its texts, which is otherwise a third of the title height. The id is
    /// kept even if the call fails.
    Acad::ErrorStatus setTextStyle(AcDbObjectId& id);
    Acad::ErrorStatus setTitleStyle(AcDbObjectId& id);

    /// Lays the texts out from the parent's present data. Every drawing does this first.
    void recalcLayout();

    /// The colour of the frame, the title bar and the connector. The texts keep theirs.
    Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true) override;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents = true) override;

    bool subWorldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

    /// These succeed even without a parent, since the popup's own state is set in any case.
    Acad::ErrorStatus closePopup() override;
    Acad::ErrorStatus openPopup() override;

    Acad::ErrorStatus addReviewStatus(unsigned int status) override;
    Acad::ErrorStatus addReviewStatus(const TolvCommentReviewDetail& review) override;
    Acad::ErrorStatus getReviewStatus(TolvCommentReviewDetail& review, unsigned int index) const override;
    unsigned int getLastReviewStatus() const override;
    unsigned long numReviewed() const override;
    Acad::ErrorStatus setChecked(bool checked) override;
    bool checked() const override;
    Acad::ErrorStatus setAuthor(const wchar_t* author) override;
    Acad::ErrorStatus setSubject(const wchar_t* subject) override;
    Acad::ErrorStatus setDate(const AcDbDate& date) override;
    Acad::ErrorStatus setText(const wchar_t* text) override;
    Acad::ErrorStatus getAuthor(const wchar_t*& author) override;
    Acad::ErrorStatus getSubject(const wchar_t*& subject) override;
    Acad::ErrorStatus getDate(AcDbDate& date) override;
    Acad::ErrorStatus getText(const wchar_t*& text) override;
    int replyCount() const override;
    Acad::ErrorStatus setReply(int index, const TolvCommentContent& reply) override;
    Acad::ErrorStatus getReply(int index, TolvCommentContent& reply) override;
    Acad::ErrorStatus appendReply(TolvCommentContent& reply) override;

    void modifiedAssociation() override;
    void modifiedAssociated() override;
    bool isPopup() override;

    /// Widens `extents` by the window alone, without the connector.
    virtual Acad::ErrorStatus getPopupGeomExtents(AcDbExtents& extents) const;

protected:
    void init() override;

private:
    template <typename Call>
    Acad::ErrorStatus readParent(Call call) const;
    template <typename Value>
    Value readParentOr(Value fallback, Value (TolvComment::*getter)() const) const;
    template <typename Call>
    Acad::ErrorStatus writeParent(Call call);

    void formatHeader();
    void formatContent();

    /// Leaves `points` alone if there is no connector to draw.
    void connectorPoints(AcGePoint3dArray& points) const;

    void createTextBox(AcGiWorldDraw* draw);
    void createCaption(AcGiWorldDraw* draw);
    void createConnector(AcGiWorldDraw* draw);

    std::unique_ptr<TolvCommentPopupInternal> m_popup;
};
