#pragma once
#include <any>
#include <memory>
#include <string>

#include "shell/control/Controller.h"
#include "uikit/notify/MessageAlert.h"
#include "uikit/notify/MessageBox.h"
#include "uikit/notify/MessageMarquee.h"

namespace game {

// Notifications that do not interrupt play: centre toasts (type 1), marquee lines (type 0) and held server
// alerts (type 4), all on the message layer, which must exist before the first getInstance().
//   MessageCtrl::getInstance().showMessage("复制成功");
//   MessageCtrl::getInstance().showMessage(text, MessageCtrl::MESSAGE_LEFT_ROLL, "ffffff");
class MessageCtrl : public Controller {
 public:
  static constexpr int MESSAGE_LEFT_ROLL = 0;
  static constexpr int MESSAGE_UP_ROLL = 1;
  static constexpr int MESSAGE_ALERT = 4;

  static MessageCtrl& getInstance();
  static bool exists();
  MessageCtrl();
  ~MessageCtrl() override;

  // Watches for the first entry into the main screen from now on, so that a service made only after it does
  // not wait for the next one. The wiring calls it at start-up.
  static void watchMainScene();
  static bool mainSceneEntered();

  // colorStr: six hex digits without "#". Other types show nothing.
  void showMessage(const std::string& content, int type = MESSAGE_UP_ROLL, const std::string& colorStr = "ffff00",
                   const std::any& alertParam = {});

  const std::shared_ptr<MessageBox>& messageBox() const { return box_; }
  const std::shared_ptr<MessageMarquee>& marquee() const { return marquee_; }
  MessageAlert& alerts() { return *alert_; }

 private:
  std::shared_ptr<MessageBox> box_;
  std::shared_ptr<MessageMarquee> marquee_;
  std::unique_ptr<MessageAlert> alert_;
};

}  // namespace game
