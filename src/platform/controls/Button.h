#pragma once
// Buttons. A tap (a touch that began on the button and ends on it) raises "triggered"; a touch that ends
// elsewhere, or that a scroller or a drag claims, gives nothing. Skins, icons and label formats are chosen per
// state (up, down, hover, disabled; ToggleButton adds the selected looks), falling back to the default ones.
// Touches hit the skin and icon; setQuickHitAreaEnabled(true) makes the whole rectangle answer (tabs, checks).
//   auto b = std::make_shared<Button>();
//   b->setDefaultSkin(std::make_shared<Image>(up));  b->setDownSkin(std::make_shared<Image>(down));
//   b->setLabel("确定");  b->setDefaultLabelFormat(fmt);
//   b->addEventListener(Button::TRIGGERED, Listener::bind(this, &Panel::onOk));
//   b->setIsLongPressEnabled(true);   // "longPress" after longPressDuration; that press then triggers nothing
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace platform {

enum class ButtonState { Up, Down, Hover, Disabled };
enum class IconPosition { Left, Right, Top, Bottom };

class Button : public Control {
 public:
  static constexpr const char* TRIGGERED = "triggered";
  static constexpr const char* LONG_PRESS = "longPress";

  Button();
  ~Button() override;

  const std::string& label() const { return label_; }
  void setLabel(std::string text);

  // --- skins (a skin is sized to the button; the button measures at least its skin's own size) -----------
  void setDefaultSkin(DisplayObjectPtr skin) { setLook(skins_, Look::Default, std::move(skin)); }
  void setUpSkin(DisplayObjectPtr skin) { setLook(skins_, Look::Up, std::move(skin)); }
  void setDownSkin(DisplayObjectPtr skin) { setLook(skins_, Look::Down, std::move(skin)); }
  void setHoverSkin(DisplayObjectPtr skin) { setLook(skins_, Look::Hover, std::move(skin)); }
  void setDisabledSkin(DisplayObjectPtr skin) { setLook(skins_, Look::Disabled, std::move(skin)); }
  DisplayObjectPtr defaultSkin() const { return lookOf(skins_, Look::Default); }
  DisplayObjectPtr downSkin() const { return lookOf(skins_, Look::Down); }
  DisplayObjectPtr disabledSkin() const { return lookOf(skins_, Look::Disabled); }

  // --- icons -----------------------------------------------------------------------------------------------
  void setDefaultIcon(DisplayObjectPtr icon) { setLook(icons_, Look::Default, std::move(icon)); }
  void setDownIcon(DisplayObjectPtr icon) { setLook(icons_, Look::Down, std::move(icon)); }
  void setHoverIcon(DisplayObjectPtr icon) { setLook(icons_, Look::Hover, std::move(icon)); }
  void setDisabledIcon(DisplayObjectPtr icon) { setLook(icons_, Look::Disabled, std::move(icon)); }
  DisplayObjectPtr defaultIcon() const { return lookOf(icons_, Look::Default); }

  // --- label formats ---------------------------------------------------------------------------------------
  void setDefaultLabelFormat(const TextFormat& f) { setFormat(Look::Default, f); }
  void setDownLabelFormat(const TextFormat& f) { setFormat(Look::Down, f); }
  void setHoverLabelFormat(const TextFormat& f) { setFormat(Look::Hover, f); }
  void setDisabledLabelFormat(const TextFormat& f) { setFormat(Look::Disabled, f); }

  // --- layout ----------------------------------------------------------------------------------------------
  IconPosition iconPosition() const { return iconPosition_; }
  void setIconPosition(IconPosition p);
  double gap() const { return gap_; }
  void setGap(double g);
  // Moves the label from its laid-out place.
  void setLabelOffset(double x, double y);
  double labelOffsetX() const { return labelOffsetX_; }
  double labelOffsetY() const { return labelOffsetY_; }
  void setPadding(double all);
  void setPaddings(double top, double right, double bottom, double left);
  HAlign horizontalAlign() const { return hAlign_; }
  void setHorizontalAlign(HAlign a);
  VAlign verticalAlign() const { return vAlign_; }
  void setVerticalAlign(VAlign a);

  // --- long press ------------------------------------------------------------------------------------------
  bool isLongPressEnabled() const { return longPressEnabled_; }
  void setIsLongPressEnabled(bool on) { longPressEnabled_ = on; }
  double longPressDuration() const { return longPressDuration_; }
  void setLongPressDuration(double seconds);

  ButtonState currentState() const { return state_; }
  // The skin and icon shown now (after validation); the label's text field (nullptr before initialize).
  const DisplayObjectPtr& currentSkin() const { return currentSkin_; }
  const DisplayObjectPtr& currentIcon() const { return currentIcon_; }
  TextField* labelField() const { return labelField_.get(); }
  // True while a touch that began on the button is held.
  bool isPressed() const { return touchId_ >= 0; }

  void setIsEnabled(bool enabled) override;
  // What a completed tap does, for keys that stand for one (Enter on a form, the back key on a dialog); nothing
  // while disabled.
  void press() {
    if (isEnabled()) trigger();
  }
  // The button itself is the target, so a touch keeps its target while the skins swap under it.
  DisplayObject* hitTest(Point local) override;
  void dispose() override;

 protected:
  enum class Look {
    Default,
    Up,
    Down,
    Hover,
    Disabled,
    DefaultSelected,
    SelectedUp,
    SelectedDown,
    SelectedHover,
    SelectedDisabled
  };
  using LookMap = std::map<Look, DisplayObjectPtr>;

  void initialize() override;
  void draw() override;
  // A completed tap: raises "triggered" (toggle buttons toggle first).
  virtual void trigger();
  // Whether the selected looks apply (toggle buttons).
  virtual bool selectedLook() const { return false; }

  void setLook(LookMap& map, Look look, DisplayObjectPtr obj);
  DisplayObjectPtr lookOf(const LookMap& map, Look look) const;
  void setFormat(Look look, const TextFormat& f);
  DisplayObjectPtr chooseLook(const LookMap& map) const;
  std::optional<TextFormat> chooseFormat() const;
  void setState(ButtonState s);

  LookMap skins_, icons_;
  std::map<Look, TextFormat> formats_;

 private:
  void onTouch(Event& e);
  void onClaim(Event& e);
  void onRemovedFromStage(Event& e);
  void onEnterFrame(Event& e);
  void cancelTouch();
  bool isInside(const Touch& t) const;
  void refreshLook();
  void layoutContent();

  std::string label_;
  std::shared_ptr<TextField> labelField_;
  DisplayObjectPtr currentSkin_, currentIcon_;
  std::map<const DisplayObject*, std::pair<double, double>> originalSizes_;
  ButtonState state_ = ButtonState::Up;
  IconPosition iconPosition_ = IconPosition::Left;
  double gap_ = 0, labelOffsetX_ = 0, labelOffsetY_ = 0;
  double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
  HAlign hAlign_ = HAlign::Center;
  VAlign vAlign_ = VAlign::Center;
  int touchId_ = -1;
  bool longPressEnabled_ = false, longPressFired_ = false;
  double longPressDuration_ = 0.5;
  int64_t pressStartMs_ = 0;
};

class ToggleButton : public Button {
 public:
  ToggleButton();

  bool isToggle() const { return isToggle_; }
  void setIsToggle(bool on) { isToggle_ = on; }
  bool isSelected() const { return selected_; }
  // Raises "change" when the value changes, from a tap or from code alike.
  virtual void setIsSelected(bool selected);

  void setDefaultSelectedSkin(DisplayObjectPtr s) { setLook(skins_, Look::DefaultSelected, std::move(s)); }
  void setSelectedUpSkin(DisplayObjectPtr s) { setLook(skins_, Look::SelectedUp, std::move(s)); }
  void setSelectedDownSkin(DisplayObjectPtr s) { setLook(skins_, Look::SelectedDown, std::move(s)); }
  void setSelectedHoverSkin(DisplayObjectPtr s) { setLook(skins_, Look::SelectedHover, std::move(s)); }
  void setSelectedDisabledSkin(DisplayObjectPtr s) { setLook(skins_, Look::SelectedDisabled, std::move(s)); }
  void setDefaultSelectedIcon(DisplayObjectPtr i) { setLook(icons_, Look::DefaultSelected, std::move(i)); }
  void setSelectedUpIcon(DisplayObjectPtr i) { setLook(icons_, Look::SelectedUp, std::move(i)); }
  void setSelectedDownIcon(DisplayObjectPtr i) { setLook(icons_, Look::SelectedDown, std::move(i)); }
  void setSelectedDisabledIcon(DisplayObjectPtr i) { setLook(icons_, Look::SelectedDisabled, std::move(i)); }
  void setDefaultSelectedLabelFormat(const TextFormat& f) { setFormat(Look::DefaultSelected, f); }
  void setSelectedDownLabelFormat(const TextFormat& f) { setFormat(Look::SelectedDown, f); }
  void setSelectedHoverLabelFormat(const TextFormat& f) { setFormat(Look::SelectedHover, f); }
  void setSelectedDisabledLabelFormat(const TextFormat& f) { setFormat(Look::SelectedDisabled, f); }

 protected:
  void trigger() override;
  bool selectedLook() const override { return selected_; }
  // What a tap does to the selection (radios only select).
  virtual void toggleOnTap() { setIsSelected(!selected_); }

 private:
  bool isToggle_ = true;
  bool selected_ = false;
};

// A check box: a toggle button whose icon is the box (default icon) and the tick (default selected icon), laid
// out left to right; the disabled skin goes behind the icon.
class Check : public ToggleButton {
 public:
  Check();
};

using ButtonPtr = std::shared_ptr<Button>;
using ToggleButtonPtr = std::shared_ptr<ToggleButton>;

}  // namespace platform
