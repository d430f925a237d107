#pragma once

#include "AcDbDatabase.h"

/// A small floor plan under review, with comments of all eleven kinds. The module must be running.
std::unique_ptr<AcDbDatabase> makeSampleReview();
