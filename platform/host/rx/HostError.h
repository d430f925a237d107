#pragma once

#include "Unicode.h"

#include <stdexcept>

/// A failure of one of the host's own jobs, such as loading a drawing or a module, worded for the user in UTF-8.
/// It never crosses a module's code: what modules call reports an Acad::ErrorStatus.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit HostError(std::wstring_view message) : std::runtime_error(toUtf8(message)) {}
};
