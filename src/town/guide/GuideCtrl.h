#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timers.h"
#include "platform/display/DisplayObject.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "town/guide/GuideModel.h"
#include "town/guide/GuideView.h"

namespace game {

class INavigator;
class CardPartModen;
class Card;

// showMsg's placing arguments: a direction, a fixed hole, and offsets of the hole and the cursor; 0 and ""
// by default.
struct GuideMsgArgs {
  std::string dir;
  double x = 0, y = 0, w = 0, h = 0;
  double offset_x = 0, offset_y = 0, offset_w = 0, offset_h = 0;
  double offset_cursor_x = 0, offset_cursor_y = 0;

  GuideMsgArgs& toward(std::string d) {
    dir = std::move(d);
    return *this;
  }
  GuideMsgArgs& hole(double hx, double hy, double hw, double hh) {
    x = hx, y = hy, w = hw, h = hh;
    return *this;
  }
  GuideMsgArgs& grow(double ox, double oy, double ow, double oh) {
    offset_x = ox, offset_y = oy, offset_w = ow, offset_h = oh;
    return *this;
  }
  GuideMsgArgs& cursorBy(double cx, double cy) {
    offset_cursor_x = cx, offset_cursor_y = cy;
    return *this;
  }
};

// The tutorial's engine: opens guides at their moments and runs the open guides in passes. A pass gives the
// first open guide (in the model's order) its step, which looks at the showing screen, asks it for a control
// through its hooks and points at it; a pass comes 50 ms after the last check() and every 300 ms while a guide
// claims the passes.
class GuideCtrl {
 public:
  static constexpr int64_t CHECK_DELAY_MS = 50;
  static constexpr int64_t REPEAT_MS = 300;
  // A hole is judged (does anything under it take a tap?) once it has stood still this long, or once it has
  // been moving this long.
  static constexpr int64_t HOLE_SETTLE_MS = 500;
  static constexpr int64_t HOLE_WAIT_MS = 3000;

  using MsgArgs = GuideMsgArgs;

  static GuideCtrl& getInstance();
  GuideCtrl();
  ~GuideCtrl();

  void start();
  // A trigger above 0 becomes the pending one (with its arguments); a pass follows 50 ms after the last call.
  void check(int32_t trigger = 0, std::vector<std::any> args = {});
  void checkBagFull();
  void checkFulwar();
  void checkBadge();
  void checkFubenPass();
  void skipAll();
  bool ifGuiding() const { return active_ != nullptr; }
  bool ifGuideGodegg() const;

  // --- what the steps use ----------------------------------------------------------------------------------
  int32_t trigger() const { return trigger_; }
  void consumeTrigger();
  // Argument i of the pending trigger; empty when there are fewer.
  std::any getTriggerArgs(size_t i) const;
  void showMsg(const GuideEntryPtr& guide, const platform::DisplayObjectPtr& focus,
               const platform::DisplayObjectPtr& parent, const std::string& text, const MsgArgs& args = {});
  void showCursor(const GuideEntryPtr& guide, const platform::DisplayObjectPtr& focus,
                  const platform::DisplayObjectPtr& parent, double offset_x = 0, double offset_y = 0);
  void showMove(platform::DisplayObjectContainer* parent, double x1, double y1, double x2, double y2);
  void complete(const GuideEntryPtr& guide);
  void remove(const GuideEntryPtr& guide);

  // The pass itself (the timers call it; tests may too).
  void loop();

  // One point of a hole's grid: what a tap there would hit, and where it stands on the stage.
  struct HoleSpot {
    const platform::DisplayObject* hit = nullptr;
    platform::Rectangle bounds;
    bool operator==(const HoleSpot&) const = default;
  };

  // --- for tests and the road ------------------------------------------------------------------------------
  GuideView* view() const { return view_.get(); }
  const GuideEntryPtr& activeGuide() const { return active_; }
  bool repeating() const { return repeat_ && repeat_->running(); }
  bool passPending() const;
  const std::vector<std::any>& triggerArgs() const { return args_; }
  // The direction showMsg chooses for a hole when none is given.
  static std::string direction(double x, double y, double w, double h, double tipHeight);

 private:
  struct Step {
    void (GuideCtrl::*plain)(const GuideEntryPtr&) = nullptr;
    bool (GuideCtrl::*boolean)(const GuideEntryPtr&) = nullptr;
  };
  static const std::map<std::string, Step>& steps();

  void clearFor(const GuideEntryPtr& guide);
  void clearView();
  // Whether the hole (layer coordinates) and what lies under it have stood still long enough to be judged.
  bool holeSettled(const platform::Rectangle& hole, std::vector<HoleSpot> content);
  // Starts the judging of the next hole afresh: nothing is taken as standing still yet.
  void forgetHole();
  void cancelPass();
  void onGuideRemoved(platform::Event& e);
  void onGuideUpdated(platform::Event& e);
  void onTransitionStart(platform::Event& e);
  void onTransitionComplete(platform::Event& e);
  void onPlayerUpdate(platform::Event& e);
  void onItemList(platform::Event& e);
  void checkLevel();
  void checkAdvance();
  std::shared_ptr<Card> evolvableCard() const;

  // --- the steps (GuideSteps.cpp) ------------------------------------------------------------------------
  void guide_fight(const GuideEntryPtr& e);
  void guide_deploy(const GuideEntryPtr& e);
  void guide_strength(const GuideEntryPtr& e);
  void guide_tower(const GuideEntryPtr& e);
  bool guide_badge(const GuideEntryPtr& e);
  void guide_selteam(const GuideEntryPtr& e);
  void guide_fullwar(const GuideEntryPtr& e);
  void guide_firstpay(const GuideEntryPtr& e);
  void guide_limittimegift(const GuideEntryPtr& e);
  void guide_limitnumgift(const GuideEntryPtr& e);
  void guide_advance(const GuideEntryPtr& e);
  bool guide_quest(const GuideEntryPtr& e);
  bool guide_advance2(const GuideEntryPtr& e);
  bool guide_strength2(const GuideEntryPtr& e);
  // Shared step shapes.
  bool pointAt(const GuideEntryPtr& e, const GuideTarget& target, const std::string& text, const MsgArgs& a = {});
  bool cursorAt(const GuideEntryPtr& e, const GuideTarget& target, double ox = 0, double oy = 0);
  void talk(const GuideEntryPtr& e, const std::string& text, const MsgArgs& a = {});
  void wayBack(const GuideEntryPtr& e);
  void menuRoad(const GuideEntryPtr& e, const char* icon, const std::string& iconText, const std::string& menuText);
  void openGift(const GuideEntryPtr& e, const char* ctrl, std::any data);

  GuideModel& model_;
  CardPartModen* cards_ = nullptr;
  std::unique_ptr<GuideView> view_;
  GuideEntryPtr active_;
  int32_t trigger_ = 0;
  std::vector<std::any> args_;
  uint32_t pending_ = 0;
  std::unique_ptr<platform::Timer> repeat_;
  bool shownMsg_ = false, shownMove_ = false, shownCursor_ = false;
  std::string stuckReason_;                        // why the last mask offered the skip; logged when it changes
  std::optional<platform::Rectangle> judgedHole_;  // the hole of the last pass, and since when it stands there
  std::vector<HoleSpot> judgedContent_;            // what lay under it
  int64_t holeSince_ = 0;
  int64_t movingSince_ = -1;    // the hole has not stood still since then (-1: it has)
  bool transitioning_ = false;  // between the navigator's transition start and its end
  int32_t lastLevel_ = 0;
  int64_t lastBarrier_ = 0;
  std::weak_ptr<INavigator> navigator_;
};

}  // namespace game
