#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class GoldenEggView;
class GoldenEggModel;

// The egg lottery's controller ("GOLDENEGG_SCREEN"): opens the screen, asks for both eggs' lists at every
// opening, sends the smashes and hands the model's events to the screen while it lives.
class GoldenEggCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "GoldenEggCtrl";
  // The card skill screen's open data: the lottery's back button then returns there.
  static constexpr const char* SKILL_FROM = "SkillSysFrom";

  static GoldenEggCtrl& getInstance();
  GoldenEggCtrl();

  void openView(std::any pdata = {}) override;
  // kind 0 golden / 1 colour; type 0, 1, 2 = one, five, ten hammers. The screen checks the stock first.
  void hitHammer(int32_t kind, int32_t type);
  int32_t getCuiziNum() const;

  void moduleViewInitSucceed() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;
  std::shared_ptr<GoldenEggView> screen() const { return screen_.lock(); }

 private:
  void onLuckList(platform::Event&);
  void onPrize(platform::Event&);
  void onSelfList(platform::Event&) {}

  std::weak_ptr<GoldenEggView> screen_;
  bool attached_ = false;
};

}  // namespace game
