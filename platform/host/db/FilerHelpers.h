// Composite fields that several of the host's own classes file.
#pragma once

#include "AcDbDwgFiler.h"

Acad::ErrorStatus readText(AcDbDwgFiler* filer, std::wstring& text);

/// Erased objects are left out.
Acad::ErrorStatus writeIdList(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids);
Acad::ErrorStatus readIdList(AcDbDwgFiler* filer, AcDbObjectIdArray& ids);
