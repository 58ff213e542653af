#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "equipment/itembag/ItemPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The frame and quantity stepper the sale and compound prompts share: minus, a digits-only input of nine
// characters, plus and "最大". The quantity is 1 at first; typing 0 or nothing gives 1, and a value at or
// above the bound gives the bound.
class ItemPrompt : public ItemPanel {
 public:
  static constexpr double PANEL_W = 460, PANEL_H = 330;
  static constexpr double PANEL_X = (960 - PANEL_W) / 2, PANEL_Y = (640 - PANEL_H) / 2 + 10;
  static constexpr int MAX_CHARS = 9;

  int32_t quantity() const { return quantity_; }
  int32_t bound() const { return bound_; }
  const std::shared_ptr<platform::TextInput>& input() const { return input_; }
  const std::shared_ptr<platform::Button>& minusButton() const { return minus_; }
  const std::shared_ptr<platform::Button>& plusButton() const { return plus_; }
  const std::shared_ptr<platform::Button>& maxButton() const { return max_; }
  const std::shared_ptr<platform::Button>& okButton() const { return ok_; }

  // Typing: the text's value, clamped as above.
  void onTyped(const std::string& text);
  void minus();
  void plus();
  void toMax();

 protected:
  ItemPrompt();
  // The frame, its title and the stepper row at y (panel coordinates); ok is the confirm button.
  void buildFrame(const std::string& title, double stepperY, const std::string& okLabel);
  void setBound(int32_t bound) { bound_ = bound; }
  void setQuantity(int32_t n);
  // Rewrites what follows from the quantity.
  virtual void refreshLines() = 0;
  virtual void onOk() = 0;
  std::shared_ptr<MyLabel> label(const std::string& text, double x, double y, double w, uint32_t color = 0xFFFFFF);
  std::shared_ptr<platform::DisplayObject> icon(int32_t itemId, double x, double y);

 private:
  void onInputChange(platform::Event&);

  int32_t quantity_ = 1;
  int32_t bound_ = 1;
  bool writing_ = false;
  std::shared_ptr<platform::TextInput> input_;
  std::shared_ptr<platform::Button> minus_, plus_, max_, ok_;
};

}  // namespace game
