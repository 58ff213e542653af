#pragma once
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class WeekGiftView;

// The week gift ("WEEK_GIFT_SCREEN"): week points exchanged for four packs. It listens to player updates only
// while its screen is open; it lives for the whole run.
class WeekGiftCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "WeekGiftCtrl";
  static WeekGiftCtrl& getInstance();
  WeekGiftCtrl();

  void openView(std::any data = {}) override;
  // The town's red dot: the points reach some pack's price (the stock does not count).
  static bool getWeekGiftCanGet();
  // The town's icon: some stock is left.
  static bool getWeekShow();
  void refreshData();
  void addSingleGood(const std::shared_ptr<platform::DisplayObject>& obj);
  void dispose() override;
  std::shared_ptr<WeekGiftView> view() const;
  bool listening() const { return listening_; }

 private:
  void updataWeek(platform::Event&);
  bool listening_ = false;
};

}  // namespace game
