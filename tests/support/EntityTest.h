#pragma once

#include "DrawingTest.h"
#include "ListFiler.h"
#include "TolvComments.h"

/// A drawing, with the comment classes registered and the filing gate open.
class EntityTest : public DrawingTest {
protected:
    EntityTest();
};

/// One comment of each of the eleven classes, with something in most of its fields.
std::vector<std::unique_ptr<TolvComment>> sampleComments();

/// A new comment of the same class, made the way the host makes them.
std::unique_ptr<TolvComment> blankLike(const TolvComment& comment);

/// What the object writes to a filer of that type.
Record recordOf(const AcDbObject& object, AcDb::FilerType type = AcDb::kFileFiler);

/// The part of a comment's record that follows the part of its class's parent.
template <typename Parent>
Record recordAfter(const Parent& comment)
{
    ListFiler parentPart;
    comment.Parent::dwgOutFields(&parentPart);
    const Record whole = recordOf(comment);
    return {whole.begin() + std::ssize(parentPart.items), whole.end()};
}

/// Reads the comment's own record again, with `ownPart` in the place of what follows its parent's part.
template <typename Parent>
Acad::ErrorStatus readAfter(Parent& comment, const Record& ownPart)
{
    ListFiler parentPart;
    comment.Parent::dwgOutFields(&parentPart);
    ListFiler filer(parentPart.items + ownPart);
    return comment.dwgInFields(&filer);
}

TolvComment::TolvCommentContent makeReply(const wchar_t* author, const wchar_t* subject, const wchar_t* text);

/// The comment's author, or "(null)".
std::wstring authorOf(TolvComment& comment);

template <typename Polygon>
void addVertices(Polygon& polygon, const AcGePoint3dArray& vertices)
{
    for (const AcGePoint3d& vertex : vertices)
        polygon.addVertex(vertex);
}
