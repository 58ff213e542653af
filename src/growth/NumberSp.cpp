/*
 * Keeps a count, its text input and a callback in step, with show() as the one place in the class
 * that changes the value. The buttons and typed text each reach show() through their own range
 * check. The constructor displays 0 without calling the callback, so the owner hears nothing until
 * the first change.
 */
#include "growth/NumberSp.h"

#include <charconv>

#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

NumberSp::NumberSp(int32_t bound, Callback callback) : bound_(std::max(0, bound)), callback_(std::move(callback)) {
  minus_ = ComponentsFactory::createButton("CardStrength.minus", "CardStrength.minus", "", "",
                                           [this](platform::Event&) { minus(); });
  addChild(minus_);
  input_ = ComponentsFactory::createTextInput("0", false, MAX_CHARS, "0-9a-zA-Z ", 0xFFFFFF, 25);
  input_->setPosition(40, 0);
  input_->setSize(70, 34);
  input_->addEventListener(platform::TextInput::CHANGE, Listener::bind(this, &NumberSp::onInput));
  addChild(input_);
  plus_ = ComponentsFactory::createButton("CardStrength.plus", "CardStrength.plus", "", "",
                                          [this](platform::Event&) { plus(); });
  plus_->setPosition(116, 0);
  addChild(plus_);
}

NumberSp::~NumberSp() = default;

void NumberSp::show(int32_t value) {
  nowNum = value;
  // setText() may raise CHANGE; the flag keeps onInput() from taking that for typing and calling
  // show() again.
  writing_ = true;
  input_->setText(std::to_string(value));
  writing_ = false;
  if (callback_) callback_(value);
}

void NumberSp::plus() {
  if (nowNum < bound_) show(nowNum + 1);
}

void NumberSp::minus() {
  if (nowNum > 1) show(nowNum - 1);
}

void NumberSp::type(const std::string& text) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number: "12a" stops early and reads 0, as does a value too large to
  // parse. With a bound of 20, "35" becomes 20.
  if (ec != std::errc() || p != text.data() + text.size()) v = 0;
  if (v < 0) v = 0;
  if (v >= bound_) v = bound_;
  show(static_cast<int32_t>(v));
}

void NumberSp::onInput(platform::Event&) {
  if (!writing_) type(input_->text());
}

void NumberSp::dispose() {
  if (isDisposed()) return;
  input_->removeEventListener(platform::TextInput::CHANGE, Listener::bind(this, &NumberSp::onInput));
  platform::Sprite::dispose();
}

}  // namespace game
