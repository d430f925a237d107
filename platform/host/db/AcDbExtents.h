#pragma once

#include "AcGePoint.h"

#include <algorithm>
#include <limits>

/// A box along the world's axes. It starts empty.
class AcDbExtents {
public:
    bool isEmpty() const { return m_min.x > m_max.x || m_min.y > m_max.y || m_min.z > m_max.z; }
    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }

    void addPoint(const AcGePoint3d& point)
    {
        m_min = {std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z)};
        m_max = {std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z)};
    }

private:
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    AcGePoint3d m_min{kFar, kFar, kFar};
    AcGePoint3d m_max{-kFar, -kFar, -kFar};
};
