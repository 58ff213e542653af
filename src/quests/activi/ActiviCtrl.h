#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ActiviView;
class Order;

// The ranking event's controller ("GAME_TALENT_SCREEN"): the phase's minute countdown, the season and
// category changes of the open screen, and the readers of 621 and 622 that the shops hand over.
class ActiviCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ActiviCtrl";
  static constexpr const char* OVER_TEXT = "活动已经结束!";
  static constexpr int64_t TICK_MS = 60000;
  // The phase lengths: phase p ends 7 x p days after the opening.
  static constexpr int64_t PHASE_SECONDS = 604800;

  static ActiviCtrl& getInstance();
  ActiviCtrl();

  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<ActiviView> screen() const { return screen_.lock(); }

  void goOpenTimes();
  void removeOpenTimes();
  bool counting() const;
  void changeViewTab(int32_t tabid = 0);
  void setNewTabList(int32_t phase);
  void setNewTallyList(int32_t phase);
  void setTallyState();
  // Puts a display object (the gift contents) on top of the open screen.
  void addSingleGood(const platform::DisplayObjectPtr& item);

  // 621: phase, opening time and server time.
  void getActiviTime(Order& body);
  // 622: the rankings of the seasons of the phase it was asked in.
  void getActiviList(Order& body);

 private:
  void tick();

  std::weak_ptr<ActiviView> screen_;
  // The phase of every 622 asked for and not yet answered, oldest first.
  std::deque<int32_t> asked_;
};

}  // namespace game
