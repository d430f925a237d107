/*
 * Presents another comment, its parent, and passes reads and changes of author, subject, date,
 * text, replies and review states on to it. The forwarding runs through three helpers that open
 * the parent by associatedId for a single call: readParent() and writeParent() report a status,
 * readParentOr() falls back to a given value. The popup itself holds its look, namely sizes,
 * colours, styles and three text objects, and these are what it files. After a change it only has
 * to be marked as modified to be drawn again.
 */
#include "TolvCommentPopup.h"

#include "AssociatedObject.h"
#include "AutomationClassIds.h"
#include "FramedText.h"
#include "TolvCommentPopupInternal.h"

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvCommentPopup.cpp";
constexpr Adesk::Int16 kVersion = 1;

} // namespace

NIVRIC_DEFINE_COMMENT(TolvCommentPopup, TolvComment, L"VexalonCommentPopup", AutomationClassId::kPopup);
NIVRIC_DEFINE_TEXT_OWNER(TolvCommentPopup, m_popup->contentText.get(), m_popup->titleText.get(),
                         m_popup->dateText.get());

TolvCommentPopup::TolvCommentPopup()
{
    TolvCommentPopup::init();
}

TolvCommentPopup::~TolvCommentPopup() = default;

void TolvCommentPopup::init()
{
    m_popup = std::make_unique<TolvCommentPopupInternal>();
    // m_popup owns the data, and the base class works on the same object through this plain
    // pointer. Whoever replaces m_popup has to set m_comment again.
    m_comment = m_popup.get();
}

double TolvCommentPopup::width() const
{
    return m_popup->width;
}

double TolvCommentPopup::height() const
{
    return m_popup->height;
}

double TolvCommentPopup::titleHeight() const
{
    return m_popup->titleHeight;
}

void TolvCommentPopup::setWidth(double width)
{
    // Comes before the assignment, as in the other setters: it makes sure the entity is open for
    // write and records the old state for undo.
    assertWriteEnabled();
    m_popup->width = width;
}

void TolvCommentPopup::setHeight(double height)
{
    assertWriteEnabled();
    m_popup->height = height;
}

void TolvCommentPopup::setTitleHeight(double height)
{
    assertWriteEnabled();
    m_popup->titleHeight = height;
}

void TolvCommentPopup::getBackgroundColor(AcCmEntityColor& color) const
{
    assertReadEnabled();
    color = m_popup->backgroundColor;
}

void TolvCommentPopup::setBackgroundColor(const AcCmEntityColor& color)
{
    assertWriteEnabled();
    m_popup->backgroundColor = color;
}

bool TolvCommentPopup::getBackgroundOpaque() const
{
    assertReadEnabled();
    return m_popup->backgroundOpaque;
}

void TolvCommentPopup::setBackgroundOpaque(bool opaque)
{
    assertWriteEnabled();
    m_popup->backgroundOpaque = opaque;
}

int TolvCommentPopup::getConnectorStyle() const
{
    assertReadEnabled();
    return m_popup->connectorStyle;
}

void TolvCommentPopup::setConnectorStyle(int style)
{
    assertWriteEnabled();
    m_popup->connectorStyle = style;
}

Acad::ErrorStatus TolvCommentPopup::setTextStyle(AcDbObjectId& id)
{
    assertWriteEnabled();
    m_popup->textStyleId = id;
    // The text object keeps a style of its own, so it has to be told along with the stored id.
    m_popup->contentText->setTextStyle(id);
    // The status is that of the size lookup alone. The new style is already in place by then, even
    // if the lookup fails.
    return getStyleSize(id, m_popup->textSize);
}

Acad::ErrorStatus TolvCommentPopup::setTitleStyle(AcDbObjectId& id)
{
    assertWriteEnabled();
    m_popup->titleStyleId = id;
    m_popup->titleText->setTextStyle(id);
    // The date shares the title's style, so both texts change together.
    m_popup->dateText->setTextStyle(id);
    return getStyleSize(id, m_popup->titleTextSize);
}

Acad::ErrorStatus TolvCommentPopup::setColor(const AcCmColor& color, Adesk::Boolean doSubents)
{
    assertWriteEnabled();
    // Calls AcDbEntity by name: this is the popup's own colour, and the parent is not involved.
    return AcDbEntity::setColor(color, doSubents);
}

Acad::ErrorStatus TolvCommentPopup::setColorIndex(Adesk::UInt16 index, Adesk::Boolean doSubents)
{
    assertWriteEnabled();
    return AcDbEntity::setColorIndex(index, doSubents);
}

Acad::ErrorStatus TolvCommentPopup::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, TolvComment);
    // Both ids are written before the test below, because a filer that translates ids has to see
    // them. As hard pointers they also keep the styles from being purged.
    RETURN_IF_FILING_FAILS(filer->writeHardPointerId(m_popup->textStyleId));
    RETURN_IF_FILING_FAILS(filer->writeHardPointerId(m_popup->titleStyleId));
    if (translatesIds(filer))
        return filer->filerStatus();

    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_popup->width));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_popup->height));
    RETURN_IF_FILING_FAILS(filer->writeDouble(m_popup->titleHeight));
    RETURN_IF_FILING_FAILS(filer->writeInt32(m_popup->connectorStyle));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_popup->backgroundOpaque));
    // The colour is filed as one packed 32-bit value, which setColor() unpacks on reading.
    RETURN_IF_FILING_FAILS(filer->writeUInt32(m_popup->backgroundColor.color()));
    // The texts file themselves into the same stream, one after the other. dwgInFields() has to
    // read them in this order: content, title, date.
    RETURN_IF_FILING_FAILS(m_popup->contentText->dwgOutFields(filer));
    RETURN_IF_FILING_FAILS(m_popup->titleText->dwgOutFields(filer));
    RETURN_IF_FILING_FAILS(m_popup->dateText->dwgOutFields(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentPopup::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, TolvComment);
    RETURN_IF_FILING_FAILS(filer->readHardPointerId(&m_popup->textStyleId));
    RETURN_IF_FILING_FAILS(filer->readHardPointerId(&m_popup->titleStyleId));
    if (translatesIds(filer))
        return filer->filerStatus();
    // Older versions are accepted too, and all are read with the same layout below. A new field
    // therefore needs a higher kVersion and a test of the version that was read.
    if (!readVersion(filer, kAnyOlderVersion, kVersion))
        return Acad::eUnreadableVersion;

    // The packed value needs a variable of its own, since the colour object takes it through
    // setColor().
    Adesk::UInt32 backgroundColor = 0;
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_popup->width));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_popup->height));
    RETURN_IF_FILING_FAILS(filer->readDouble(&m_popup->titleHeight));
    RETURN_IF_FILING_FAILS(filer->readInt32(&m_popup->connectorStyle));
    RETURN_IF_FILING_FAILS(filer->readBool(&m_popup->backgroundOpaque));
    RETURN_IF_FILING_FAILS(filer->readUInt32(&backgroundColor));
    m_popup->backgroundColor.setColor(backgroundColor);
    RETURN_IF_FILING_FAILS(m_popup->contentText->dwgInFields(filer));
    RETURN_IF_FILING_FAILS(m_popup->titleText->dwgInFields(filer));
    RETURN_IF_FILING_FAILS(m_popup->dateText->dwgInFields(filer));
    return filer->filerStatus();
}

Acad::ErrorStatus TolvCommentPopup::subTransformBy(const AcGeMatrix3d& matrix)
{
    // The texts are objects with their own positions, so each takes the matrix, as does the frame.
    // Leaving one out would tear the popup apart.
    m_popup->contentText->transformBy(matrix);
    m_popup->titleText->transformBy(matrix);
    const Acad::ErrorStatus status = m_popup->dateText->transformBy(matrix);
    m_popup->transformFrame(matrix);
    return status;
}

Acad::ErrorStatus TolvCommentPopup::closePopup()
{
    TolvComment::closePopup();
    // The status is eOk in every case, here and in openPopup().
    return Acad::eOk;
}

Acad::ErrorStatus TolvCommentPopup::openPopup()
{
    TolvComment::openPopup();
    return Acad::eOk;
}

// Opens the parent for read and returns what `call` returns. If the parent cannot be opened,
// `call` does not run and the status of the attempt is returned. The reference is meant for use
// inside `call` only.
template <typename Call>
Acad::ErrorStatus TolvCommentPopup::readParent(Call call) const
{
    assertReadEnabled();
    const AssociatedObject<TolvComment> parent(m_popup->associatedId, AcDb::kForRead);
    return parent ? call(*parent) : parent.openStatus();
}

// Serves the getters that have no status to return. The fallback stands in when the parent cannot
// be opened, so it should be a value the caller can live with.
template <typename Value>
Value TolvCommentPopup::readParentOr(Value fallback, Value (TolvComment::*getter)() const) const
{
    assertReadEnabled();
    const AssociatedObject<TolvComment> parent(m_popup->associatedId, AcDb::kForRead);
    return parent ? (*parent.*getter)() : fallback;
}

// Works like readParent() but opens the parent for write. The popup must be open for write as
// well, and the assertion marks it as modified even if the parent then cannot be opened.
template <typename Call>
Acad::ErrorStatus TolvCommentPopup::writeParent(Call call)
{
    assertWriteEnabled();
    const AssociatedObject<TolvComment> parent(m_popup->associatedId, AcDb::kForWrite);
    return parent ? call(*parent) : parent.openStatus();
}

Acad::ErrorStatus TolvCommentPopup::addReviewStatus(unsigned int status)
{
    return writeParent([&](TolvComment& parent) { return parent.addReviewStatus(status); });
}

Acad::ErrorStatus TolvCommentPopup::addReviewStatus(const TolvCommentReviewDetail& review)
{
    return writeParent([&](TolvComment& parent) { return parent.addReviewStatus(review); });
}

Acad::ErrorStatus TolvCommentPopup::getReviewStatus(TolvCommentReviewDetail& review, unsigned int index) const
{
    return readParent([&](TolvComment& parent) { return parent.getReviewStatus(review, index); });
}

unsigned int TolvCommentPopup::getLastReviewStatus() const
{
    // kReviewNone is also the answer when the parent cannot be opened.
    return readParentOr(kReviewNone, &TolvComment::getLastReviewStatus);
}

unsigned long TolvCommentPopup::numReviewed() const
{
    // The suffix matters: fallback and getter must give the same Value, and a plain 0 would be
    // deduced as int and not compile.
    return readParentOr(0UL, &TolvComment::numReviewed);
}

Acad::ErrorStatus TolvCommentPopup::setChecked(bool checked)
{
    return writeParent([&](TolvComment& parent) { return parent.setChecked(checked); });
}

bool TolvCommentPopup::checked() const
{
    // False means either an unchecked parent or none that could be opened. setChecked() does tell
    // the two apart, by its status.
    return readParentOr(false, &TolvComment::checked);
}

Acad::ErrorStatus TolvCommentPopup::setAuthor(const wchar_t* author)
{
    return writeParent([&](TolvComment& parent) { return parent.setAuthor(author); });
}

Acad::ErrorStatus TolvCommentPopup::setSubject(const wchar_t* subject)
{
    return writeParent([&](TolvComment& parent) { return parent.setSubject(subject); });
}

Acad::ErrorStatus TolvCommentPopup::setDate(const AcDbDate& date)
{
    return writeParent([&](TolvComment& parent) { return parent.setDate(date); });
}

Acad::ErrorStatus TolvCommentPopup::setText(const wchar_t* text)
{
    return writeParent([&](TolvComment& parent) { return parent.setText(text); });
}

Acad::ErrorStatus TolvCommentPopup::getAuthor(const wchar_t*& author)
{
    return readParent([&](TolvComment& parent) { return parent.getAuthor(author); });
}

Acad::ErrorStatus TolvCommentPopup::getSubject(const wchar_t*& subject)
{
    return readParent([&](TolvComment& parent) { return parent.getSubject(subject); });
}

Acad::ErrorStatus TolvCommentPopup::getDate(AcDbDate& date)
{
    return readParent([&](TolvComment& parent) { return parent.getDate(date); });
}

Acad::ErrorStatus TolvCommentPopup::getText(const wchar_t*& text)
{
    return readParent([&](TolvComment& parent) { return parent.getText(text); });
}

int TolvCommentPopup::replyCount() const
{
    // The -1 sets a parent that cannot be opened apart from one with no replies, which gives 0.
    return readParentOr(-1, &TolvComment::replyCount);
}

Acad::ErrorStatus TolvCommentPopup::setReply(int index, const TolvCommentContent& reply)
{
    // The status alone does not show whether opening the parent or setting the reply failed, so
    // the lambda notes that it ran.
    bool reachedParent = false;
    const Acad::ErrorStatus status = writeParent([&](TolvComment& parent) {
        reachedParent = true;
        return parent.setReply(index, reply);
    });
    // Only the first reply leads to the extra notice. It is given even if the parent returned an
    // error, but not if the parent was never opened.
    if (reachedParent && index == 0)
        modifiedAssociated();
    return status;
}

Acad::ErrorStatus TolvCommentPopup::getReply(int index, TolvCommentContent& reply)
{
    return readParent([&](TolvComment& parent) { return parent.getReply(index, reply); });
}

Acad::ErrorStatus TolvCommentPopup::appendReply(TolvCommentContent& reply)
{
    return writeParent([&](TolvComment& parent) { return parent.appendReply(reply); });
}

// Being marked as modified is all it takes: the host then draws the popup again, and that lays it out anew.
void TolvCommentPopup::modifiedAssociation()
{
    // The arguments ask for undo recording and for the modified mark. The popup must be open for
    // write here.
    assertWriteEnabled(true, true);
}

void TolvCommentPopup::modifiedAssociated()
{
    // Has the same effect as modifiedAssociation(). setReply() comes here after handing reply 0 to
    // the parent.
    assertWriteEnabled(true, true);
}

bool TolvCommentPopup::isPopup()
{
    // The answer is fixed for the class and does not depend on whether a parent is set or the
    // popup is open.
    return true;
}
