#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"

namespace game {

class MyLabel;

// A dialog callback: either a plain function or one that takes the show's parameter list.
class AlertCallback {
 public:
  using Args = std::vector<std::any>;
  AlertCallback() = default;
  AlertCallback(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, AlertCallback>>>
  AlertCallback(F f) {
    if (platform::isEmptyCallable(f)) return;
    if constexpr (std::is_invocable_v<F&, const Args&>) {
      fn_ = std::move(f);
    } else {
      fn_ = [g = std::move(f)](const Args&) mutable { g(); };
    }
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(const Args& args) const {
    if (fn_) fn_(args);
  }

 private:
  std::function<void(const Args&)> fn_;
};

// The one modal dialog: a panel with a message and its buttons over a full-screen mask on the message layer.
// A new dialog replaces the open one at once; the callbacks of a replaced dialog never run. Type -1 shows OK
// only, any other type OK and Cancel; the bag-full text (text 44) gives four buttons that lead to card
// strengthening, the resolve list, the sell list, or Cancel.
//   Alert::show("确定花费100钻石？", "提示", 0, [this] { buy(); });
//   Alert::showInputText(500, "出价", "提示", 0, [] { bid(Alert::thisInput()->text()); });
class Alert {
 public:
  static constexpr double PANEL_WIDTH = 550;
  static constexpr double PANEL_HEIGHT = 300;
  static constexpr double OPEN_SECONDS = 0.3;
  static constexpr int INPUT_MAX_CHARS = 9;

  Alert() = delete;

  // Where to come back to after the bag-full detour, and its argument; emptied by any Cancel.
  static inline std::any alertFormTheCtrl;
  static inline std::any alertValue;

  // The title is not shown. Returns the panel.
  static std::shared_ptr<platform::Sprite> show(const std::string& text = "", const std::string& title = "提示",
                                                int type = 0, AlertCallback okFunction = {},
                                                AlertCallback cancelFunction = {},
                                                std::optional<std::string> okLabel = std::nullopt,
                                                std::optional<std::string> noLabel = std::nullopt,
                                                AlertCallback::Args okParam = {}, AlertCallback::Args cancelParam = {});
  // The same dialog with a number input prefilled with defaultNum; always OK and Cancel.
  static std::shared_ptr<platform::Sprite> showInputText(
      int defaultNum, const std::string& text = "", const std::string& title = "提示", int type = 0,
      AlertCallback okFunction = {}, AlertCallback cancelFunction = {},
      std::optional<std::string> okLabel = std::nullopt, std::optional<std::string> noLabel = std::nullopt,
      AlertCallback::Args okParam = {}, AlertCallback::Args cancelParam = {});

  // The number input (nullptr before the first number dialog).
  static std::shared_ptr<platform::TextInput> thisInput();
  // The OK button while the panel is fully open; nullptr during its animations, before any dialog and after.
  static std::shared_ptr<platform::Button> getOKBtn();

  // What tests and the tutorial look at.
  static bool isOpen();
  static std::shared_ptr<platform::Sprite> panel();
  static std::shared_ptr<platform::DisplayObject> mask();
  static std::shared_ptr<MyLabel> message();
  static std::shared_ptr<platform::Button> okButton();
  static std::shared_ptr<platform::Button> cancelButton();
  static std::shared_ptr<platform::Button> resolveButton();
  static std::shared_ptr<platform::Button> sellButton();
  // Closes without running any callback.
  static void close();
};

}  // namespace game
