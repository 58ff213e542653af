#pragma once
#include "support/Pump.h"

namespace peer {

using testsupport::pumpUntil;

}  // namespace peer
