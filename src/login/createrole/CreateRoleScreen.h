#pragma once
#include <memory>
#include <string>

#include "login/createrole/CreateRoleForm.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "shell/modulebase/AModuleView.h"

namespace game {

// The role-creation screen ("CREATEROLE_SCREEN", without the frame of other feature screens): a name input
// filled with a random name, the random-name button, the invite box and its code input, and the create
// button. Checks and requests are CreateRoleForm's; a refusal shows in the dialog and the inputs stay as
// typed for another try. The session's game entry replaces the screen.
class CreateRoleScreen : public AModuleView {
 public:
  static constexpr int INPUT_MAX_CHARS = 8;
  static constexpr uint32_t NAME_COLOR = 0xD8A406;
  static constexpr uint32_t INVITE_HINT_COLOR = 0x999999;
  static constexpr uint32_t INVITE_COLOR = 0xFF9933;
  static constexpr const char* BOX_CLEAR_FRAME = "BorderInviteInput2";
  static constexpr const char* BOX_TICKED_FRAME = "BorderInviteInput1";

  CreateRoleScreen();
  ~CreateRoleScreen() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;

  const std::shared_ptr<platform::TextInput>& nameInput() const { return _txtIpName; }
  const std::shared_ptr<platform::TextInput>& inviteInput() const { return _txtIpInvite; }
  const std::shared_ptr<platform::Check>& inviteBox() const { return _btnCheckInvite; }
  const std::shared_ptr<platform::Image>& inviteFrame() const { return _borderInvite; }
  const std::shared_ptr<platform::Button>& randomButton() const { return random_; }
  const std::shared_ptr<platform::Button>& createButton() const { return create_; }
  // The frame's picture now.
  const std::string& inviteFrameName() const { return frameName_; }
  int32_t inviterId() const { return form_._inviterId; }

 private:
  void onRandom(platform::Event& e);
  void onCreate(platform::Event& e);
  void onInviteBox(platform::Event& e);
  void showInviteBox(bool ticked);
  void onNameFocus(platform::Event& e);
  void onInviteFocus(platform::Event& e);
  void onCheckInviteId(platform::Event& e);
  static void refuse(const std::string& text);

  CreateRoleForm form_;
  std::shared_ptr<platform::Image> bg_, nameFrame_, _borderInvite;
  std::shared_ptr<platform::TextInput> _txtIpName, _txtIpInvite;
  std::shared_ptr<platform::Button> random_, create_;
  std::shared_ptr<platform::Check> _btnCheckInvite;
  std::string frameName_;
  bool nameCleared_ = false;
  bool listening_ = false;
};

}  // namespace game
