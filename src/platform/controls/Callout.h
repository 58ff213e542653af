#pragma once
// A pop-up panel anchored beside an object, with an arrow pointing at it. Callout::show opens one through the
// pop-up manager (modal or not). It closes on a touch outside it (when it began or ended there, as set), on one
// of its close keys (the back key and Escape by default), by close(), or when it is taken off the stage in any
// other way; each of these raises "close" once.
//   auto c = Callout::show(panel, icon, CalloutDirection::Up, /*isModal=*/false);
//   c->setBackgroundSkin(bg9);  c->setPaddings(12, 14, 12, 14);
//   c->addEventListener(Callout::CLOSE, ...);
// Subclasses with other outside-touch rules override onStageTouch().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/TouchEvent.h"

namespace platform {

class Stage;

// The side of the origin the callout opens on (Up: above it, its arrow at its bottom).
enum class CalloutDirection { Any, Up, Down, Left, Right };

class Callout : public Control {
 public:
  static constexpr const char* CLOSE = "close";
  using CalloutFactory = std::function<std::shared_ptr<Callout>()>;

  // Opens content beside origin. factory makes the callout (a plain Callout by default); overlayFactory the modal
  // overlay (the callout default, else the pop-up manager's).
  static std::shared_ptr<Callout> show(DisplayObjectPtr content, DisplayObjectPtr origin,
                                       CalloutDirection direction = CalloutDirection::Any, bool isModal = true,
                                       CalloutFactory factory = {}, PopUpManager::OverlayFactory overlayFactory = {});
  static void setDefaultOverlayFactory(PopUpManager::OverlayFactory f);

  Callout();
  ~Callout() override;

  const DisplayObjectPtr& content() const { return content_; }
  void setContent(DisplayObjectPtr content);
  DisplayObjectPtr origin() const { return origin_.lock(); }
  void setOrigin(const DisplayObjectPtr& origin);
  CalloutDirection direction() const { return direction_; }
  void setDirection(CalloutDirection d);
  // Where it actually opened (never Any) as of the last validation.
  CalloutDirection actualDirection() const { return actual_; }

  // Skins may be null (none). The background is never drawn smaller than its own size.
  void setBackgroundSkin(DisplayObjectPtr skin);
  void setTopArrowSkin(DisplayObjectPtr skin) { setArrow(topArrow_, std::move(skin)); }
  void setRightArrowSkin(DisplayObjectPtr skin) { setArrow(rightArrow_, std::move(skin)); }
  void setBottomArrowSkin(DisplayObjectPtr skin) { setArrow(bottomArrow_, std::move(skin)); }
  void setLeftArrowSkin(DisplayObjectPtr skin) { setArrow(leftArrow_, std::move(skin)); }
  const DisplayObjectPtr& backgroundSkin() const { return background_; }
  void setPadding(double all) { setPaddings(all, all, all, all); }
  void setPaddings(double top, double right, double bottom, double left);
  double paddingTop() const { return padTop_; }
  double paddingLeft() const { return padLeft_; }

  bool closeOnTouchBeganOutside() const { return closeBegan_; }
  void setCloseOnTouchBeganOutside(bool on) { closeBegan_ = on; }
  bool closeOnTouchEndedOutside() const { return closeEnded_; }
  void setCloseOnTouchEndedOutside(bool on) { closeEnded_ = on; }
  const std::vector<uint32_t>& closeOnKeys() const { return closeKeys_; }
  void setCloseOnKeys(std::vector<uint32_t> keys) { closeKeys_ = std::move(keys); }
  // Whether closing by itself (outside touch, key) also disposes it (true by default).
  void setDisposeOnSelfClose(bool on) { disposeOnSelfClose_ = on; }
  bool disposeOnSelfClose() const { return disposeOnSelfClose_; }
  // Whether disposing the callout disposes its content (true by default).
  void setDisposeContent(bool on) { disposeContent_ = on; }

  bool isOpen() const { return !closed_ && stage(); }
  // False until the first frame after it opened. Touches already down when it opened never close it.
  bool isReadyToClose() const { return ready_; }
  void close(bool dispose = false);

  void dispose() override;

 protected:
  void draw() override;
  // Every touch event on the stage while open.
  virtual void onStageTouch(TouchEvent& e);
  virtual void onStageKey(KeyboardEvent& e);

 private:
  void setArrow(DisplayObjectPtr& slot, DisplayObjectPtr skin);
  void onAddedToStage(Event& e);
  void onRemovedFromStage(Event& e);
  void onEnterFrame(Event& e);
  void stageTouch(Event& e);
  void stageKey(Event& e);
  Rectangle originBounds() const;

  DisplayObjectPtr content_;
  std::weak_ptr<DisplayObject> origin_;
  CalloutDirection direction_ = CalloutDirection::Any, actual_ = CalloutDirection::Down;
  DisplayObjectPtr background_, topArrow_, rightArrow_, bottomArrow_, leftArrow_;
  std::map<const DisplayObject*, std::pair<double, double>> sizes_;
  double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
  bool closeBegan_ = true, closeEnded_ = true;
  std::vector<uint32_t> closeKeys_{Keyboard::BACK, Keyboard::ESCAPE};
  bool disposeOnSelfClose_ = true, disposeContent_ = true;
  bool ready_ = false, closed_ = false, closing_ = false;
  Stage* listened_ = nullptr;
  int backToken_ = 0;
  // Touches that were down when it opened belong to the gesture that opened it.
  std::set<int> openingTouches_;
  Rectangle lastOrigin_;
};

using CalloutPtr = std::shared_ptr<Callout>;

}  // namespace platform
