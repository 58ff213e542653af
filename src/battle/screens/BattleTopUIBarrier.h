#pragma once
#include "battle/screens/BattleTopUIBase.h"

namespace platform {
class Check;
}

namespace game {

// The campaign and tower bar: the base, the stage and wave (or tower layer and floor) label, the helping
// friend's captain skill, the rest box (from level 20) and, on a stage once won perfectly, the auto-fight box.
class BattleTopUIBarrier : public BattleTopUIBase {
 public:
  static constexpr int32_t REST_LEVEL = 20;

  // viewKind 0 campaign, 1 tower.
  explicit BattleTopUIBarrier(int32_t viewKind);
  ~BattleTopUIBarrier() override;

  MyLabel* stageLabel() const { return stageTxt_.get(); }
  MyLabel* friendSkillText() const { return friendTxt_.get(); }
  platform::Check* restBox() const { return restBox_.get(); }
  platform::Check* autoBox() const { return autoBox_.get(); }
  void dispose() override;

 protected:
  void initHandler() override;
  void updateBount() override;

 private:
  void onPlayerData(platform::Event& e);
  void onRest(platform::Event& e);
  void onAuto(platform::Event& e);
  void showRest();

  int32_t viewKind_;
  std::shared_ptr<platform::Image> plate_;
  std::shared_ptr<MyLabel> stageTxt_;
  std::shared_ptr<MyLabel> friendTxt_;
  std::shared_ptr<platform::Check> restBox_;
  std::shared_ptr<platform::Check> autoBox_;
};

}  // namespace game
