// The eleven automation classes, one for each kind of comment.
#pragma once

#include "CommentAutomationObject.h"
#include "TolvComments.h"

// The first argument is the class itself, so that the base can reach static members such as
// Class::Error. The other arguments must all belong to one kind of comment: the entity is what
// CreateNewObject makes, the ids are what clients ask for, and the last is the registry script
// that UpdateRegistry runs. The interface also decides whether CloudIntensity is implemented and
// listed: that follows from its being derived from IVexaCommentMarkup, not from the entity.
class CVexaCommentInk : public CommentAutomationObject<CVexaCommentInk, TolvCommentInk, &CLSID_VexaCommentInk,
                                                       IVexaCommentInk, &IID_IVexaCommentInk, IDR_COMMENT_INK> {};

class CVexaCommentLine : public CommentAutomationObject<CVexaCommentLine, TolvCommentLine, &CLSID_VexaCommentLine,
                                                        IVexaCommentLine, &IID_IVexaCommentLine, IDR_COMMENT_LINE> {};

class CVexaCommentNote : public CommentAutomationObject<CVexaCommentNote, TolvCommentNote, &CLSID_VexaCommentNote,
                                                        IVexaCommentNote, &IID_IVexaCommentNote, IDR_COMMENT_NOTE> {};

class CVexaCommentOval : public CommentAutomationObject<CVexaCommentOval, TolvCommentOval, &CLSID_VexaCommentOval,
                                                        IVexaCommentOval, &IID_IVexaCommentOval, IDR_COMMENT_OVAL> {};

class CVexaCommentPolygon
    : public CommentAutomationObject<CVexaCommentPolygon, TolvCommentPolygon, &CLSID_VexaCommentPolygon,
                                     IVexaCommentPolygon, &IID_IVexaCommentPolygon, IDR_COMMENT_POLYGON> {};

class CVexaCommentPolyline
    : public CommentAutomationObject<CVexaCommentPolyline, TolvCommentPolyline, &CLSID_VexaCommentPolyline,
                                     IVexaCommentPolyline, &IID_IVexaCommentPolyline, IDR_COMMENT_POLYLINE> {};

// Setting Author or Subject here can fail with E_ACCESSDENIED, when the popup cannot reach the
// comment it belongs to. Reading them in that state answers as for a comment without content.
class CVexaCommentPopup : public CommentAutomationObject<CVexaCommentPopup, TolvCommentPopup, &CLSID_VexaCommentPopup,
                                                         IVexaCommentPopup, &IID_IVexaCommentPopup, IDR_COMMENT_POPUP> {
};

class CVexaCommentSquare
    : public CommentAutomationObject<CVexaCommentSquare, TolvCommentSquare, &CLSID_VexaCommentSquare,
                                     IVexaCommentSquare, &IID_IVexaCommentSquare, IDR_COMMENT_SQUARE> {};

// The CloudIntensity accessors open the entity as a TolvCommentMarkup, which a stamp is not, so
// they refuse rather than answer with a number.
class CVexaCommentStamp : public CommentAutomationObject<CVexaCommentStamp, TolvCommentStamp, &CLSID_VexaCommentStamp,
                                                         IVexaCommentStamp, &IID_IVexaCommentStamp, IDR_COMMENT_STAMP> {
};

// CloudIntensity is refused here for the same reason as for a stamp.
class CVexaCommentTextBox
    : public CommentAutomationObject<CVexaCommentTextBox, TolvCommentTextBox, &CLSID_VexaCommentTextBox,
                                     IVexaCommentTextBox, &IID_IVexaCommentTextBox, IDR_COMMENT_TEXT_BOX> {};

class CVexaCommentTextEdit
    : public CommentAutomationObject<CVexaCommentTextEdit, TolvCommentTextEdit, &CLSID_VexaCommentTextEdit,
                                     IVexaCommentTextEdit, &IID_IVexaCommentTextEdit, IDR_COMMENT_TEXT_EDIT> {};
