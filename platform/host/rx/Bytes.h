#pragma once

#include "HostTypes.h"

#include <functional>
#include <span>
#include <string_view>

using Bytes = AcArray<Adesk::UInt8>;
using ByteView = std::span<const Adesk::UInt8>;

/// Takes output piece by piece, so that nobody has to hold all of it.
using ByteSink = std::function<void(ByteView)>;

inline ByteView bytesOf(std::string_view text)
{
    return {reinterpret_cast<const Adesk::UInt8*>(text.data()), text.size()};
}
