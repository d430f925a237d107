#include "PaletteProperties.h"

LONG CReviewState::valueOf(TolvComment& comment)
{
    return static_cast<LONG>(comment.getLastReviewStatus());
}

Acad::ErrorStatus CReviewState::apply(TolvComment& comment, LONG value)
{
    return comment.addReviewStatus(static_cast<unsigned int>(value));
}

LONG CMarkedState::valueOf(TolvComment& comment)
{
    return comment.checked() ? kChecked : kUnchecked;
}

Acad::ErrorStatus CMarkedState::apply(TolvComment& comment, LONG value)
{
    return comment.setChecked(value == kChecked);
}

LONG CPopup::valueOf(TolvComment& comment)
{
    return comment.popupState() == TolvComment::kPopupOpen ? kOpen : kClose;
}

// The comment's state is set even if its popup cannot be opened, so there is no failure to pass on.
Acad::ErrorStatus CPopup::apply(TolvComment& comment, LONG value)
{
    if (value == kOpen)
        comment.openPopup();
    else if (value == kClose)
        comment.closePopup();
    return Acad::eOk;
}

HRESULT CPopup::GetCategoryName(PROPCAT category, LCID /*locale*/, BSTR* name)
{
    return category == kOwnCategory ? answerText(name, L"") : E_INVALIDARG;
}

HRESULT CPopup::IsPropertyEnabled(LONG_PTR objectId, BOOL* enabled)
{
    return readObject<TolvComment>(AcDbObjectId::fromInteger(objectId), enabled, [&](TolvComment& comment) {
        return answer(enabled, comment.popupState() != TolvComment::kNoPopup);
    });
}

HRESULT CPopup::GetCurrentValueData(LONG_PTR objectId, VARIANT* value)
{
    if (value)
        VariantInit(value);
    return EnumeratedProperty::GetCurrentValueData(objectId, value);
}

// Unlike the other properties this one converts nothing, and passes over what is no plain integer.
HRESULT CPopup::SetCurrentValueData(LONG_PTR objectId, VARIANT value)
{
    if (value.vt == VT_I4)
        return EnumeratedProperty::SetCurrentValueData(objectId, value);
    return writeObject<TolvComment>(AcDbObjectId::fromInteger(objectId), [](TolvComment&) { return S_OK; });
}

LONG CPopupBackground::valueOf(TolvCommentPopup& popup)
{
    AcCmEntityColor color;
    popup.getBackgroundColor(color);
    return color.colorIndex();
}

Acad::ErrorStatus CPopupBackground::apply(TolvCommentPopup& popup, LONG value)
{
    popup.setBackgroundColor(AcCmEntityColor::fromIndex(static_cast<Adesk::UInt16>(value)));
    return Acad::eOk;
}

HRESULT CPopupBackground::GetCurrentValueName(BSTR* name)
{
    return answerText(name, L"ACAD_COLOR");
}

LONG CPopupBackgroundStyle::valueOf(TolvCommentPopup& popup)
{
    return popup.getBackgroundOpaque() ? kOpaque : kTransparent;
}

Acad::ErrorStatus CPopupBackgroundStyle::apply(TolvCommentPopup& popup, LONG value)
{
    popup.setBackgroundOpaque(value == kOpaque);
    return Acad::eOk;
}

LONG CPopupConnectorStyle::valueOf(TolvCommentPopup& popup)
{
    return popup.getConnectorStyle();
}

Acad::ErrorStatus CPopupConnectorStyle::apply(TolvCommentPopup& popup, LONG value)
{
    popup.setConnectorStyle(value);
    return Acad::eOk;
}
