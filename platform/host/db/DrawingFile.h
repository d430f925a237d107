// The host's own drawing format. All numbers are little-endian, and a text is a 32-bit count of UTF-16 units and
// those units.
//
//   header   "REFDRAW\n", format version (32 bits), handseed (64), number of records (32)
//   record   length of the rest (32), class name, handle (64), what the object's dwgOutFields wrote
//
// Records come by ascending handle. Nothing is lost silently: whatever goes wrong throws a HostError that names the
// object and the reason.
#pragma once

#include "AcDbDatabase.h"
#include "BinaryFiler.h"

#include <filesystem>

constexpr std::size_t kDrawingHeaderSize = 24;

HOST_API void saveDrawing(AcDbDatabase& database, const ByteSink& sink);
HOST_API Bytes saveDrawing(AcDbDatabase& database);
HOST_API std::unique_ptr<AcDbDatabase> loadDrawing(ByteView bytes);

/// An existing file survives any failure unchanged.
HOST_API void saveDrawingFile(AcDbDatabase& database, const std::filesystem::path& path);
HOST_API std::unique_ptr<AcDbDatabase> loadDrawingFile(const std::filesystem::path& path);
