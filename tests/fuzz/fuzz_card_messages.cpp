// The readers of the card messages over arbitrary bodies: the card lists (206, 207), the destroyed cards
// (208), the owned card ids (217) and the formations (304). The first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "cards/CardsWiring.h"
#include "cards/ProtocalCardInfo.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static constexpr int32_t kIds[] = {206, 207, 208, 217, 304};
  auto& cards = game::ProtocalCardInfo::getInstance();
  // Each input starts from an empty collection, so that appends do not pile up across inputs.
  game::Order empty(std::vector<uint8_t>{0, 0, 0, 0});
  empty.MsgId = 207;
  cards.updateCardList(empty);
  // A second pass reads the formation against the cards the first one left.
  for (int pass = 0; pass < 2; ++pass) {
    game::Order body(data + 1, size - 1);
    body.MsgId = kIds[(data[0] + pass) % std::size(kIds)];
    fuzz::atMessageBoundary([&] {
      switch (body.MsgId) {
        case 206:
          cards.backCardList(body);
          break;
        case 207:
          cards.updateCardList(body);
          break;
        case 208:
          cards.backDestroyCard(body);
          break;
        case 217:
          cards.updateowncards(body);
          break;
        default:
          cards.formationUpdate(body);
      }
    });
  }
  return 0;
}
