#pragma once
#include "arena/ArenaOverlay.h"

namespace game {

// The ladder's top list: asks for it (541) when built and shows the list held meanwhile.
class ArenaBattleRankScreen : public ArenaOverlay {
 public:
  static constexpr double GAP = 20;
  ArenaBattleRankScreen();
  ~ArenaBattleRankScreen() override;
  void dispose() override;
  void showList();

 private:
  void onHeroes(platform::Event&);
  bool listening_ = false;
};

}  // namespace game
