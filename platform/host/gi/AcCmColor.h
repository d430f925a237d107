#pragma once

#include "HostTypes.h"

/// A colour packed into 32 bits: the method in the top byte, and below it red, green and blue, or an index.
/// It starts as black by colour.
class AcCmEntityColor {
public:
    enum ColorMethod : Adesk::UInt8 { kByColor = 1, kByIndex = 2 };

    static constexpr Adesk::UInt16 kForegroundIndex = 7;
    static constexpr Adesk::UInt16 kByLayerIndex = 256;

    constexpr AcCmEntityColor() = default;
    constexpr AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue)
        : m_value(pack(kByColor, red << 16 | green << 8 | blue))
    {}

    static constexpr AcCmEntityColor fromIndex(Adesk::UInt16 index)
    {
        AcCmEntityColor color;
        color.setColorIndex(index);
        return color;
    }

    constexpr bool isByColor() const { return m_value >> 24 == kByColor; }

    /// 0xRRGGBB; meaningful by colour only.
    constexpr Adesk::UInt32 rgb() const { return m_value & 0xFFFFFF; }

    /// A colour that has no index answers with the foreground's.
    constexpr Adesk::Int16 colorIndex() const
    {
        return static_cast<Adesk::Int16>(isByColor() ? kForegroundIndex : m_value);
    }
    constexpr void setColorIndex(Adesk::UInt16 index) { m_value = pack(kByIndex, index); }

    /// The packed value. This host keeps no other form, so trueColor() is the same.
    constexpr Adesk::UInt32 color() const { return m_value; }
    constexpr Adesk::UInt32 trueColor() const { return m_value; }
    constexpr void setColor(Adesk::UInt32 packed) { m_value = packed; }

    bool operator==(const AcCmEntityColor&) const = default;

private:
    static constexpr Adesk::UInt32 pack(ColorMethod method, Adesk::UInt32 value) { return method << 24 | value; }

    Adesk::UInt32 m_value = pack(kByColor, 0);
};

/// The colour property of an entity. It starts as "by layer".
class AcCmColor {
public:
    constexpr AcCmColor() = default;
    constexpr explicit AcCmColor(AcCmEntityColor color) : m_color(color) {}

    constexpr AcCmEntityColor entityColor() const { return m_color; }
    constexpr Adesk::UInt16 colorIndex() const { return m_color.colorIndex(); }

    bool operator==(const AcCmColor&) const = default;

private:
    AcCmEntityColor m_color = AcCmEntityColor::fromIndex(AcCmEntityColor::kByLayerIndex);
};
