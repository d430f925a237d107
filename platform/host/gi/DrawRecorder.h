#pragma once

#include "AcGiWorldDraw.h"

#include <string>

/// One recorded drawing call, with the traits that held for it.
struct Primitive {
    enum class Kind { polyline, polygon, arc, text };

    Kind kind = Kind::polyline;
    AcGePoint3dArray points; ///< For an arc its start, a point on it and its end; for a text its position.
    AcCmEntityColor color;
    AcGiFillType fillType = kAcGiFillNever;

    // Texts only.
    std::wstring text{};
    double textSize = 0.0;
    AcGeVector3d normal{};
    AcGeVector3d direction{};
};

/// The host's graphics device: it keeps what it is given, for others to render or examine.
class HOST_API DrawRecorder final : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiSubEntityTraits {
public:
    struct Options {
        double deviation = 0.01;
        bool dragging = false;
    };

    DrawRecorder() = default;
    explicit DrawRecorder(Options options) : m_options(options) {}

    /// Hands over all that was drawn since the last call.
    AcArray<Primitive> takePrimitives();

    AcGiWorldGeometry& geometry() override { return *this; }
    AcGiSubEntityTraits& subEntityTraits() override { return *this; }
    bool isDragging() const override { return m_options.dragging; }
    double deviation(AcGiDeviationType, const AcGePoint3d&) const override { return m_options.deviation; }

    AcCmEntityColor trueColor() const override { return m_color; }
    void setTrueColor(const AcCmEntityColor& color) override { m_color = color; }
    AcGiFillType fillType() const override { return m_fillType; }
    void setFillType(AcGiFillType fillType) override { m_fillType = fillType; }

    void polyline(Adesk::UInt32 count, const AcGePoint3d* points, const AcGeVector3d* normal,
                  std::intptr_t subEntityMarker) override;
    void polygon(Adesk::UInt32 count, const AcGePoint3d* points) override;
    void circularArc(const AcGePoint3d& start, const AcGePoint3d& pointOnArc, const AcGePoint3d& end,
                     AcGiArcType type) override;
    void text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              const ACHAR* characters, int length, bool raw, const AcGiTextStyle& style) override;
    void draw(AcGiDrawable* drawable) override;

private:
    Primitive& record(Primitive::Kind kind, AcGePoint3dArray points);

    Options m_options;
    AcCmEntityColor m_color = AcCmEntityColor::fromIndex(AcCmEntityColor::kForegroundIndex);
    AcGiFillType m_fillType = kAcGiFillNever;
    AcArray<Primitive> m_primitives;
};
