/*
 * Builds the role-creation controls, ties them to handlers and hands what the player typed to
 * form_, which decides what is sent. configUI creates the controls, while addEvent and removeEvent
 * attach and detach the listener for the invite answer, with listening_ recording which state
 * holds. A press goes from onCreate to the form; if that sent an invite check, the answer comes
 * back over the dispatcher to onCheckInviteId and on to the form again.
 */
#include "login/createrole/CreateRoleScreen.h"

#include "login/LoginHooks.h"
#include "login/createrole/CreateRoleCtrl.h"
#include "login/createrole/CreateRoleName.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {

std::shared_ptr<platform::TextInput> roleInput(const std::string& text) {
  auto input = ComponentsFactory::createTextInput(text, false, CreateRoleScreen::INPUT_MAX_CHARS, "",
                                                  CreateRoleScreen::NAME_COLOR, 25, "黑体");
  input->setSize(250, 35);
  return input;
}

}  // namespace

CreateRoleScreen::CreateRoleScreen() = default;

// Covers a screen destroyed without removeEvent: the listener was bound to this and must not
// outlive it. exists() is asked first because the dispatcher may already be gone at shutdown.
CreateRoleScreen::~CreateRoleScreen() {
  if (listening_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(CreateRoleCtrl::CHECK_INVITELID,
                                                      Listener::bind(this, &CreateRoleScreen::onCheckInviteId));
}

void CreateRoleScreen::configUI() {
  AModuleView::configUI();
  bg_ =
      ComponentsFactory::createCommonInstanceImg("createRoleBg", 0, 0, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  addChild(bg_);
  nameFrame_ = ComponentsFactory::createCommonInstanceImg("borderNameInput", 294, 370);
  addChild(nameFrame_);
  _txtIpName = roleInput(CreateRoleName::getInstance().getPlayerName());
  _txtIpName->setPosition(380, 390);
  _txtIpName->addEventListener(platform::TextInput::FOCUS_IN, Listener::bind(this, &CreateRoleScreen::onNameFocus));
  addChild(_txtIpName);
  random_ = ComponentsFactory::createButton("btnNameRandom1", "btnNameRandom2", "", "",
                                            Listener::bind(this, &CreateRoleScreen::onRandom));
  random_->setPosition(642, 379);
  addChild(random_);

  _borderInvite = ComponentsFactory::skinImage(BOX_CLEAR_FRAME);
  _borderInvite->setPosition(270, 457);
  addChild(_borderInvite);
  _txtIpInvite = roleInput("");
  _txtIpInvite->setPosition(380, 478);
  _txtIpInvite->addEventListener(platform::TextInput::FOCUS_IN, Listener::bind(this, &CreateRoleScreen::onInviteFocus));
  addChild(_txtIpInvite);
  _btnCheckInvite = ComponentsFactory::createCheck("checkInvite1", "checkInvite2", "", "",
                                                   Listener::bind(this, &CreateRoleScreen::onInviteBox));
  _btnCheckInvite->setPosition(653, 470);
  addChild(_btnCheckInvite);
  // Has to follow the creation of the frame and the code input, since it changes both; it also
  // gives frameName_ its first value.
  showInviteBox(false);

  create_ = ComponentsFactory::createButton("btnOptCreate1", "btnOptCreate2", "", "",
                                            Listener::bind(this, &CreateRoleScreen::onCreate));
  create_->setPosition(383, 544);
  addChild(create_);
  _txtIpName->setSubmitButton(create_);
  _txtIpInvite->setSubmitButton(create_);
}

// listening_ makes repeated calls harmless: a second call adds no second listener, so one answer
// is not handled twice.
void CreateRoleScreen::addEvent() {
  if (listening_) return;
  listening_ = true;
  GameDispatcher::getInstance().addEventListener(CreateRoleCtrl::CHECK_INVITELID,
                                                 Listener::bind(this, &CreateRoleScreen::onCheckInviteId));
}

void CreateRoleScreen::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(CreateRoleCtrl::CHECK_INVITELID,
                                                      Listener::bind(this, &CreateRoleScreen::onCheckInviteId));
}

void CreateRoleScreen::onRandom(platform::Event&) {
  _txtIpName->setText(CreateRoleName::getInstance().getPlayerName());
}

// onRandom leaves nameCleared_ alone: a name drawn before the first focus is still cleared by it,
// one drawn afterwards stays.
void CreateRoleScreen::onNameFocus(platform::Event&) {
  // Only the first focus clears the offered name.
  if (nameCleared_) return;
  nameCleared_ = true;
  _txtIpName->setText("");
}

// Ticking the box leaves the hint text in the input; this focus is what removes it. An earlier
// code is emptied the same way.
void CreateRoleScreen::onInviteFocus(platform::Event&) { _txtIpInvite->setText(""); }

void CreateRoleScreen::onInviteBox(platform::Event&) { showInviteBox(_btnCheckInvite->isSelected()); }

void CreateRoleScreen::showInviteBox(bool ticked) {
  frameName_ = ticked ? BOX_TICKED_FRAME : BOX_CLEAR_FRAME;
  _borderInvite->setTexture(Assets::getTexture(frameName_));
  // The two frame pictures need not have the same size, so the image takes its size from the new
  // texture.
  _borderInvite->readjustSize();
  auto format = _txtIpInvite->textFormat();
  format.color = ticked ? INVITE_COLOR : INVITE_HINT_COLOR;
  _txtIpInvite->setTextFormat(format);
  _txtIpInvite->setTouchable(ticked);
  if (!ticked) {
    // An input still being edited gives up the focus before the hint replaces its text.
    if (_txtIpInvite->hasFocus()) _txtIpInvite->clearFocus();
    _txtIpInvite->setText(lan(461));
  }
}

void CreateRoleScreen::refuse(const std::string& text) { LoginHooks::showAlert(text, false); }

void CreateRoleScreen::onCreate(platform::Event&) {
  auto refusal = form_.pressCreate(_txtIpName->text(), _btnCheckInvite->isSelected(), _txtIpInvite->text());
  if (refusal) refuse(*refusal);
}

void CreateRoleScreen::onCheckInviteId(platform::Event& e) {
  // An answer can arrive before configUI has made the name input or after disposal; there is no
  // name to read then.
  if (isDisposed() || !_txtIpName) return;
  const auto* result = e.dataAs<int32_t>();
  if (!result) {
    platform::log::warn("role creation: an invite answer without a result; ignored");
    return;
  }
  auto refusal = form_.onCheckInviteId(*result, _txtIpName->text());
  if (refusal) refuse(*refusal);
}

}  // namespace game
