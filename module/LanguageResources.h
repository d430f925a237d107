#pragma once

#include <windows.h>

/// Loads the texts of the language that the user has chosen for the product family, from a file beside the module.
/// Null if that is English, unknown or not installed. The result is never freed.
HMODULE loadLanguageResourceModule() noexcept;
