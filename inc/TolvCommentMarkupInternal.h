#pragma once

#include "TolvCommentInternal.h"

template <typename T>
bool hasIndex(const AcArray<T>& list, long long index)
{
    return index >= 0 && index < std::ssize(list);
}

template <typename T>
Acad::ErrorStatus getItem(const AcArray<T>& list, long long index, T& item)
{
    if (!hasIndex(list, index))
        return Acad::eInvalidIndex;
    item = list[index];
    return Acad::eOk;
}

template <typename T>
Acad::ErrorStatus setItem(AcArray<T>& list, long long index, const T& item)
{
    if (!hasIndex(list, index))
        return Acad::eInvalidIndex;
    list[index] = item;
    return Acad::eOk;
}

/// Exactly `count` items, and no spare storage. A negative count is 0.
template <typename T>
void setItemCount(AcArray<T>& list, long long count)
{
    list.resize(static_cast<std::size_t>(std::max(count, 0LL)));
    list.shrink_to_fit();
}

/// The data of the comments that are drawn from point lists.
///
/// Callers and damaged drawings can leave the polylines in any shape, so the classes that expect a certain one go
/// through polyline(), point() and restoredPolyline(): reading takes a missing polyline as empty and a missing point
/// as the origin, and writing first restores what it needs.
class TolvCommentMarkupInternal : public TolvCommentInternal {
public:
    static constexpr double kMostCloudIntensity = 2.0;

    const AcGePoint3dArray& polyline(std::size_t index = 0) const;
    AcGePoint3d point(std::size_t pointIndex, std::size_t polylineIndex = 0) const;

    /// That polyline, made or lengthened if need be to hold at least `points` points.
    AcGePoint3dArray& restoredPolyline(std::size_t points, std::size_t index = 0);

    /// Replaces a point that the first polyline has, and so restores nothing.
    Acad::ErrorStatus replacePoint(int index, const AcGePoint3d& point);

    /// The intensity to draw with. A filed one is kept as it was read, and may be anything.
    double drawnCloudIntensity() const;

    /// Draws a closed shape's outline, over its fill if it has one.
    void drawShape(AcGiWorldDraw* draw, std::span<const AcGePoint3d> outline) const;

    /// Draws the first polyline as a closed shape, or as a cloud if there are enough bumps for one.
    void drawClosedPolyline(AcGiWorldDraw* draw, int bumps) const;

    AcArray<AcGePoint3dArray> polylines;
    double cloudIntensity = 0.0;

    // Stored drawings fix the record, and it has no place for these two.
    bool fill = false;
    AcCmEntityColor fillColor;
};
