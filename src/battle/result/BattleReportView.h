#pragma once
#include <any>
#include <memory>
#include <optional>

#include "battle/result/BattleReportInfoView.h"
#include "battle/result/BattleReportRewardView.h"
#include "platform/display/Image.h"
#include "shell/modulebase/AModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "uikit/icons/EffectObject.h"

namespace game {

// "SCREEN_BATTLE_REPORT": the backdrop, the large result panel picture and, once it has arrived, the info
// panel sliding in from the left and the reward panel from the right.
class BattleReportView : public AModuleView, public IBattleReportViewHooks {
 public:
  static constexpr const char* BG = "battle_reward_bg";
  static constexpr double BG_X = 60, BG_Y = 130, BG_W = 851, BG_H = 466;
  static constexpr double PANEL_Y = 30, INFO_X = 0, REWARD_X = 460, SLIDE_SECONDS = 0.2;

  BattleReportView();
  ~BattleReportView() override;

  void configUI() override;
  void setupData(std::any data = {}) override;
  std::shared_ptr<platform::Button> getCloseBtn() const override;
  // The first and the last box's bounds in parent's space; none while the panels do not exist.
  std::optional<platform::Rectangle> getBoxsRect(platform::DisplayObject* parent) const;

  const std::shared_ptr<BattleReportInfoView>& infoView() const { return info_; }
  const std::shared_ptr<BattleReportRewardView>& rewardView() const { return reward_; }

  void dispose() override;

 private:
  void onBg(const platform::TexturePtr& texture);
  void open();
  void onSlid();
  void playLevelUp();

  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<BattleReportInfoView> info_;
  std::shared_ptr<BattleReportRewardView> reward_;
  std::shared_ptr<EffectObject> upEffect2_, upEffect1_;
  bool requested_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
