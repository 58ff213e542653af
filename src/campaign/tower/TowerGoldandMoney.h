#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The towers' currency bar: diamonds and gold, following the player record.
class TowerGoldandMoney : public platform::Sprite {
 public:
  TowerGoldandMoney();
  ~TowerGoldandMoney() override;
  void dispose() override;

  const MyLabelPtr& diamonds() const { return money_; }
  const MyLabelPtr& gold() const { return gold_; }

 private:
  void refresh(platform::Event&);
  void show();

  MyLabelPtr money_, gold_;
  bool listening_ = false;
};

}  // namespace game
