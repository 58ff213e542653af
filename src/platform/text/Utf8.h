#pragma once
#include "platform/core/Utf8.h"

namespace platform::text {

using platform::appendUtf8;
using platform::decodeUtf8;
using platform::encodeUtf8;

}  // namespace platform::text
