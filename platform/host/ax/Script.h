#pragma once

#include "AcDbDatabase.h"

#include <functional>

using ScriptPrinter = std::function<void(std::wstring_view line)>;

/// Runs VBScript in the system's engine. The script sees one object, `Drawing`, with Count, Item(index),
/// Add(className) and Print. Its items are the entities of model space that have an automation class. An error that
/// the script does not handle throws a HostError that names the line.
HOST_API void runScript(AcDbDatabase& database, const std::wstring& source, const ScriptPrinter& print);
