/*
 * Builds the shared quantity prompt and keeps one number in step with its text field, its buttons
 * and the lines that follow from it. A derived prompt calls buildFrame() first, because
 * setQuantity() writes to the field made there, and sets the bound before the quantity. Typing and
 * the buttons also end in setQuantity(), which calls the derived refreshLines().
 */
#include "equipment/itembag/ItemPrompt.h"

#include <charconv>

#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Event;

ItemPrompt::ItemPrompt() = default;

// The field starts with the text "1", the first value of quantity_, so the two agree before
// setQuantity() has run.
void ItemPrompt::buildFrame(const std::string& title, double stepperY, const std::string& okLabel) {
  buildPanel(PANEL_W, PANEL_H, PANEL_X, PANEL_Y);
  initPaneltitleBg("titleDi", PANEL_X + (PANEL_W - 221) / 2, PANEL_Y - 32);
  initPanelTextTitle(title, 221, 65, PANEL_X + (PANEL_W - 221) / 2, PANEL_Y - 32);
  const double y = PANEL_Y + stepperY;
  minus_ = ComponentsFactory::createButton("itemBag.minus", "itemBag.minus", "", "", [this](Event&) { minus(); });
  minus_->setPosition(PANEL_X + 60, y);
  addChild(minus_);
  input_ = ComponentsFactory::createTextInput("1", false, MAX_CHARS, "0-9", 0xFFFFFF, 20, "SourceSansPro",
                                              "itemBag.inputBg");
  input_->setPosition(PANEL_X + 110, y + 4);
  input_->setSize(120, 36);
  input_->addEventListener(platform::TextInput::CHANGE, platform::Listener::bind(this, &ItemPrompt::onInputChange));
  addChild(input_);
  plus_ = ComponentsFactory::createButton("itemBag.plus", "itemBag.plus", "", "", [this](Event&) { plus(); });
  plus_->setPosition(PANEL_X + 240, y);
  addChild(plus_);
  max_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", "最大", [this](Event&) { toMax(); });
  max_->setPosition(PANEL_X + 300, y);
  addChild(max_);
  ok_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", okLabel, [this](Event&) { onOk(); });
  ok_->setPosition(PANEL_X + (PANEL_W - 120) / 2, PANEL_Y + PANEL_H - 70);
  addChild(ok_);
}

std::shared_ptr<MyLabel> ItemPrompt::label(const std::string& text, double x, double y, double w, uint32_t color) {
  auto l = std::make_shared<MyLabel>(text, w, color, "left", 28, 18);
  l->setPosition(PANEL_X + x, PANEL_Y + y);
  addChild(l);
  return l;
}

std::shared_ptr<platform::DisplayObject> ItemPrompt::icon(int32_t itemId, double x, double y) {
  auto i = std::make_shared<GoodsItem>();
  i->setData(GoodsItem::IMG_GOODS, itemId, -1, 0, false, false);
  i->setTouchable(false);
  i->setPosition(PANEL_X + x, PANEL_Y + y);
  addChild(i);
  return i;
}

// writing_ covers the write to the field, so a CHANGE raised by setText() is not taken for typing
// and cannot lead back here. No range is checked; that is left to the callers.
void ItemPrompt::setQuantity(int32_t n) {
  quantity_ = n;
  writing_ = true;
  input_->setText(std::to_string(n));
  writing_ = false;
  refreshLines();
}

// With a bound of 20, "0" and an empty text give 1, "7" gives 7 and "35" gives 20. The corrected
// number is written back to the field.
void ItemPrompt::onTyped(const std::string& text) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  // Nine digits always fit; anything else reads as 0.
  if (std::from_chars(text.data(), end, v).ptr != end) v = 0;
  int32_t n = v <= 0 ? 1 : static_cast<int32_t>(v);
  // The bound is applied after the minimum of 1, so it has the last word.
  if (n >= bound_) n = bound_;
  setQuantity(n);
}

void ItemPrompt::onInputChange(Event&) {
  if (!writing_) onTyped(input_->text());
}

void ItemPrompt::minus() {
  if (quantity_ > 1) setQuantity(quantity_ - 1);
}

void ItemPrompt::plus() {
  if (quantity_ < bound_) setQuantity(quantity_ + 1);
}

void ItemPrompt::toMax() {
  if (quantity_ < bound_) setQuantity(bound_);
}

}  // namespace game
