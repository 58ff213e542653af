#pragma once
#include "battle/figures/SceneCardObject.h"

namespace game {

// A boss's figure: the larger box with the boss HP skin, the boss portrait inside it.
class SceneBossCard : public SceneCardObject {
 public:
  explicit SceneBossCard(int32_t pos);
  void setCardData(std::shared_ptr<BattleCardInfo> cardInfo) override;
};

}  // namespace game
