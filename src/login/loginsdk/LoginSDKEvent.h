#pragma once
#include <any>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace game {

// An event of a channel adapter; `data` is empty unless the type says otherwise ("logined" and "reg_back"
// carry a bool success).
class LoginSDKEvent : public platform::Event {
 public:
  static constexpr const char* UPDATING = "updating";
  static constexpr const char* UPDATED = "updated";
  static constexpr const char* INITING = "initing";
  static constexpr const char* AUTHING = "authing";
  static constexpr const char* AUTHED = "authed";
  static constexpr const char* LOGINING = "logining";
  static constexpr const char* LOGINED = "logined";
  static constexpr const char* LOGOUTED = "logouted";
  static constexpr const char* VIEW_CLOSED = "view_closed";
  static constexpr const char* PAYVIEW_CLOSED = "payview_closed";
  static constexpr const char* PAY_RESULT_OK = "pay_result_ok";
  static constexpr const char* REG_ING = "reg_ing";
  static constexpr const char* REG_BACK = "reg_back";
  static constexpr const char* TRIAL_ING = "trial_ing";
  static constexpr const char* TRIAL_BACK = "trial_back";

  explicit LoginSDKEvent(std::string type, std::any data = {})
      : platform::Event(std::move(type), false, std::move(data)) {}
  // The success flag of "logined" and "reg_back"; false when it is missing.
  bool success() const {
    auto* b = dataAs<bool>();
    return b && *b;
  }
};

}  // namespace game
