#include "EntityTest.h"

#include "BuiltInModule.h"

EntityTest::EntityTest()
{
    startBuiltInModule();
    gFileFilingEnabled = true;
}

std::vector<std::unique_ptr<TolvComment>> sampleComments()
{
    std::vector<std::unique_ptr<TolvComment>> samples;
    const auto make = [&]<typename T>(T* comment) -> T& {
        samples.emplace_back(comment);
        comment->setAuthor(L"Zoë \U0001F600");
        comment->setText(L"Check this");
        comment->addReviewStatus(TolvComment::TolvCommentReviewDetail());
        return *comment;
    };
    const auto size = [](auto& comment) -> auto&
    {
        comment.setLocation({1, 2, 0});
        comment.setWidth(8);
        comment.setHeight(4);
        return comment;
    };
    const AcGePoint3dArray triangle = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};

    make(new TolvCommentInk).addStroke(triangle);
    make(new TolvCommentLine({0, 0, 0}, {9, 0, 0})).setCaptionProperty(TolvCommentLine::kTopCaption);
    make(new TolvCommentNote({1, 1, 0}, 2, 4));
    size(make(new TolvCommentOval)).setCloudIntensity(1.0);
    addVertices(make(new TolvCommentPolygon), triangle);
    addVertices(make(new TolvCommentPolyline), triangle);
    size(make(new TolvCommentPopup)).setTitleHeight(1.5);
    size(make(new TolvCommentSquare)).setCloudIntensity(0.5);
    make(new TolvCommentStamp({1, 2, 0}, 8, 4)).setFaceText(L"APPROVED");
    TolvCommentTextBox& box = size(make(new TolvCommentTextBox));
    box.setCallout(true);
    box.setCalloutConnector({-3, 0, 0}, {-1, 0, 0});
    make(new TolvCommentTextEdit).addPolylineAt(0, {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    return samples;
}

std::unique_ptr<TolvComment> blankLike(const TolvComment& comment)
{
    return std::unique_ptr<TolvComment>(TolvComment::cast(comment.isA()->create()));
}

Record recordOf(const AcDbObject& object, AcDb::FilerType type)
{
    ListFiler filer({}, type);
    EXPECT_EQ(object.dwgOutFields(&filer), Acad::eOk);
    return filer.items;
}

TolvComment::TolvCommentContent makeReply(const wchar_t* author, const wchar_t* subject, const wchar_t* text)
{
    TolvComment::TolvCommentContent reply;
    reply.author = acutNewString(author);
    reply.subject = acutNewString(subject);
    reply.text = acutNewString(text);
    return reply;
}

std::wstring authorOf(TolvComment& comment)
{
    const wchar_t* author = nullptr;
    comment.getAuthor(author);
    return author ? author : L"(null)";
}
