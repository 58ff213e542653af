#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "shell/modulebase/BaseModuleView.h"
#include "tables/csv/CsvRow.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The military rank screen: the list of the 35 ranks, the player's camp and rank, the four attributes of the
// selected rank, the honour gauge with promotion, and the daily salary.
class HonorView : public BaseModuleView {
 public:
  static constexpr const char* SALARY_TEXT = "领取工资";
  static constexpr const char* SALARY_TAKEN = "已领取";
  static constexpr const char* EFFECT = "honourUpEff";
  static constexpr double EFFECT_FPS = 12;

  HonorView();
  ~HonorView() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

  // Redraws the player part; a rank above the one shown last plays the promotion effect.
  void drawPlayer();
  // The salary button as isGainRank says.
  void setSalaryState();
  void onSalary();
  void onPromote();

  int32_t level() const { return level_; }
  const std::shared_ptr<platform::List>& rankList() const { return list_; }
  const std::shared_ptr<MyLabel>& campLabel() const { return camp_; }
  const std::shared_ptr<MyLabel>& rankLabel() const { return rank_; }
  const std::array<std::shared_ptr<MyLabel>, 4>& attributeLabels() const { return attrs_; }
  const std::shared_ptr<MyLabel>& honourText() const { return honourText_; }
  const std::shared_ptr<Gauge>& gauge() const { return gauge_; }
  const std::shared_ptr<platform::Button>& promoteButton() const { return promote_; }
  const std::shared_ptr<MyLabel>& salaryLabel() const { return salary_; }
  const std::shared_ptr<platform::Button>& salaryButton() const { return salaryBtn_; }
  // The promotion effect now playing, null when none.
  const platform::MovieClipPtr& effect() const { return effect_; }
  int32_t effectsPlayed() const { return effectsPlayed_; }

 private:
  void buildInfo();
  void showAttributes(const CsvRowPtr& row);
  void playEffect();
  void stopEffect();
  void onSelection(platform::Event&);
  void onPlayerData(platform::Event&);
  void onArenaInfo(platform::Event&);
  void onGainRank(platform::Event&);
  void listenModel(bool on);

  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::Sprite> info_;
  std::shared_ptr<platform::Image> emblem_;
  std::shared_ptr<MyLabel> camp_, rank_, honourText_, salary_;
  std::array<std::shared_ptr<MyLabel>, 4> attrs_;
  std::shared_ptr<Gauge> gauge_;
  std::shared_ptr<platform::Button> promote_, salaryBtn_;
  platform::MovieClipPtr effect_;
  int32_t level_ = 0;
  int32_t effectsPlayed_ = 0;
  bool built_ = false;
  bool modelListening_ = false;
  bool busListening_ = false;
};

}  // namespace game
