// The attribute-mask block reader over arbitrary bodies, as a player record and as a card.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "platform/core/Log.h"
#include "session/records/Card.h"
#include "session/records/Player.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static game::Player player;  // kept across inputs, as the one player record is across messages
  game::Order forPlayer(data, size);
  fuzz::atMessageBoundary([&] {
    while (forPlayer.bytesAvailable() > 0) player.RefreshPlayer(forPlayer);
  });
  game::Card card;
  game::Order forCard(data, size);
  fuzz::atMessageBoundary([&] {
    while (forCard.bytesAvailable() > 0) card.RefreshCard(forCard);
  });
  return 0;
}
