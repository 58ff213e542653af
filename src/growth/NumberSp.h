#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"

namespace game {

// A stepper for a count: minus, a text input and plus. The buttons move within 1 and the bound; typing gives
// any value from 0 to the bound (text that is no number reads 0). Every new value goes to the callback.
class NumberSp : public platform::Sprite {
 public:
  using Callback = std::function<void(int32_t)>;
  static constexpr int MAX_CHARS = 9;

  NumberSp(int32_t bound, Callback callback);
  ~NumberSp() override;

  int32_t nowNum = 0;
  int32_t bound() const { return bound_; }

  void plus();
  void minus();
  // As if the player typed the text.
  void type(const std::string& text);

  const std::shared_ptr<platform::TextInput>& input() const { return input_; }
  const std::shared_ptr<platform::Button>& plusButton() const { return plus_; }
  const std::shared_ptr<platform::Button>& minusButton() const { return minus_; }

  void dispose() override;

 private:
  void onInput(platform::Event&);
  void show(int32_t value);

  int32_t bound_;
  Callback callback_;
  std::shared_ptr<platform::TextInput> input_;
  std::shared_ptr<platform::Button> plus_, minus_;
  bool writing_ = false;
};

}  // namespace game
