#pragma once

#include "AcDbDate.h"
#include "AcDbEntity.h"
#include "NivricExport.h"
#include "RuntimeClass.h"

class TolvCommentInternal;

/// The base of every comment: where it stands, who said what and when, its replies, its review history, its states
/// and its association with one other comment. Popups, scripts and the palette reach any comment through it.
///
/// Other modules are compiled against the order of the virtual operations, so it must not change.
class NIVRIC_API TolvComment : public AcDbEntity {
public:
    NIVRIC_DECLARE_BASE_CLASS(TolvComment);

    /// Kept for the creating module; it means nothing here.
    enum TolvCommentType : Adesk::Int32 { kType1 = 1, kType2 = 2, kType4 = 4, kType8 = 8, kType16 = 16 };
    enum TolvCommentShow : Adesk::Int32 { kShown = 0, kHidden = 1 };
    enum TolvPopupState : Adesk::Int32 { kNoPopup = 0, kPopupClosed = 1, kPopupOpen = 2 };

    /// Every style but kNoArrow is drawn as an open arrow head.
    enum TolvCommentArrowStyle : Adesk::Int32 { kNoArrow = 0, kOpenArrow = 1 };

    // The review states that the palette offers. A record may hold any other status too.
    static constexpr unsigned int kReviewNone = 0x100;
    static constexpr unsigned int kReviewAccepted = 0x200;
    static constexpr unsigned int kReviewRejected = 0x400;
    static constexpr unsigned int kReviewCancelled = 0x800;
    static constexpr unsigned int kReviewCompleted = 0x1000;

    /// A comment or one reply. The record owns its strings, which are null or come from acutNewString.
    struct NIVRIC_API TolvCommentContent {
        TolvCommentContent() = default;
        TolvCommentContent(const TolvCommentContent& other);
        TolvCommentContent(TolvCommentContent&& other) noexcept;
        TolvCommentContent& operator=(TolvCommentContent other) noexcept;
        ~TolvCommentContent();

        wchar_t* author = nullptr;
        wchar_t* subject = nullptr;
        wchar_t* text = nullptr;
        AcDbDate date{AcDbDate::kInitZero};
    };

    /// One step of the review history. The record owns its string in the same way.
    struct NIVRIC_API TolvCommentReviewDetail {
        TolvCommentReviewDetail() = default;
        TolvCommentReviewDetail(const TolvCommentReviewDetail& other);
        TolvCommentReviewDetail(TolvCommentReviewDetail&& other) noexcept;
        TolvCommentReviewDetail& operator=(TolvCommentReviewDetail other) noexcept;
        ~TolvCommentReviewDetail();

        wchar_t* author = nullptr;
        unsigned int status = kReviewNone;
        AcDbDate date;
    };

    ~TolvComment() override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    /// These pass the call on to the associated comment, and record the new state even if that cannot be opened.
    virtual Acad::ErrorStatus closePopup();
    virtual Acad::ErrorStatus openPopup();

    virtual void setShowState(TolvCommentShow state);
    virtual TolvCommentShow showState();
    virtual void setPopupState(TolvPopupState state);
    virtual TolvPopupState popupState();

    /// Records `status` under the logged-on user's name and the present universal time.
    virtual Acad::ErrorStatus addReviewStatus(unsigned int status);
    virtual Acad::ErrorStatus addReviewStatus(const TolvCommentReviewDetail& review);

    /// Without any review this succeeds for every index, and only sets the status of `review` to kReviewNone.
    virtual Acad::ErrorStatus getReviewStatus(TolvCommentReviewDetail& review, unsigned int index) const;
    virtual unsigned int getLastReviewStatus() const;
    virtual unsigned long numReviewed() const;

    virtual Acad::ErrorStatus setChecked(bool checked);
    virtual bool checked() const;
    virtual void setType(TolvCommentType type);
    virtual TolvCommentType getType();

    // The comment's own record. Setters copy and refuse null. A getter's string is null if it was never set, and
    // stays valid until it is changed. Any of these makes the record if there is none yet.
    virtual Acad::ErrorStatus setAuthor(const wchar_t* author);
    virtual Acad::ErrorStatus setSubject(const wchar_t* subject);
    virtual Acad::ErrorStatus setDate(const AcDbDate& date);
    virtual Acad::ErrorStatus setText(const wchar_t* text);
    virtual Acad::ErrorStatus getAuthor(const wchar_t*& author);
    virtual Acad::ErrorStatus getSubject(const wchar_t*& subject);
    virtual Acad::ErrorStatus getDate(AcDbDate& date);
    virtual Acad::ErrorStatus getText(const wchar_t*& text);

    // Replies count from 1, and index 0 is the comment's own record. Without that, replyCount() is -1.
    virtual int replyCount() const;
    virtual Acad::ErrorStatus setReply(int index, const TolvCommentContent& reply);
    virtual Acad::ErrorStatus getReply(int index, TolvCommentContent& reply);
    virtual Acad::ErrorStatus appendReply(TolvCommentContent& reply);

    /// Called when this comment has been given another association, or its own record has been replaced.
    virtual void modifiedAssociation();

    /// Called when the comment that this one is persistently associated with has been closed.
    virtual void modifiedAssociated();

    virtual bool isPopup();

    // The comment's plane. The vectors are stored as they are given, and the y axis is normal x flow direction.
    AcGePoint3d location() const;
    AcGeVector3d normal() const;
    AcGeVector3d flowDirection() const;
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    Acad::ErrorStatus setFlowDirection(const AcGeVector3d& direction);

    /// A persistent association also attaches the drawing's reactor to the other object. If that cannot be opened
    /// the call fails, but the association holds.
    Acad::ErrorStatus associateWith(const AcDbObjectId& id, bool persistent);
    void associatedWith(AcDbObjectId& id) const;

protected:
    TolvComment();

    /// Each concrete class's constructor calls its own init(), which makes the data object.
    virtual void init();

    TolvCommentInternal* m_comment = nullptr; ///< Owned by a derived class.

private:
    Acad::ErrorStatus changePopup(Acad::ErrorStatus (TolvComment::*change)(), TolvPopupState state);
    Acad::ErrorStatus setOwnString(wchar_t* TolvCommentContent::*field, const wchar_t* value);
    Acad::ErrorStatus getOwnString(wchar_t* TolvCommentContent::*field, const wchar_t*& value);
};
