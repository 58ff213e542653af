#pragma once
#include <memory>

#include "battle/figures/SceneFormationObject.h"

namespace game {

class BattleCardInfo;

// A formation of one side for the developer tools: one figure of the test card at each of the side's nine
// positions, each marked with its position and its place in the formation.
class TestFormation : public SceneFormationObject {
 public:
  static constexpr int32_t TEST_CARD = 30027;
  static constexpr double RIGHT_X = 560;

  TestFormation(bool isLeft, const std::shared_ptr<platform::DisplayObjectContainer>& container);

  // The battle wrapper of an empty card of the test card's row.
  static std::shared_ptr<BattleCardInfo> testCardInfo();

 protected:
  void initCardList() override;
};

}  // namespace game
