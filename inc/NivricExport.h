#pragma once

/// Marks what other modules may use.
#if defined(NIVRIC_EXPORTS)
#define NIVRIC_API __declspec(dllexport)
#elif defined(_WIN32)
#define NIVRIC_API __declspec(dllimport)
#else
#define NIVRIC_API
#endif
