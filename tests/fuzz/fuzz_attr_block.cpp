// The attribute-mask block reader over arbitrary bodies, as a player record and as a card.
#include <cstddef>
#include <cstdint>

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
  try {
    while (forPlayer.bytesAvailable() > 0) player.RefreshPlayer(forPlayer);
  } catch (const platform::EofError&) {
  }
  game::Card card;
  game::Order forCard(data, size);
  try {
    while (forCard.bytesAvailable() > 0) card.RefreshCard(forCard);
  } catch (const platform::EofError&) {
  }
  return 0;
}
