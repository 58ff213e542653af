#pragma once
#include "campwar/campwar/PlayerInfo.h"

namespace game {

// Viewing another player: the detail (398) arrives here. The view itself comes with the friends screens; until
// then the last detail is kept for whoever asks.
class LookPlayerCtrl {
 public:
  static LookPlayerCtrl& getInstance();
  void backViewPlayer(PlayerInfoPtr player);
  const PlayerInfoPtr& lastPlayer() const { return last_; }

 private:
  PlayerInfoPtr last_;
};

}  // namespace game
