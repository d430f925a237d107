#pragma once

#include "AcDbDatabase.h"

#include <string>

/// What the entities of model space draw, seen from above and fitted to a white page, with one group an entity.
/// Primitives that are not finite are left out. Throws a HostError if an entity cannot be opened.
std::string renderSvg(AcDbDatabase& database);
