#pragma once
// Base of every control of the kit: named invalidation flags, a one-time initialize hook, a draw pass when the
// control is validated, explicit versus measured size, and an enabled state.
//
//   class Badge : public Control {
//     void initialize() override { addChild(bg_); }                  // once, before the first draw
//     void draw() override {
//       if (isInvalid(INVALIDATION_FLAG_DATA)) ...;                    // what changed since the last draw
//       setSizeInternal(bg_->width(), bg_->height(), false);          // measured size (explicit wins)
//     }
//   };
//   badge->invalidate(Control::INVALIDATION_FLAG_DATA);  // drawn before the next render, or badge->validate()
//
// Controls on the stage are validated once per frame, parents before children, by the ValidationQueue.
// Events: "resize" when the actual size changes, "creationComplete" after the first validation.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

// The axis of bars, sliders and tab rows.
enum class Direction { Horizontal, Vertical };

class Control : public Sprite {
 public:
  static constexpr const char* INVALIDATION_FLAG_ALL = "all";
  static constexpr const char* INVALIDATION_FLAG_DATA = "data";
  static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
  static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
  static constexpr const char* INVALIDATION_FLAG_STATE = "state";
  static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
  static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
  static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
  static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";
  static constexpr const char* CREATION_COMPLETE = "creationComplete";

  Control();
  ~Control() override;

  // --- size ------------------------------------------------------------------------------------------------
  // The actual size (explicit when set, else measured) times the scale.
  double width() const override;
  double height() const override;
  // Sets the explicit size (unscaled by the current scale); NaN clears it and lets the control measure itself.
  void setWidth(double v) override;
  void setHeight(double v) override;
  void setSize(double w, double h);
  double explicitWidth() const { return explicitWidth_; }
  double explicitHeight() const { return explicitHeight_; }
  bool hasExplicitWidth() const { return !std::isnan(explicitWidth_); }
  bool hasExplicitHeight() const { return !std::isnan(explicitHeight_); }
  // Unscaled size as of the last validation (or the explicit size once set).
  double actualWidth() const { return actualWidth_; }
  double actualHeight() const { return actualHeight_; }

  // --- state -----------------------------------------------------------------------------------------------
  bool isEnabled() const { return enabled_; }
  virtual void setIsEnabled(bool enabled);

  // Names a theme can style by (see ThemeHook).
  const std::vector<std::string>& styleNameList() const { return styleNames_; }
  void addStyleName(const std::string& name);
  void removeStyleName(const std::string& name);
  bool hasStyleName(const std::string& name) const;
  // Set by ThemeHook once it has styled the control.
  bool isStyled() const { return styled_; }
  void markStyled() { styled_ = true; }

  // --- validation ------------------------------------------------------------------------------------------
  void invalidate(const std::string& flag = INVALIDATION_FLAG_ALL);
  // With no flag: whether anything is invalid. "all" being invalid makes every flag invalid.
  bool isInvalid(const std::string& flag = {}) const;
  // Runs initialize() if it has not run yet, then draw() when something is invalid.
  void validate();
  bool isInitialized() const { return initialized_; }
  // True after the first validation.
  bool isCreated() const { return created_; }
  bool isValidating() const { return validating_; }

  // Touches anywhere in the actual rectangle hit the control itself (buttons, tabs); otherwise only its
  // visible, touchable children count.
  bool isQuickHitAreaEnabled() const { return quickHitArea_; }
  void setQuickHitAreaEnabled(bool on) { quickHitArea_ = on; }

  // The actual rectangle once the control has a size; before that, its children's bounds.
  Rectangle boundsIn(const Matrix& toSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void dispose() override;

 protected:
  // Builds children once, before the first draw (on the first add to the stage or the first validation).
  virtual void initialize() {}
  // Redraws what the invalid flags name.
  virtual void draw() {}
  // Stores the measured size; the explicit size wins on each axis. Returns whether the actual size changed;
  // with canInvalidate a change also invalidates "size".
  bool setSizeInternal(double width, double height, bool canInvalidate);

 private:
  void initializeNow();
  void onAddedToStage(Event& e);
  void enqueue();
  friend class ValidationQueue;

  double explicitWidth_ = std::numeric_limits<double>::quiet_NaN();
  double explicitHeight_ = std::numeric_limits<double>::quiet_NaN();
  double actualWidth_ = 0, actualHeight_ = 0;
  bool enabled_ = true;
  bool initialized_ = false, initializing_ = false, created_ = false, validating_ = false;
  bool allInvalid_ = false, delayedAll_ = false;
  bool quickHitArea_ = false;
  bool styled_ = false;
  uint64_t queuedIn_ = 0;  // the validation queue that holds it, 0 for none
  std::vector<std::string> flags_, delayed_;
  std::vector<std::string> styleNames_;
};

using ControlPtr = std::shared_ptr<Control>;

// Sizes a skin without scaling it where it can (quads, images, slice images, controls); anything else is
// scaled to the size.
void resizeSkin(DisplayObject& skin, double width, double height);

// Validates the invalid controls on the stage once per frame, after touches and tweens and before rendering,
// parents first. Created on first use; hooks itself into App's loop.
class ValidationQueue {
 public:
  static ValidationQueue& getInstance();
  static bool exists();
  ValidationQueue();
  ~ValidationQueue();
  ValidationQueue(const ValidationQueue&) = delete;
  ValidationQueue& operator=(const ValidationQueue&) = delete;

  void add(Control& control);
  // Validates everything queued (and whatever that invalidates again), parents before children. A control is
  // queued once however often it is invalidated, and the queue is a heap: thousands of invalid controls cost
  // their number times its logarithm, not its square.
  void process();
  size_t size() const { return queue_.size(); }
  bool isProcessing() const { return processing_; }

 private:
  struct Entry {
    int depth;
    uint64_t order;  // among equal depths, the first queued goes first
    std::weak_ptr<DisplayObject> control;
  };
  void hook();
  void push(Entry e);
  std::vector<Entry> queue_;  // a min-heap by depth, then order
  uint64_t id_;
  uint64_t order_ = 0;
  bool processing_ = false;
  int hookId_ = 0;
};

}  // namespace platform
