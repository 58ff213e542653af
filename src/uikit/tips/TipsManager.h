#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsCallout.h"

namespace game {

// The tips service. A screen fills an object's tip bag and registers the object once with setUpTips; the
// service follows each press on it (timed by a ticker on the object's frames), opens the tip in a callout
// beside it and closes it again. Every touch it takes for itself is marked in the object's bag, and the cells
// that hold such an object ask isTipsStopBubble before acting on a tap.
//   auto bag = TipsBag::ensure(icon.get());
//   bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
//   bag->set("data", TextTipData{"金币", 120, 30});
//   TipsManager::getIns().setUpTips(icon, "top");
class TipsManager : public platform::EventDispatcher {
 public:
  // Tip types.
  static constexpr int GOODS_TIPS = 1;
  static constexpr int CARD_TIPS = 2;
  static constexpr int TEXT_TIPS = 3;
  static constexpr int ILLUSTRATEDEVLOUTIONTIPS = 6;
  static constexpr int BUFF_TIPS = 8;
  static constexpr int GOD_TIPS = 10;
  static constexpr int EQUIP_TIPS = 12;

  // Keys of the bag.
  static constexpr const char* PROP_TYPE = "type";
  static constexpr const char* PROP_DATA = "data";
  static constexpr const char* PROP_TRIGGER_MODE = "triggerMode";
  static constexpr const char* PROP_DELAY = "delay";
  static constexpr const char* PROP_TIMEOUT = "timeout";
  static constexpr const char* PROP_MOVE_TO_BREAK = "moveBreak";
  static constexpr const char* PROP_MOVE_TO_CLOSE = "moveClose";
  static constexpr const char* PROP_PHASE_ENDED_TO_CLOSE = "endedClose";
  static constexpr const char* PROP_TRIGGER_SOURCE_REOPEN = "triggerSourceReOpen";
  static constexpr const char* PROP_MASK_CLICK_PASS = "maskClickPass";
  static constexpr const char* PROP_CALLOUT_CLICK_PASS = "calloutClickPass";
  static constexpr const char* PROP_PADDINGS = "paddings";
  static constexpr const char* PROP_DELAY_STOP_BUBBLE = "prop_delay_stop_bubble";
  static constexpr const char* PROP_MOVE_STOP_BUBBLE = "prop_move_stop_bubble";
  static constexpr int PROP_TIMEOUT_DEFAULT = 2000;
  static constexpr int DELAY_MAX = 2000;
  static constexpr int TIMEOUT_MAX = 3000;
  static constexpr double MOVE_DISTANCE = 10;
  static constexpr double PADDINGS_DEFAULT = 12;

  // Trigger modes.
  static constexpr const char* MODE_ENDED = "ended";
  static constexpr const char* MODE_BEGAN = "began";
  static constexpr const char* MODE_MOVED = "moved";

  // Debug switches of the developer test tool.
  static constexpr const char* CHECK_NORMAL = "check_normal";
  static constexpr const char* CHECK_ONLY_DOWN = "check_only_down";
  static constexpr const char* CHECK_ONLY_UP = "check_only_up";
  static constexpr const char* CHECK_IG_SOURCEREOPEN = "check_ig_sourcereopen";
  static constexpr const char* CHECK_IG_STOPEVENTBUBBLE = "check_ig_stopeventbubble";
  static constexpr const char* CHECK_IG_STOPEVENTBUBBLE2 = "check_ig_stopeventbubble2";
  static constexpr const char* CHECK_IG_TIME = "check_ig_time";
  static constexpr const char* CHECK_IG_MOVE = "check_ig_move";

  // Builds the view of a tip from its data; nullptr opens nothing.
  using ViewFactory = std::function<platform::DisplayObjectPtr(const std::any& data)>;

  static TipsManager& getIns();
  TipsManager();
  ~TipsManager() override;

  // Makes the object touchable, remembers its direction ("top", "bottom", "left", "right", "any") and listens
  // to its touches (once, however often it is registered).
  void setUpTips(const platform::DisplayObjectPtr& target, const std::string& direction);
  // Stops listening to the object (when given) and closes whatever tip is open.
  void removeEvent(const platform::DisplayObjectPtr& target);
  void removeEvent(platform::DisplayObject* target);

  // True when the object's touch is claimed by the service.
  static bool isTipsStopBubble(const platform::DisplayObject* target);
  static void resetStopBubble(platform::DisplayObject* target);

  static void initCheck();
  static bool getCheckType(const std::string& type);
  // Toggles a known switch and returns its new value; an unknown name changes nothing and reads false.
  static bool setCheckType(const std::string& type);

  // The view of a tip type. The card, item, text and buff views are built in; the others are registered by
  // their subsystems.
  void registerView(int type, ViewFactory factory);
  bool hasView(int type) const { return views_.count(type) != 0; }

  // One key of a bag by the reading rule: absent or not among the allowed values gives the first allowed value.
  static std::any getPropValue(const TipsBag* tipsData, const std::string& propIndex,
                               const std::vector<std::any>& propLimitList,
                               const std::function<std::any(const std::any&)>& propLimitCheck = {});
  static std::string triggerModeOf(const TipsBag* bag);
  static int delayOf(const TipsBag* bag);
  static int timeoutOf(const TipsBag* bag);
  static bool flagOf(const TipsBag* bag, const std::string& key);

  // What tests and screens look at.
  bool isTipOpen() const;
  const std::shared_ptr<platform::Callout>& callout() const { return callout_; }
  platform::DisplayObjectPtr currentSource() const { return source_.lock(); }
  std::string directionOf(const platform::DisplayObject* target) const;

  // Closes the open tip and forgets the current press.
  void calloutClose();

 private:
  struct TipTriggerCondition {
    std::string type;
    bool status = false;
    std::function<bool()> callback;
    int time = 0;
    int timeCount = 0;
    double lastX = 0, lastY = 0;
    explicit TipTriggerCondition(std::string kind) : type(std::move(kind)) {}
    void reset() {
      time = 0;
      timeCount = 0;
      status = false;
      callback = nullptr;
    }
  };

  void button_triggeredHandler(platform::Event& e);
  void triggerBegan(platform::DisplayObject* target, const platform::Touch& touch, platform::TouchEvent& event);
  void triggerEnd(platform::DisplayObject* target, platform::TouchEvent& event);
  void triggerMove(platform::DisplayObject* target, const platform::Touch& touch);
  bool checkTargetSourceReopen(platform::DisplayObject* target, platform::TouchEvent& event);
  void resetConditions();
  bool isArmed(const TipTriggerCondition* c) const;
  void timerStart(platform::DisplayObject* target);
  void timerStop(platform::DisplayObject* target);
  void onDelayTimer();
  bool triggerEndCallback();
  void stopEventBubble(platform::TouchEvent* event, platform::DisplayObject* marked);
  void calloutShow(const platform::DisplayObjectPtr& source);
  platform::DisplayObjectPtr buildView(int type, const std::any& data) const;
  void targetCalloutCloseHandler(platform::Event& e);
  void resetStopBubbleCheck(platform::DisplayObject* target);
  void resetTips();
  void watchSource(platform::DisplayObject* source);
  void unwatchSource();
  std::string effectiveMode(const TipsBag* bag) const;
  // The current source while it lives.
  platform::DisplayObject* src() const { return source_.expired() ? nullptr : sourceRaw_; }

  std::shared_ptr<platform::Callout> callout_;
  std::weak_ptr<platform::DisplayObject> source_;
  platform::DisplayObject* sourceRaw_ = nullptr;
  // The source of the open tip, watched for leaving the stage.
  std::weak_ptr<platform::DisplayObject> watched_;
  TipTriggerCondition delay_{"type_time"};
  TipTriggerCondition move_{"type_move"};
  TipTriggerCondition timeout_{"type_time"};
  std::vector<TipTriggerCondition*> armed_;
  std::map<int, ViewFactory> views_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
