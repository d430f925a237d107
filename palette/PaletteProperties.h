// The six properties that the module adds to the palette: three for every comment, and three for popups.
#pragma once

#include "DynamicProperty.h"
#include "ResourceIds.h"
#include "TolvCommentPopup.h"
#include "VexalonNivric.h"

/// The category of a property that names it itself.
constexpr PROPCAT kOwnCategory = 0;

/// The status of the last review. Setting it, even to the same value, adds to the review history.
class CReviewState : public EnumeratedProperty<CReviewState, TolvComment, &CLSID_ReviewState> {
public:
    static constexpr PropertyDescription kDescription{IDS_REVIEW_STATE, IDS_REVIEW_STATE_DESCRIPTION, kOwnCategory,
                                                      IDS_CATEGORY_STATUS, IDR_REVIEW_STATE};
    static constexpr NamedValue kValues[] = {
        {IDS_REVIEW_NONE, TolvComment::kReviewNone},           {IDS_REVIEW_ACCEPTED, TolvComment::kReviewAccepted},
        {IDS_REVIEW_REJECTED, TolvComment::kReviewRejected},   {IDS_REVIEW_CANCELLED, TolvComment::kReviewCancelled},
        {IDS_REVIEW_COMPLETED, TolvComment::kReviewCompleted},
    };

    static LONG valueOf(TolvComment& comment);
    static Acad::ErrorStatus apply(TolvComment& comment, LONG value);
};

class CMarkedState : public EnumeratedProperty<CMarkedState, TolvComment, &CLSID_MarkedState> {
public:
    enum : LONG { kChecked, kUnchecked };
    static constexpr PropertyDescription kDescription{IDS_MARKED_STATE, IDS_MARKED_STATE_DESCRIPTION, kOwnCategory,
                                                      IDS_CATEGORY_MARKED_STATE, IDR_MARKED_STATE};
    static constexpr NamedValue kValues[] = {{IDS_MARKED_CHECKED, kChecked}, {IDS_MARKED_UNCHECKED, kUnchecked}};

    static LONG valueOf(TolvComment& comment);
    static Acad::ErrorStatus apply(TolvComment& comment, LONG value);
};

/// Opens and closes a comment's popup. It is disabled for a comment that has none.
class CPopup : public EnumeratedProperty<CPopup, TolvComment, &CLSID_Popup> {
public:
    enum : LONG { kOpen, kClose };
    static constexpr PropertyDescription kDescription{IDS_POPUP_STATE, IDS_POPUP_STATE_DESCRIPTION, PROPCAT_Behavior, 0,
                                                      IDR_POPUP_STATE};
    static constexpr NamedValue kValues[] = {{IDS_POPUP_OPEN, kOpen}, {IDS_POPUP_CLOSE, kClose}};

    static LONG valueOf(TolvComment& comment);
    static Acad::ErrorStatus apply(TolvComment& comment, LONG value);

    STDMETHODIMP GetCategoryName(PROPCAT category, LCID locale, BSTR* name) override;
    STDMETHODIMP IsPropertyEnabled(LONG_PTR objectId, BOOL* enabled) override;
    STDMETHODIMP GetCurrentValueData(LONG_PTR objectId, VARIANT* value) override;
    STDMETHODIMP SetCurrentValueData(LONG_PTR objectId, VARIANT value) override;
};

/// A popup's background colour, as a colour index.
class CPopupBackground : public DynamicProperty<CPopupBackground, TolvCommentPopup, &CLSID_PopupBackground> {
public:
    static constexpr PropertyDescription kDescription{IDS_BACKGROUND_COLOR, IDS_BACKGROUND_COLOR_DESCRIPTION,
                                                      PROPCAT_Appearance, 0, IDR_BACKGROUND_COLOR};

    static LONG valueOf(TolvCommentPopup& popup);
    static Acad::ErrorStatus apply(TolvCommentPopup& popup, LONG value);

    /// The name by which a palette knows to offer its colour picker.
    STDMETHODIMP GetCurrentValueName(BSTR* name) override;
};

class CPopupBackgroundStyle
    : public EnumeratedProperty<CPopupBackgroundStyle, TolvCommentPopup, &CLSID_PopupBackgroundStyle> {
public:
    enum : LONG { kOpaque, kTransparent };
    static constexpr PropertyDescription kDescription{IDS_BACKGROUND_STYLE, IDS_BACKGROUND_STYLE_DESCRIPTION,
                                                      PROPCAT_Appearance, 0, IDR_BACKGROUND_STYLE};
    static constexpr NamedValue kValues[] = {{IDS_BACKGROUND_OPAQUE, kOpaque},
                                             {IDS_BACKGROUND_TRANSPARENT, kTransparent}};

    static LONG valueOf(TolvCommentPopup& popup);
    static Acad::ErrorStatus apply(TolvCommentPopup& popup, LONG value);
};

class CPopupConnectorStyle
    : public EnumeratedProperty<CPopupConnectorStyle, TolvCommentPopup, &CLSID_PopupConnectorStyle> {
public:
    static constexpr PropertyDescription kDescription{IDS_CONNECTOR_STYLE, IDS_CONNECTOR_STYLE_DESCRIPTION,
                                                      PROPCAT_Appearance, 0, IDR_CONNECTOR_STYLE};
    static constexpr NamedValue kValues[] = {
        {IDS_CONNECTOR_INVISIBLE, TolvCommentPopup::kInvisibleConnector},
        {IDS_CONNECTOR_OUTLINE_ONLY, TolvCommentPopup::kOutlinedConnector},
        {IDS_CONNECTOR_SOLID, TolvCommentPopup::kSolidConnector},
    };

    static LONG valueOf(TolvCommentPopup& popup);
    static Acad::ErrorStatus apply(TolvCommentPopup& popup, LONG value);
};
