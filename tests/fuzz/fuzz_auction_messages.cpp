// The reader of the auction's offer list (723) over arbitrary bodies.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"
#include "shop/auction/ProtocalBlackMarket.h"

// Hands each input whole to the offer list reader, dropping truncated or out-of-range bodies as
// the dispatcher would, while other exceptions stop the run; log level and manual clock are set
// once beforehand.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  platform::App::instance().useManualClock();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No byte is taken off as a selector, so an empty input reaches the reader too.
  game::Order body(data, size);
  fuzz::atMessageBoundary([&] { game::ProtocalBlackMarket::getInstance().backAuctionInfo(body); });
  return 0;
}
