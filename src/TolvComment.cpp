/*
 * The base entity for comments. Its state sits in the record behind m_comment: placement,
 * associated entity, popup and show state, a list of contents whose entry 0 is the comment's own,
 * and a list of reviews. init() only sets m_comment to null, so a record has to be in place before
 * filing or the accessors run. Filing writes and reads the fields in one fixed order, and the
 * association is restored last, through associateWith().
 */
#include "TolvComment.h"

#include "AssociatedObject.h"
#include "HostServices.h"
#include "NivricDbxUtil.h"
#include "TolvCommentDictionary.h"
#include "TolvCommentInternal.h"

NIVRIC_DEFINE_BASE_CLASS(TolvComment, AcDbEntity);

namespace {

constexpr ACHAR kSourcePath[] = L"src\\TolvComment.cpp";
constexpr Adesk::Int16 kVersion = 1;

using Content = TolvComment::TolvCommentContent;
using Review = TolvComment::TolvCommentReviewDetail;

/// Takes `replacement` over, and releases the string that `field` held.
void replaceString(wchar_t*& field, wchar_t* replacement)
{
    // `replacement` has to be a buffer that acutDelBuffer can release, and not the one that the
    // field holds already.
    acutDelBuffer(field);
    field = replacement;
}

Acad::ErrorStatus writeString(AcDbDwgFiler* filer, const wchar_t* text)
{
    // A null string is filed as an empty one, so after reading the difference is gone.
    return filer->writeString(text ? text : L"");
}

Acad::ErrorStatus readString(AcDbDwgFiler* filer, wchar_t*& field)
{
    wchar_t* text = nullptr;
    // Returns before the field is touched, so a failed read keeps the old string.
    RETURN_IF_NOT_OK(filer->readString(&text));
    replaceString(field, text);
    return Acad::eOk;
}

// The order has to match the loop over the contents in dwgOutFields().
Acad::ErrorStatus readContent(AcDbDwgFiler* filer, Content& content)
{
    RETURN_IF_FILING_FAILS(readString(filer, content.author));
    RETURN_IF_FILING_FAILS(readString(filer, content.subject));
    RETURN_IF_FILING_FAILS(readString(filer, content.text));
    RETURN_IF_FILING_FAILS(readDwgDate(filer, content.date));
    return Acad::eOk;
}

Acad::ErrorStatus readReview(AcDbDwgFiler* filer, Review& review)
{
    // Filed as a signed number although the field is unsigned; the casts on both sides undo each
    // other.
    Adesk::Int32 status = 0;
    RETURN_IF_FILING_FAILS(readString(filer, review.author));
    RETURN_IF_FILING_FAILS(filer->readInt32(&status));
    RETURN_IF_FILING_FAILS(readDwgDate(filer, review.date));
    review.status = static_cast<unsigned int>(status);
    return Acad::eOk;
}

/// Empty if the name cannot be read.
std::wstring loggedOnUser()
{
    std::array<wchar_t, 256> name{};
    // The size includes the terminator, so a name of up to 255 characters fits. A longer one
    // counts as unreadable.
    DWORD size = name.size();
    return GetUserNameW(name.data(), &size) ? name.data() : L"";
}

// Lets the shared reactor hear of changes to the other entity. That entity has to be opened for
// write, so this fails while it is open elsewhere in a conflicting mode.
Acad::ErrorStatus attachReactorTo(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbEntity> other(id, AcDb::kForWrite);
    RETURN_IF_NOT_OK(other.openStatus());
    AcDbObjectId reactorId;
    getCommentAssocReactorId(reactorId);
    other->addPersistentReactor(reactorId);
    return other.close();
}

} // namespace

// Delegating makes the record whole first, so that a copy that throws half-way releases what it has.
TolvComment::TolvCommentContent::TolvCommentContent(const TolvCommentContent& other) : TolvCommentContent()
{
    author = acutNewString(other.author);
    subject = acutNewString(other.subject);
    text = acutNewString(other.text);
    date = other.date;
}

// Moving leaves the strings where they are, so what the getters have handed out survives a growing list.
TolvComment::TolvCommentContent::TolvCommentContent(TolvCommentContent&& other) noexcept
    : author(std::exchange(other.author, nullptr)), subject(std::exchange(other.subject, nullptr)),
      text(std::exchange(other.text, nullptr)), date(other.date)
{}

// The argument is already a copy or a moved value, so running out of memory happens before this
// record changes. The swapped-out strings are released with `other`, and assigning a record to
// itself works too.
Content& TolvComment::TolvCommentContent::operator=(TolvCommentContent other) noexcept
{
    std::swap(author, other.author);
    std::swap(subject, other.subject);
    std::swap(text, other.text);
    date = other.date;
    return *this;
}

TolvComment::TolvCommentContent::~TolvCommentContent()
{
    acutDelBuffer(author);
    acutDelBuffer(subject);
    acutDelBuffer(text);
}

// With a single string there is nothing to release if copying it throws, so no delegation is
// needed here.
TolvComment::TolvCommentReviewDetail::TolvCommentReviewDetail(const TolvCommentReviewDetail& other)
    : author(acutNewString(other.author)), status(other.status), date(other.date)
{}

TolvComment::TolvCommentReviewDetail::TolvCommentReviewDetail(TolvCommentReviewDetail&& other) noexcept
    : author(std::exchange(other.author, nullptr)), status(other.status), date(other.date)
{}

Review& TolvComment::TolvCommentReviewDetail::operator=(TolvCommentReviewDetail other) noexcept
{
    std::swap(author, other.author);
    status = other.status;
    date = other.date;
    return *this;
}

TolvComment::TolvCommentReviewDetail::~TolvCommentReviewDetail()
{
    acutDelBuffer(author);
}

TolvComment::TolvComment()
{
    TolvComment::init();
}

TolvComment::~TolvComment() = default;

void TolvComment::init()
{
    m_comment = nullptr;
}

// The order and width of these fields are the file format that dwgInFields() expects. A change
// here needs the same change there, and a new version number to tell the two layouts apart.
Acad::ErrorStatus TolvComment::dwgOutFields(AcDbDwgFiler* filer) const
{
    BEGIN_FILING_OUT(filer, AcDbEntity);
    RETURN_IF_FILING_FAILS(filer->writeInt16(kVersion));
    RETURN_IF_FILING_FAILS(filer->writePoint3d(m_comment->location));
    RETURN_IF_FILING_FAILS(filer->writeVector3d(m_comment->flowDirection));
    RETURN_IF_FILING_FAILS(filer->writeVector3d(m_comment->normal));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_comment->persistentAssociation));
    RETURN_IF_FILING_FAILS(filer->writeSoftPointerId(m_comment->associatedId));
    RETURN_IF_FILING_FAILS(filer->writeUInt32(m_comment->stateWord()));
    RETURN_IF_FILING_FAILS(filer->writeBool(m_comment->checked));

    // The contents are counted in a signed number and the reviews below in an unsigned one; the
    // reading side has to use the same types.
    RETURN_IF_FILING_FAILS(filer->writeInt32(static_cast<Adesk::Int32>(m_comment->contents.size())));
    for (const Content& content : m_comment->contents) {
        RETURN_IF_FILING_FAILS(writeString(filer, content.author));
        RETURN_IF_FILING_FAILS(writeString(filer, content.subject));
        RETURN_IF_FILING_FAILS(writeString(filer, content.text));
        RETURN_IF_FILING_FAILS(writeDwgDate(filer, content.date));
    }

    RETURN_IF_FILING_FAILS(filer->writeUInt32(static_cast<Adesk::UInt32>(m_comment->reviews.size())));
    for (const Review& review : m_comment->reviews) {
        RETURN_IF_FILING_FAILS(writeString(filer, review.author));
        RETURN_IF_FILING_FAILS(filer->writeInt32(static_cast<Adesk::Int32>(review.status)));
        RETURN_IF_FILING_FAILS(writeDwgDate(filer, review.date));
    }
    return filer->filerStatus();
}

Acad::ErrorStatus TolvComment::dwgInFields(AcDbDwgFiler* filer)
{
    BEGIN_FILING_IN(filer, AcDbEntity);
    // Oldest and newest are the same, so exactly one version is accepted.
    if (!readVersion(filer, kVersion, kVersion))
        return Acad::eUnreadableVersion;

    // Kept apart from the record on purpose. If it were read straight into associatedId,
    // associateWith() would find the id unchanged and return before attaching the reactor.
    AcDbObjectId associatedId;
    Adesk::UInt32 stateWord = 0;
    RETURN_IF_FILING_FAILS(filer->readPoint3d(&m_comment->location));
    RETURN_IF_FILING_FAILS(filer->readVector3d(&m_comment->flowDirection));
    RETURN_IF_FILING_FAILS(filer->readVector3d(&m_comment->normal));
    RETURN_IF_FILING_FAILS(filer->readBool(&m_comment->persistentAssociation));
    RETURN_IF_FILING_FAILS(filer->readSoftPointerId(&associatedId));
    RETURN_IF_FILING_FAILS(filer->readUInt32(&stateWord));
    m_comment->setStateWord(stateWord);
    RETURN_IF_FILING_FAILS(filer->readBool(&m_comment->checked));

    Adesk::Int32 contentCount = 0;
    RETURN_IF_FILING_FAILS(filer->readInt32(&contentCount));
    // Checked before the list is read, so that a negative count never reaches readList().
    RETURN_IF_FILING_FAILS(contentCount < 0 ? Acad::eInvalidInput : Acad::eOk);
    RETURN_IF_NOT_OK(readList(m_comment->contents, contentCount, [&](Content& c) { return readContent(filer, c); }));

    Adesk::UInt32 reviewCount = 0;
    RETURN_IF_FILING_FAILS(filer->readUInt32(&reviewCount));
    // Reading replaces the reviews. Without this, reading into an entity that has some would
    // append to them.
    m_comment->reviews.clear();
    for (Adesk::UInt32 i = 0; i < reviewCount; ++i) {
        Review review;
        // Each review is complete before it is added, and the first read that fails ends the loop,
        // whatever the count says.
        RETURN_IF_NOT_OK(readReview(filer, review));
        addReviewStatus(review);
    }

    // Left until the end, so that modifiedAssociation() finds the contents and reviews in place.
    // Its status is not passed on: an associated entity that cannot be opened at this moment does
    // not make the reading fail.
    associateWith(associatedId, m_comment->persistentAssociation);
    return filer->filerStatus();
}

Acad::ErrorStatus TolvComment::closePopup()
{
    // Passes itself as the change, so that the associated comment is asked to do the same.
    return changePopup(&TolvComment::closePopup, kPopupClosed);
}

Acad::ErrorStatus TolvComment::openPopup()
{
    return changePopup(&TolvComment::openPopup, kPopupOpen);
}

// Applies an opening or closing to both comments of a pair: first to the associated one, then to
// this one.
Acad::ErrorStatus TolvComment::changePopup(Acad::ErrorStatus (TolvComment::*change)(), TolvPopupState state)
{
    assertWriteEnabled();

    // The other comment passes the call back in turn. That ends there, because this one is open already.
    AssociatedObject<TolvComment> other(m_comment->associatedId, AcDb::kForWrite);
    // Taken at once, because it is the result if the other comment cannot be opened. This comment
    // still changes its own state then, and the caller gets the error.
    Acad::ErrorStatus status = other.openStatus();
    if (other) {
        (*other.*change)();
        status = other.close();
    }
    setPopupState(state);
    return status;
}

void TolvComment::setShowState(TolvCommentShow state)
{
    assertWriteEnabled();
    m_comment->showState = static_cast<Adesk::UInt8>(state);
}

TolvComment::TolvCommentShow TolvComment::showState()
{
    assertReadEnabled();
    // The field is a plain byte, so a value other than kShown has to be mapped to something; it
    // counts as hidden.
    return m_comment->showState == kShown ? kShown : kHidden;
}

void TolvComment::setPopupState(TolvPopupState state)
{
    assertWriteEnabled();
    m_comment->popupState = static_cast<Adesk::UInt8>(state);
}

TolvComment::TolvPopupState TolvComment::popupState()
{
    assertReadEnabled();
    const TolvPopupState state{m_comment->popupState};
    // A stored value that is neither closed nor open reads as having no popup.
    return state == kPopupClosed || state == kPopupOpen ? state : kNoPopup;
}

// Signs the review with the logged-on user's name and the current time in UTC, then stores it
// through the other overload. The author is empty if the name cannot be read.
Acad::ErrorStatus TolvComment::addReviewStatus(unsigned int status)
{
    Review review;
    review.author = acutNewString(loggedOnUser().c_str());
    review.status = status;
    review.date.getUniversalTime();
    return addReviewStatus(review);
}

Acad::ErrorStatus TolvComment::addReviewStatus(const TolvCommentReviewDetail& review)
{
    assertWriteEnabled();
    // Stores a copy, so the caller keeps its own strings.
    m_comment->reviews.push_back(review);
    return Acad::eOk;
}

// With two reviews, 0 and 1 are valid and 2 gives eInvalidIndex. With none, any index succeeds,
// but only the status is set; the author and date in `review` stay as they were.
Acad::ErrorStatus TolvComment::getReviewStatus(TolvCommentReviewDetail& review, unsigned int index) const
{
    assertReadEnabled();
    if (m_comment->reviews.empty())
        review.status = kReviewNone;
    else if (index < m_comment->reviews.size())
        review = m_comment->reviews[index];
    else
        return Acad::eInvalidIndex;
    return Acad::eOk;
}

unsigned int TolvComment::getLastReviewStatus() const
{
    assertReadEnabled();
    // Reviews are only ever added at the end, so the last one is the latest.
    return m_comment->reviews.empty() ? kReviewNone : m_comment->reviews.back().status;
}

unsigned long TolvComment::numReviewed() const
{
    assertReadEnabled();
    return static_cast<unsigned long>(m_comment->reviews.size());
}

Acad::ErrorStatus TolvComment::setChecked(bool checked)
{
    assertWriteEnabled();
    m_comment->checked = checked;
    return Acad::eOk;
}

bool TolvComment::checked() const
{
    assertReadEnabled();
    return m_comment->checked;
}

void TolvComment::setType(TolvCommentType type)
{
    assertWriteEnabled();
    m_comment->type = static_cast<Adesk::Int16>(type);
}

TolvComment::TolvCommentType TolvComment::getType()
{
    assertReadEnabled();
    const TolvCommentType type{m_comment->type};
    // The stored number may match no enumerator, and is then reported as kType2.
    return type == kType1 || type == kType4 || type == kType8 || type == kType16 ? type : kType2;
}

// Serves the author, subject and text setters; the member pointer picks the string. Null is
// refused before anything changes.
Acad::ErrorStatus TolvComment::setOwnString(wchar_t* TolvCommentContent::*field, const wchar_t* value)
{
    assertWriteEnabled();
    if (!value)
        return Acad::eInvalidInput;
    wchar_t*& stored = m_comment->ownContent().*field;
    replaceString(stored, acutNewString(value)); // Copied before the release: `value` may be the stored string.
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::getOwnString(wchar_t* TolvCommentContent::*field, const wchar_t*& value)
{
    assertReadEnabled();
    // Hands out the stored string, not a copy. The caller must not release it, and it ends when
    // the string is replaced or its record goes away.
    value = m_comment->ownContent().*field;
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::setAuthor(const wchar_t* author)
{
    return setOwnString(&Content::author, author);
}

Acad::ErrorStatus TolvComment::setSubject(const wchar_t* subject)
{
    return setOwnString(&Content::subject, subject);
}

Acad::ErrorStatus TolvComment::setDate(const AcDbDate& date)
{
    assertWriteEnabled();
    m_comment->ownContent().date = date;
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::setText(const wchar_t* text)
{
    return setOwnString(&Content::text, text);
}

Acad::ErrorStatus TolvComment::getAuthor(const wchar_t*& author)
{
    return getOwnString(&Content::author, author);
}

Acad::ErrorStatus TolvComment::getSubject(const wchar_t*& subject)
{
    return getOwnString(&Content::subject, subject);
}

Acad::ErrorStatus TolvComment::getDate(AcDbDate& date)
{
    assertReadEnabled();
    date = m_comment->ownContent().date;
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::getText(const wchar_t*& text)
{
    return getOwnString(&Content::text, text);
}

int TolvComment::replyCount() const
{
    assertReadEnabled();
    // Entry 0 is not a reply: three entries make two replies.
    return static_cast<int>(m_comment->contents.size()) - 1;
}

Acad::ErrorStatus TolvComment::setReply(int index, const TolvCommentContent& reply)
{
    assertWriteEnabled();
    // Index 0 is the comment's own content and replies start at 1, so with two replies the valid
    // range is 0 to 2.
    if (index < 0 || index > replyCount())
        return Acad::eInvalidInput;
    m_comment->contents[index] = reply;
    // The comment's own content has changed, not just a reply, so the hook gets to react.
    if (index == 0)
        modifiedAssociation();
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::getReply(int index, TolvCommentContent& reply)
{
    assertReadEnabled();
    if (index < 0 || index > replyCount())
        return Acad::eInvalidInput;
    // Assigns a deep copy, which stays valid after the entity is closed.
    reply = m_comment->contents[index];
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::appendReply(TolvCommentContent& reply)
{
    assertWriteEnabled();
    // The reply is copied, although it is taken by a reference that is not const.
    m_comment->contents.push_back(reply);
    return Acad::eOk;
}

// Does nothing here. It runs after associateWith() has recorded a new id and after setReply() has
// replaced entry 0.
void TolvComment::modifiedAssociation() {}

void TolvComment::modifiedAssociated() {}

bool TolvComment::isPopup()
{
    return false;
}

AcGePoint3d TolvComment::location() const
{
    return m_comment->location;
}

AcGeVector3d TolvComment::normal() const
{
    return m_comment->normal;
}

AcGeVector3d TolvComment::flowDirection() const
{
    return m_comment->flowDirection;
}

Acad::ErrorStatus TolvComment::setLocation(const AcGePoint3d& location)
{
    m_comment->location = location;
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::setNormal(const AcGeVector3d& normal)
{
    m_comment->normal = normal;
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::setFlowDirection(const AcGeVector3d& direction)
{
    m_comment->flowDirection = direction;
    return Acad::eOk;
}

Acad::ErrorStatus TolvComment::associateWith(const AcDbObjectId& id, bool persistent)
{
    // An entity that is not in a database yet has a null id and was never opened, so there is no
    // write access to check.
    if (!objectId().isNull())
        assertWriteEnabled();
    // Comes before the null test, so passing null while there is no association succeeds. With the
    // same id nothing is updated, not even the persistence.
    if (id == m_comment->associatedId)
        return Acad::eOk;
    // An association can be exchanged for another here, but not removed.
    if (id.isNull())
        return Acad::eIdRequired;

    m_comment->persistentAssociation = persistent;
    m_comment->associatedId = id;
    // The id is recorded by now, so a failure to attach the reactor is reported but the
    // association stays, and the hook below runs either way.
    const Acad::ErrorStatus status = persistent ? attachReactorTo(id) : Acad::eOk;
    modifiedAssociation();
    return status;
}

void TolvComment::associatedWith(AcDbObjectId& id) const
{
    id = m_comment->associatedId;
}
