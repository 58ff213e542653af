#pragma once
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class GoodsItem;
class TowerModel;

// The mop-up's control panel: totals, progress, time needed, auto-sell and the start button. A run asks for
// its first floor at once (or when a running cooldown ends), then one floor every 30 s on a 1000-ms ticker.
class MopupInfoView : public platform::Sprite {
 public:
  static constexpr const char* RESET_RECORD = "rest_record";
  static constexpr double ColdingTime = 0.5;
  static constexpr int32_t generalTime = 30;
  static constexpr int64_t TICK_MS = 1000;
  static constexpr const char* PAUSE = "暂停";

  explicit MopupInfoView(TowerModel& model);
  ~MopupInfoView() override;

  void onStart();
  // After a progress report.
  void updata(size_t records);
  void reset(bool fail);
  void backCooling();
  void dispose() override;

  int32_t battleTotal() const { return battleTotal_; }
  int32_t currenNum() const { return currenNum_; }
  int32_t need() const { return need_; }
  int32_t currenMaxBattle() const { return currenMaxBattle_; }
  int32_t totalTime() const { return totalTime_; }
  bool running() const { return btnState_; }
  int32_t tickCount() const { return count_; }
  int32_t autoSell() const { return autoSell_; }
  const std::shared_ptr<platform::Button>& startButton() const { return start_; }
  const std::shared_ptr<platform::Check>& autoSellBox() const { return sell_; }
  const MyLabelPtr& goldLine() const { return gold_; }
  const MyLabelPtr& expLine() const { return exp_; }
  const MyLabelPtr& progressLine() const { return progress_; }
  const MyLabelPtr& timeLine() const { return time_; }
  const std::vector<std::shared_ptr<GoodsItem>>& lootIcons() const { return icons_; }
  // The floor id of floor n of the shown layer.
  int32_t floorId(int32_t n) const;

 private:
  void firstStep();
  void askFloor();
  void tick();
  void startTicker();
  void stopTicker();
  void setRunning(bool on);
  void texts();
  void onTotals(platform::Event&);
  void onLayerChange(platform::Event&);
  void onSell(platform::Event&);
  void clearGrid();

  TowerModel& model_;
  int32_t battleTotal_ = 0, currenNum_ = 0, need_ = 0, currenMaxBattle_ = 0, autoSell_ = 0;
  int32_t totalTime_ = generalTime;
  int32_t count_ = 0;
  bool btnState_ = false, ticking_ = false, listening_ = false;
  MyLabelPtr gold_, exp_, progress_, time_;
  std::shared_ptr<platform::ScrollContainer> grid_;
  std::vector<std::shared_ptr<GoodsItem>> icons_;
  std::shared_ptr<platform::Check> sell_;
  std::shared_ptr<platform::Button> start_;
};

}  // namespace game
