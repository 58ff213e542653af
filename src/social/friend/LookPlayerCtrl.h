#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "campwar/campwar/PlayerInfo.h"

namespace game {

class LookPlayerView;

// Viewing another player: asks for the player's detail (398) and shows the reply in one pop-up over the
// current screen. The reply is labelled with the last request, whatever it answers.
class LookPlayerCtrl {
 public:
  static LookPlayerCtrl& getInstance();
  LookPlayerCtrl();
  ~LookPlayerCtrl();
  LookPlayerCtrl(const LookPlayerCtrl&) = delete;
  LookPlayerCtrl& operator=(const LookPlayerCtrl&) = delete;

  void viewPlayer(int32_t actorId, const std::string& actorName);
  void backViewPlayer(PlayerInfoPtr player);

  const PlayerInfoPtr& lastPlayer() const { return last_; }
  int32_t actorId() const { return actorId_; }
  const std::string& actorName() const { return actorName_; }
  // The pop-up while it is in the display tree.
  std::shared_ptr<LookPlayerView> view() const { return view_.lock(); }

 private:
  void onViewRemoved();

  int32_t actorId_ = 0;
  std::string actorName_;
  PlayerInfoPtr last_;
  std::weak_ptr<LookPlayerView> view_;
};

}  // namespace game
