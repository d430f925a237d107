#pragma once

#include "AcDbObjectId.h"

#include <functional>

/// One line of the property palette.
struct PaletteRow {
    std::wstring category;
    std::wstring name;
    std::wstring value; ///< By its name, where the property names its values.
    bool enabled = true;

    /// Takes a value as the user would type it, and throws a HostError if it is refused. Empty if read-only.
    std::function<void(const std::wstring& value)> set;
};

/// What the palette shows for an entity, grouped by category: the properties of its automation object, and the
/// dynamic properties of its class and base classes. Throws a HostError if it has no automation object.
HOST_API AcArray<PaletteRow> paletteOf(AcDbObjectId id);

/// Sets the property that is shown under `name`, whatever its case. Throws a HostError that says what was refused.
HOST_API void setPaletteValue(AcDbObjectId id, std::wstring_view name, const std::wstring& value);
