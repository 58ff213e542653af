// The friend readers over arbitrary bodies: the record lists that run to the body's end (381, 389, 395), the
// single records (390, 391), the player detail (398), the same-level players (399) and the recommendations
// (412). The first byte picks the reader; a body that ends inside a field is dropped as the dispatcher drops it.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "cards/CardsWiring.h"
#include "platform/core/App.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"
#include "shell/timer/GameTimer.h"
#include "shell/timer/TimerManager.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendWiring.h"
#include "social/friend/ProtocalFriendInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The timer pool before the scheduler (the same-level refresh starts a timer), so that it outlives the
  // scheduler when statics go at exit.
  (void)game::GameTimer::poolSize();
  (void)game::TimerManager::getInstance();
  platform::log::setLevel(platform::log::Level::Error);
  platform::App::instance().useManualClock();
  game::CardsWiring::install();
  game::FriendWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  auto& p = game::ProtocalFriendInfo::getInstance();
  game::Order body(data + 1, size - 1);
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 8) {
      case 0:
        p.backFindFriend(body);
        break;
      case 1:
        p.updateFriendList(body);
        break;
      case 2:
        p.handleAddFriend(body);
        break;
      case 3:
        p.handleUpdateFriend(body);
        break;
      case 4:
        p.updateAssistList(body);
        break;
      case 5:
        p.friend_Detail(body);
        break;
      case 6:
        p.SameLevel_Friend_Info(body);
        break;
      default:
        p.backRecommendInfo(body);
        break;
    }
  });
  auto& model = game::ModenManager::getInstance().initFriendModel();
  for (const auto& f : model.friendList())
    if (!f || !f->Common_Card) __builtin_trap();  // every listed record carries its card
  return 0;
}
