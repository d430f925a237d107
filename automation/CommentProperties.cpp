/*
 * Reads and writes single properties of the comment with a given id, and turns the outcome into an
 * HRESULT. Each accessor opens the comment through readObject or writeObject and does its work in
 * the function passed to them. Author and subject share getText and putText, and date and time
 * share getDateFields; the callers pick the member functions. Cloud intensity opens the entity as
 * a TolvCommentMarkup instead of a TolvComment, so it works for fewer kinds of comment.
 */
#include "CommentProperties.h"

#include "AxAccess.h"
#include "TolvCommentMarkup.h"

#include <array>

// The getters do not look at the entity's status: a popup without a comment reads as a comment without content.

namespace {

using TextGetter = Acad::ErrorStatus (TolvComment::*)(const wchar_t*&);
using TextSetter = Acad::ErrorStatus (TolvComment::*)(const wchar_t*);

HRESULT getText(AcDbObjectId id, TextGetter getter, BSTR* output)
{
    return readObject<TolvComment>(id, output, [&](TolvComment& comment) {
        // The getter's status is ignored, so this null is what remains if it sets no text, and it
        // is then answered as null.
        const wchar_t* text = nullptr;
        (comment.*getter)(text);
        return text ? answerText(output, text) : answer(output, nullptr);
    });
}

HRESULT putText(AcDbObjectId id, TextSetter setter, BSTR text)
{
    return writeObject<TolvComment>(id, [&](TolvComment& comment) {
        // Callers pass null to leave the text as it is. Any other refusal is a popup that cannot reach its comment.
        return (comment.*setter)(text) == Acad::eOk || !text ? S_OK : E_ACCESSDENIED;
    });
}

using DateField = short (AcDbDate::*)() const;

// The format needs exactly three %d, in the order of `fields`. The short values are promoted to
// int when passed.
HRESULT getDateFields(AcDbObjectId id, const wchar_t* format, std::array<DateField, 3> fields, BSTR* output)
{
    return readObject<TolvComment>(id, output, [&](TolvComment& comment) {
        AcDbDate date;
        comment.getDate(date);
        // Three short values take at most six characters each, so 100 is ample. Nothing is padded:
        // five past nine and seven seconds reads "9:5:7".
        std::array<wchar_t, 100> text{};
        swprintf_s(text.data(), text.size(), format, (date.*fields[0])(), (date.*fields[1])(), (date.*fields[2])());
        return answerText(output, text.data());
    });
}

} // namespace

HRESULT CommentProperties::getAuthor(AcDbObjectId id, BSTR* author)
{
    return getText(id, &TolvComment::getAuthor, author);
}

HRESULT CommentProperties::putAuthor(AcDbObjectId id, BSTR author)
{
    return putText(id, &TolvComment::setAuthor, author);
}

HRESULT CommentProperties::getSubject(AcDbObjectId id, BSTR* subject)
{
    return getText(id, &TolvComment::getSubject, subject);
}

HRESULT CommentProperties::putSubject(AcDbObjectId id, BSTR subject)
{
    return putText(id, &TolvComment::setSubject, subject);
}

HRESULT CommentProperties::getContent(AcDbObjectId id, BSTR* content)
{
    return readObject<TolvComment>(id, content, [&](TolvComment& comment) {
        const wchar_t* text = nullptr;
        comment.getText(text);
        // Unlike getText, this answers a missing text with an empty string. Line feeds stay, so
        // "a\r\nb" becomes "a \nb".
        std::wstring shown = text ? text : L"";
        std::ranges::replace(shown, L'\r', L' ');
        return answerText(content, shown);
    });
}

HRESULT CommentProperties::getDate(AcDbObjectId id, BSTR* date)
{
    return getDateFields(id, L"%d/%d/%d", {&AcDbDate::month, &AcDbDate::day, &AcDbDate::year}, date);
}

HRESULT CommentProperties::getTime(AcDbObjectId id, BSTR* time)
{
    return getDateFields(id, L"%d:%d:%d", {&AcDbDate::hour, &AcDbDate::minute, &AcDbDate::second}, time);
}

HRESULT CommentProperties::getCloudIntensity(AcDbObjectId id, double* intensity)
{
    return readObject<TolvCommentMarkup>(
        id, intensity, [&](TolvCommentMarkup& markup) { return answer(intensity, markup.cloudIntensity()); });
}

HRESULT CommentProperties::putCloudIntensity(AcDbObjectId id, double intensity)
{
    return writeObject<TolvCommentMarkup>(id, [&](TolvCommentMarkup& markup) {
        // A refused value gives E_FAIL, whereas a refused text gives E_ACCESSDENIED.
        return markup.setCloudIntensity(intensity) == Acad::eOk ? S_OK : E_FAIL;
    });
}
