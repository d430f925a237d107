/*
 * Keeps one table of the comment classes and walks it forwards to register them and backwards to
 * delete them.
 */
#include "CommentClasses.h"

#include "TolvCommentAssocReactor.h"
#include "TolvComments.h"

namespace {

struct ClassMembers {
    void (*rxInit)();
    AcRxClass* (*desc)();
};

template <typename... Classes>
constexpr std::array kMembersOf = {ClassMembers{Classes::rxInit, Classes::desc}...};

// The order matters: a parent has to stand before its children.
constexpr auto kClasses =
    kMembersOf<TolvComment, TolvCommentTextBox, TolvCommentMarkup, TolvCommentPopup, TolvCommentStamp,
               TolvCommentTextEdit, TolvCommentNote, TolvCommentSquare, TolvCommentPolygon, TolvCommentPolyline,
               TolvCommentInk, TolvCommentOval, TolvCommentLine, TolvCommentAssocReactor>;

} // namespace

void registerCommentClasses()
{
    for (const ClassMembers& members : kClasses)
        members.rxInit();
}

void deleteCommentClasses()
{
    // desc() is called only now, because a descriptor exists only after rxInit() has run.
    for (auto members = kClasses.rbegin(); members != kClasses.rend(); ++members)
        deleteAcRxClass(members->desc());
}
