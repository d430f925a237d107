#pragma once

#include "AcRxClass.h"
#include "AxInterfaces.h"
#include "ComModule.h"

#include <array>

/// One palette property, and the class, or else the command, that gets it.
struct DynamicPropertyMapEntry {
    ComCreator create = nullptr;
    const ACHAR* commandName = nullptr;
    AcRxClass* runtimeClass = nullptr;

    /// Set, with a reference of its own, while the property is attached. It stays attached until the process ends.
    IDynamicProperty* instance = nullptr;
};

/// The six properties, and an empty row that ends the table.
using DynamicPropertyTable = std::array<DynamicPropertyMapEntry, 7>;
extern DynamicPropertyTable DynamicPropertyMap;

/// The table is filled when the module loads, before its classes exist. This takes their present descriptors.
void refreshDynamicPropertyClasses();
