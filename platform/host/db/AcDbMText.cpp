#include "AcDbMText.h"

#include "AcDbContainers.h"
#include "AcDbObjectPointer.h"
#include "FilerHelpers.h"

HOST_DEFINE_CLASS(AcDbMText, AcDbEntity, acrxConstruct<AcDbMText>);

namespace {

/// A width that was set from a measure must hold that measure again, whatever the rounding.
constexpr double kFitSlack = 1e-9;

bool isUnit(const AcGeVector3d& v)
{
    return std::abs(v.length() - 1.0) < 1e-9;
}

/// The length of the paragraph break at the head of `text`, or 0.
std::size_t breakLength(std::wstring_view text)
{
    if (text.front() == L'\\')
        return text.starts_with(L"\\P") ? 2 : 0;
    if (text.front() == L'\r')
        return text.starts_with(L"\r\n") ? 2 : 1;
    return text.front() == L'\n' ? 1 : 0;
}

void wrap(std::wstring_view paragraph, double charactersPerLine, AcArray<std::wstring_view>& lines)
{
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0;
    std::size_t characters = 0;
    for (std::size_t wordStart; (wordStart = paragraph.find_first_not_of(L' ', lineEnd)) != paragraph.npos;) {
        const std::size_t wordEnd = std::min(paragraph.find(L' ', wordStart), paragraph.size());
        const std::size_t wordLength = countCodePoints(paragraph.substr(wordStart, wordEnd - wordStart));
        characters += wordStart - lineEnd + wordLength;
        if (lineEnd > lineStart && static_cast<double>(characters) > charactersPerLine) {
            lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
            lineStart = wordStart;
            characters = wordLength;
        }
        lineEnd = wordEnd;
    }
    lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
}

} // namespace

bool AcDbMText::Format::isValid() const
{
    return isUnit(normal) && isUnit(direction) && std::isfinite(textHeight) && textHeight > 0.0 &&
           std::isfinite(width) && width >= 0.0 && (attachment == kTopLeft || attachment == kTopRight);
}

template <typename T>
Acad::ErrorStatus AcDbMText::change(T Format::*field, const T& value)
{
    assertWriteEnabled();
    Format changed = m_format;
    changed.*field = value;
    if (!changed.isValid())
        return Acad::eInvalidInput;
    m_format = changed;
    return Acad::eOk;
}

void AcDbMText::setContents(const ACHAR* contents)
{
    assertWriteEnabled();
    m_contents = contents ? contents : L"";
}

void AcDbMText::setAttachment(AttachmentPoint attachment)
{
    change(&Format::attachment, attachment);
}

void AcDbMText::setLocation(const AcGePoint3d& location)
{
    change(&Format::location, location);
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal)
{
    return change(&Format::normal, AcGeVector3d(normal).normalize());
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction)
{
    return change(&Format::direction, AcGeVector3d(direction).normalize());
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height)
{
    return change(&Format::textHeight, height == 0.0 ? m_format.textHeight : height);
}

Acad::ErrorStatus AcDbMText::setWidth(double width)
{
    return change(&Format::width, std::max(width, 0.0));
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId styleId)
{
    RETURN_IF_NOT_OK(AcDbObjectPointer<AcDbTextStyleTableRecord>(styleId, AcDb::kForRead).openStatus());
    return change(&Format::styleId, styleId);
}

AcArray<std::wstring_view> AcDbMText::lines() const
{
    AcArray<std::wstring_view> lines;
    const std::wstring_view text = m_contents;
    if (text.empty())
        return lines;

    const double charactersPerLine = m_format.width > 0.0
                                         ? m_format.width / (FixedPitchFont::kAdvance * m_format.textHeight) + kFitSlack
                                         : std::numeric_limits<double>::infinity();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = breakLength(text.substr(i))) {
            wrap(text.substr(start, i - start), charactersPerLine, lines);
            start = i += length;
        } else {
            ++i;
        }
    }
    wrap(text.substr(start), charactersPerLine, lines);
    return lines;
}

double AcDbMText::actualWidth() const
{
    double widest = 0.0;
    for (const std::wstring_view line : lines())
        widest = std::max(widest, FixedPitchFont::widthOf(line, m_format.textHeight));
    return widest;
}

double AcDbMText::actualHeight(AcGiWorldDraw* /*context*/) const
{
    return static_cast<double>(lines().size()) * (descent() + ascent());
}

bool AcDbMText::subWorldDraw(AcGiWorldDraw* draw)
{
    AcGiTextStyle style;
    style.setTextSize(m_format.textHeight);
    const AcGeVector3d up = m_format.normal.crossProduct(m_format.direction);

    double depth = ascent();
    for (const std::wstring_view line : lines()) {
        const double shift = m_format.attachment == kTopRight ? FixedPitchFont::widthOf(line, style.textSize()) : 0.0;
        if (!line.empty()) {
            draw->geometry().text(m_format.location - depth * up - shift * m_format.direction, m_format.normal,
                                  m_format.direction, line.data(), static_cast<int>(line.size()), true, style);
        }
        depth += descent() + ascent();
    }
    return true;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& matrix)
{
    AcGeVector3d along = matrix * m_format.direction;
    AcGeVector3d up = matrix * m_format.normal.crossProduct(m_format.direction).normalize();

    Format moved = m_format;
    moved.location.transformBy(matrix);
    moved.width *= along.length();
    moved.textHeight *= up.length();
    moved.direction = along.normalize();
    moved.normal = along.crossProduct(up.normalize()).normalize();
    if (!moved.isValid())
        return Acad::eInvalidInput;
    m_format = moved;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::copyFrom(const AcRxObject* source)
{
    assertWriteEnabled();
    const AcDbMText* other = cast(source);
    if (!other)
        return Acad::eWrongClass;
    copyPropertiesFrom(*other);
    m_format = other->m_format;
    m_contents = other->m_contents;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer)
{
    RETURN_IF_NOT_OK(AcDbEntity::dwgInFields(filer));
    Format format;
    Adesk::Int16 attachment = 0;
    filer->readPoint3d(&format.location);
    filer->readVector3d(&format.normal);
    filer->readVector3d(&format.direction);
    filer->readDouble(&format.textHeight);
    filer->readDouble(&format.width);
    filer->readHardPointerId(&format.styleId);
    RETURN_IF_NOT_OK(filer->readInt16(&attachment));
    format.attachment = AttachmentPoint{attachment};
    if (!format.isValid())
        return Acad::eDamagedData;
    m_format = format;
    return readText(filer, m_contents);
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const
{
    RETURN_IF_NOT_OK(AcDbEntity::dwgOutFields(filer));
    filer->writePoint3d(m_format.location);
    filer->writeVector3d(m_format.normal);
    filer->writeVector3d(m_format.direction);
    filer->writeDouble(m_format.textHeight);
    filer->writeDouble(m_format.width);
    filer->writeHardPointerId(m_format.styleId);
    filer->writeInt16(m_format.attachment);
    return filer->writeString(m_contents.c_str());
}
