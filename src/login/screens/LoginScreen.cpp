/*
 * Takes the player from the start-up check to a chosen server. The check's ready callback builds
 * the buttons or, on a channel build, opens the channel's own login; from there the adapter's
 * events drive the view through onSDKEvent(). Without an adapter the buttons go straight on. These
 * routes meet in initLastLogin(), which shows the saved server's panel or the server list.
 * Account, password and server id travel through LoginDataManager, so they are saved before the
 * step that reads them. Parts taken off the screen are mostly kept for reuse, and dispose()
 * therefore also has to release those without a parent.
 */
#include "login/screens/LoginScreen.h"

#include <limits>

#include "login/LoginHooks.h"
#include "login/loginsdk/KarvexANESDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/serverlist/LoginServerListModel.h"
#include "login/updatalog/logCtrl.h"
#include "login/utils/PinYouSDK.h"
#include "platform/controls/BackKeys.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

// The events every build listens to, and the two more of builds without a store channel.
constexpr const char* kChannelEvents[] = {LoginSDKEvent::UPDATING,    LoginSDKEvent::AUTHING,  LoginSDKEvent::AUTHED,
                                          LoginSDKEvent::VIEW_CLOSED, LoginSDKEvent::LOGINING, LoginSDKEvent::REG_ING,
                                          LoginSDKEvent::LOGOUTED};
constexpr const char* kOwnEvents[] = {LoginSDKEvent::LOGINED, LoginSDKEvent::REG_BACK};

constexpr double kBigButtonX = 348;
// The account form: its inputs end where the register button beside the account input begins.
constexpr double kFormInputX = 330;
constexpr double kRegisterX = 650;
constexpr int64_t kAppStoreDelayMs = 1000;

// "1.3.1" -> 131; a text that is not a number after the dots go counts as 0.
int64_t dotless(const std::string& version) {
  int64_t v = 0;
  bool any = false;
  for (char c : version) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return 0;
    // Leaves room for one more digit: v * 10 + 9 still fits while v is at most (max - 9) / 10. A
    // longer number counts as 0 instead of overflowing.
    if (v > (std::numeric_limits<int64_t>::max() - 9) / 10) return 0;
    v = v * 10 + (c - '0');
    any = true;
  }
  // An empty text, or one made of dots alone, has no digit and gives 0.
  return any ? v : 0;
}

platform::TextFormat bigLabel() {
  platform::TextFormat f;
  f.font = "SourceSansPro";
  f.size = 35;
  f.color = 0xFFFFFF;
  f.bold = true;
  return f;
}

std::shared_ptr<platform::TextInput> formInput(bool masked, const std::string& background) {
  auto input = ComponentsFactory::createTextInput("", masked, LoginScreen::INPUT_MAX_CHARS, "", 0xFFFFFF, 30,
                                                  "SourceSansPro", background);
  input->setHeight(60);
  input->setPaddings(10, 0, 0, 10);
  return input;
}

}  // namespace

LoginScreen::LoginScreen() = default;

// Repeats the parts of dispose() that matter to callbacks holding this pointer, for a screen
// destroyed without being disposed. The existence checks keep a late destruction from creating the
// dispatcher or touching an application that has ended.
LoginScreen::~LoginScreen() {
  if (!isDisposed()) unlistenAdapter();
  if (changelogHeard_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(logCtrl::EVENT, Listener::bind(this, &LoginScreen::showLogView));
  if (appStoreTimer_ && platform::App::exists()) platform::App::instance().timers().clear(appStoreTimer_);
  platform::BackKeys::remove(listBackToken_);
}

// Shows the higher of the two versions in its original spelling: "1.3.1" (131) against "1.2.9"
// (129) gives "V1.3.1". On a tie the client version is shown.
std::string LoginScreen::versionText(const std::string& descriptorVersion, const std::string& clientVersion) {
  return "V" + (dotless(descriptorVersion) > dotless(clientVersion) ? descriptorVersion : clientVersion);
}

void LoginScreen::initialize() { initView(); }

void LoginScreen::initView() {
  LoginHooks::showDebug("进入登录界面 ......");
  bg_ = ComponentsFactory::createCommonInstanceImg("loadingbg", 0, 0, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  addChild(bg_);
  title_ = ComponentsFactory::createCommonInstanceImg("loadingbgTitle", 370, 50);
  addChild(title_);
  loadMc_ = std::make_shared<LoadMC>(CHECKING);
  loadMc_->setPosition((GameConfig::GAME_WIDTH - loadMc_->theWidth) / 2,
                       (GameConfig::GAME_HEIGHT - loadMc_->theHeight) / 2);
  addChild(loadMc_);

  // Nothing can be tapped until the check reports ready, because the buttons are built in that
  // callback. It captures this, so the screen owns the check and drops it in dispose().
  LoginCheck::Callbacks callbacks;
  callbacks.ready = [this] { initLoginBtn(); };
  check_ = std::make_unique<LoginCheck>(std::move(callbacks));
  check_->start();

  if (GameConfig::Platform == GameConfig::PLATFORM_APPSTORE) {
    appStoreTimer_ = platform::App::instance().timers().setTimeout(
        [this] {
          // The timer has fired, so its id is forgotten first and dispose() will not clear it
          // afterwards. The cast gives null for any other adapter, and the version check is then
          // skipped.
          appStoreTimer_ = 0;
          PinYouSDK::noticeDownload();
          if (auto ane = std::dynamic_pointer_cast<KarvexANESDK>(LoginSDKCtrl::currentSDK())) ane->checkVer();
        },
        kAppStoreDelayMs);
  }
}

// The x position is shared and the caller sets y; the disabled picture is the same as the pressed
// one.
std::shared_ptr<platform::Button> LoginScreen::bigButton(const std::string& label, Listener handler) {
  auto f = bigLabel();
  auto b = ComponentsFactory::createButton("new_loginIntoGame1", "new_loginIntoGame2", "new_loginIntoGame2", label,
                                           std::move(handler), 0, 0, f, f, f);
  b->setX(kBigButtonX);
  return b;
}

// Channel builds and the default build part here. The first opens the adapter's login at once,
// while the second shows its own buttons and waits for the player.
void LoginScreen::initLoginBtn() {
  if (loadMc_) {
    removeChild(loadMc_.get());
    loadMc_->dispose();
    loadMc_.reset();
  }
  version_ = std::make_shared<MyLabel>(versionText(LoginSDKCtrl::descriptor().versionNumber, GameConfig::version));
  version_->setColor(0xFF0000);
  version_->setPosition(0, 40);
  addChild(version_);

  sdk_ = LoginSDKCtrl::currentSDK();
  if (GameConfig::Platform != GameConfig::PLATFORM_DEFAULT) {
    // The channel's own login opens at once; the user-centre button waits for a successful check.
    userCenterBtn_ = ComponentsFactory::createButton("loginMessagebtn1", "loginMessagebtn2", "", "",
                                                     Listener::bind(this, &LoginScreen::onUserCenter));
    userCenterBtn_->setPosition(70, 70);
    listenTaps(true);
    // Listening comes before login(), so events raised during that call are not lost. The
    // user-centre button exists by now too, as the handler for AUTHED may put it on the screen.
    listenToAdapter();
    if (sdk_) sdk_->login();
    return;
  }
  loginBtn_ = bigButton(LOGIN_ACCOUNT, Listener::bind(this, &LoginScreen::longin));
  loginBtn_->setY(320);
  addChild(loginBtn_);
  // Direct play needs saved credentials, so it is offered when the store reports a login.
  if (LoginDataManager::instance().isLogin()) {
    directBtn_ = bigButton(DIRECT_PLAY, Listener::bind(this, &LoginScreen::intoGame));
    directBtn_->setY(470);
    addChild(directBtn_);
  }
  listenToAdapter();
}

void LoginScreen::listenToAdapter() {
  if (!sdk_) return;
  // Records that listeners were added; unlistenAdapter() does nothing without it and clears it, so
  // it can be called again.
  adapterHeard_ = true;
  auto listener = Listener::bind(this, &LoginScreen::onSDKEvent);
  for (const char* type : kChannelEvents) sdk_->addEventListener(type, listener);
  if (GameConfig::Platform == GameConfig::PLATFORM_DEFAULT)
    for (const char* type : kOwnEvents) sdk_->addEventListener(type, listener);
}

void LoginScreen::unlistenAdapter() {
  if (!sdk_ || !adapterHeard_) return;
  adapterHeard_ = false;
  auto listener = Listener::bind(this, &LoginScreen::onSDKEvent);
  for (const char* type : kChannelEvents) sdk_->removeEventListener(type, listener);
  // The extra events are removed on any platform, whether or not they were added, which keeps the
  // removal independent of the platform setting.
  for (const char* type : kOwnEvents) sdk_->removeEventListener(type, listener);
}

void LoginScreen::statusText(const std::string& text) {
  if (!status_) return;
  status_->setText(text);
}

void LoginScreen::onSDKEvent(Event& e) {
  if (isDisposed() || !sdk_) return;
  // The label is created by the first adapter event. onTouch() checks for it, so this also opens
  // the tap-to-login route.
  if (!status_) {
    status_ = std::make_shared<MyLabel>("", 600, 0xFFFFFF, "center", 60, 20, false, "top", "SourceSansPro", "vertical");
    status_->setWordWrap(true);
    status_->Glow();
    status_->setPosition((GameConfig::GAME_WIDTH - 600) / 2.0, 580);
  }
  addChild(status_);

  const std::string& type = e.type();
  if (type == LoginSDKEvent::LOGOUTED || type == LoginSDKEvent::VIEW_CLOSED) {
    // A closed view does not mean a logout: if the adapter still has a login, the current panels
    // stay as they are.
    if (sdk_->isLogin()) return;
    statusText(TAP_TO_LOGIN);
    removeChildPart(userCenterBtn_);
    listenTaps(true);
    removeLastServerPanel();
    removeServerList();
    // The form is thrown away with its inputs, so typed passwords do not stay in it. Resetting
    // regForm_ makes onOpenReg() build a new one.
    if (regForm_) {
      removeChildPart(regForm_);
      regForm_->dispose();
      regForm_.reset();
      regAccount_.reset();
      regPassword_.reset();
      regRepeat_.reset();
      doReg_.reset();
      backLogin_.reset();
    }
  } else if (type == LoginSDKEvent::LOGINING) {
    statusText(LOGGING_IN);
    // The registration form is only detached here, not disposed, and taps are off so that a tap
    // cannot start a second login.
    removeChildPart(regForm_);
    listenTaps(false);
  } else if (type == LoginSDKEvent::LOGINED) {
    statusText("");
    auto* ev = dynamic_cast<LoginSDKEvent*>(&e);
    // A failed login brings the form back, filled with what the adapter holds. An event of another
    // type counts as a failure too. Success needs nothing more here, as AUTHED moves the screen
    // on.
    if (!ev || !ev->success()) {
      showAccountForm();
      account_->setText(sdk_->userName());
      password_->setText(sdk_->password());
    }
  } else if (type == LoginSDKEvent::AUTHING) {
    statusText(AUTHING);
    listenTaps(false);
  } else if (type == LoginSDKEvent::REG_ING) {
    statusText(REGISTERING);
    listenTaps(false);
  } else if (type == LoginSDKEvent::REG_BACK) {
    statusText("");
  } else if (type == LoginSDKEvent::UPDATING) {
    statusText(UPDATING);
  } else if (type == LoginSDKEvent::AUTHED) {
    if (!sdk_->isAuth()) {
      statusText(AUTH_FAILED);
      // After a refused authentication a tap anywhere is the way to try again.
      listenTaps(true);
      return;
    }
    statusText("");
    listenTaps(false);
    auto& saved = LoginDataManager::instance();
    int32_t serverId = saved.getSelectIp();
    // 0 means that no server was saved. The first shown server then takes its place; if the list
    // has none either, 0 is kept and initLastLogin() opens the server list.
    if (serverId == 0) {
      auto first = LoginServerListModel::shownServer(GameConfig::getServerlistData(), 0);
      if (first) serverId = first->id;
    }
    // Must come before initLastLogin(), which reads the server id back from the store.
    saved.login(sdk_->userName(), sdk_->password(), serverId);
    initLastLogin();
    putLoginForm(false);
    if (userCenterBtn_ && GameConfig::Platform != GameConfig::PLATFORM_LJ_FOR_ANDROID) addChild(userCenterBtn_);
  }
}

// tapsOn_ makes repeated calls harmless: on, on, off adds one listener and removes it.
void LoginScreen::listenTaps(bool on) {
  if (on == tapsOn_) return;
  tapsOn_ = on;
  if (on)
    addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::onTouch));
  else
    removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::onTouch));
}

void LoginScreen::onTouch(Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  // Acts when a finger is lifted, not on the press or on movement.
  if (!te || !te->getTouch(this, platform::TouchPhase::Ended)) return;
  // Nothing before the adapter has said anything.
  if (!status_ || !sdk_) return;
  sdk_->login();
}

void LoginScreen::onUserCenter(Event&) {
  if (sdk_) sdk_->userCenter();
}

// Takes the part off only if it is a direct child of this screen, so null or detached parts can be
// passed. The part is not disposed and can be added again.
void LoginScreen::removeChildPart(const std::shared_ptr<platform::DisplayObject>& part) {
  if (part && part->parent() == this) removeChild(part.get());
}

// The last account is filled in, but the password has to be typed again, even if one was left in
// the reused form.
void LoginScreen::longin(Event&) {
  showAccountForm();
  account_->setText(LoginDataManager::instance().getLoginCount().value_or(""));
  password_->setText("");
}

// Callers may use account_ and password_ right after this, since the form is built on first use
// and kept from then on.
void LoginScreen::showAccountForm() {
  removeChildPart(loginBtn_);
  removeChildPart(directBtn_);
  if (!account_) buildAccountForm();
  putLoginForm(true);
}

void LoginScreen::buildAccountForm() {
  account_ = formInput(false, "new_login_lgtxtbg");
  account_->setPosition(kFormInputX, 250);
  // The width runs up to the register button: 650 - 330 = 320.
  account_->setWidth(kRegisterX - kFormInputX);
  password_ = formInput(true, "new_login_lgtxtbg");
  password_->setPosition(kFormInputX, 350);
  password_->setWidth(kRegisterX - kFormInputX);
  accountPic_ = ComponentsFactory::skinImage("new_loginacount");
  // The pictures follow their inputs: for the account input at (330, 250) the picture goes to
  // (250, 265).
  accountPic_->setPosition(account_->x() - 80, account_->y() + 15);
  passwordPic_ = ComponentsFactory::skinImage("new_loginpassword");
  passwordPic_->setPosition(password_->x() - 80, password_->y() + 15);
  formEnter_ = bigButton(ENTER_GAME, Listener::bind(this, &LoginScreen::_loginHandle));
  formEnter_->setY(470);
  regBtn_ = ComponentsFactory::createButton("new_loginBtn1", "new_loginBtn2", "new_loginBtn1", REGISTER_ACCOUNT,
                                            Listener::bind(this, &LoginScreen::onOpenReg));
  regBtn_->setPosition(kRegisterX, 255);
  // Both inputs share the enter button as their submit button, so submitting from either goes
  // through the checks of _loginHandle().
  account_->setSubmitButton(formEnter_);
  password_->setSubmitButton(formEnter_);
}

// Moves the six parts of the form together. Parts not built yet are skipped, so hiding a form that
// was never opened does nothing.
void LoginScreen::putLoginForm(bool onScreen) {
  for (const std::shared_ptr<platform::DisplayObject>& part :
       {std::static_pointer_cast<platform::DisplayObject>(accountPic_),
        std::static_pointer_cast<platform::DisplayObject>(passwordPic_),
        std::static_pointer_cast<platform::DisplayObject>(account_),
        std::static_pointer_cast<platform::DisplayObject>(password_),
        std::static_pointer_cast<platform::DisplayObject>(formEnter_),
        std::static_pointer_cast<platform::DisplayObject>(regBtn_)}) {
    if (!part) continue;
    if (onScreen)
      addChild(part);
    else
      removeChildPart(part);
  }
}

// Checks the account before the password and shows one alert at a time.
void LoginScreen::_loginHandle(Event&) {
  const std::string account = account_ ? account_->text() : std::string();
  const std::string password = password_ ? password_->text() : std::string();
  if (account.empty()) {
    LoginHooks::showAlert(NEED_ACCOUNT);
    return;
  }
  if (password.empty()) {
    LoginHooks::showAlert(NEED_PASSWORD);
    return;
  }
  auto& saved = LoginDataManager::instance();
  // Saves the new credentials and keeps the server chosen earlier, so the next panel still offers
  // that server.
  saved.login(account, password, saved.getSelectIp());
  if (sdk_) {
    // loginBy() hands over the credentials and login() starts the attempt, in that order. The
    // result arrives as an event, so the form is left in place here.
    sdk_->loginBy(account, password);
    sdk_->login();
    return;
  }
  // Without an adapter nothing is checked at this point; the screen goes directly to the server
  // choice.
  putLoginForm(false);
  initLastLogin();
}

void LoginScreen::onOpenReg(Event&) {
  if (!regForm_) buildRegForm();
  // The two forms use the same area, so one is taken off before the other is added.
  putLoginForm(false);
  addChild(regForm_);
}

void LoginScreen::buildRegForm() {
  regForm_ = std::make_shared<platform::Sprite>();
  const char* pictures[] = {"login_name", "login_inputpwd", "login_reinputpwd"};
  for (int i = 0; i < 3; ++i) {
    auto pic = ComponentsFactory::skinImage(pictures[i]);
    // The rows are 72 apart, at y 226, 298 and 370. Each input below sits 12 higher than its
    // picture, at 214, 286 and 358.
    pic->setPosition(252, 226 + 72 * i);
    regForm_->addChild(pic);
  }
  regAccount_ = formInput(false, "login_lgtxtbg");
  regAccount_->setPosition(378, 214);
  regPassword_ = formInput(true, "login_lgtxtbg");
  regPassword_->setPosition(378, 286);
  regRepeat_ = formInput(true, "login_lgtxtbg");
  regRepeat_->setPosition(378, 358);
  regForm_->addChild(regAccount_);
  regForm_->addChild(regPassword_);
  regForm_->addChild(regRepeat_);
  doReg_ = ComponentsFactory::createButton("loginIntoGame1", "loginIntoGame2", "", REGISTER,
                                           Listener::bind(this, &LoginScreen::onDoReg));
  doReg_->setPosition(421, 431);
  regForm_->addChild(doReg_);
  backLogin_ = ComponentsFactory::createButton("loginBtn1", "loginBtn2", "loginBtn1", BACK_TO_LOGIN,
                                               Listener::bind(this, &LoginScreen::onBackLogin));
  backLogin_->setPosition(441, 520);
  // The loop holds pointers to the members to avoid copying the shared pointers; all three inputs
  // submit through the register button.
  for (auto* input : {&regAccount_, &regPassword_, &regRepeat_}) (*input)->setSubmitButton(doReg_);
  regForm_->addChild(backLogin_);
}

// The registration form stays in regForm_ with its texts, so opening it again shows what was
// typed.
void LoginScreen::onBackLogin(Event&) {
  removeChildPart(regForm_);
  putLoginForm(true);
}

void LoginScreen::onDoReg(Event&) {
  const std::string account = regAccount_->text();
  const std::string password = regPassword_->text();
  const std::string repeat = regRepeat_->text();
  // The first failing test decides the message. Account "a" with password "x" and repeat "y"
  // passes the three empty checks and is refused as different; a null result means that
  // registration may go on.
  const char* refusal = account.empty()      ? NEED_ACCOUNT
                        : password.empty()   ? NEED_PASSWORD
                        : repeat.empty()     ? NEED_REPEAT
                        : password != repeat ? REPEAT_DIFFERS
                                             : nullptr;
  if (refusal) {
    LoginHooks::showAlert(refusal);
    return;
  }
  // Nothing is saved here. The adapter reports its progress through REG_ING and REG_BACK.
  if (sdk_) sdk_->reg(account, password);
}

// Logs in with the saved credentials and skips the form. Without an adapter there is nobody to
// pass them to, and the server choice follows at once.
void LoginScreen::intoGame(Event&) {
  if (!sdk_) {
    initLastLogin();
    return;
  }
  auto& saved = LoginDataManager::instance();
  sdk_->loginBy(saved.getLoginCount().value_or(""), saved.getKeyWordCount());
  sdk_->login();
}

// Can run more than once, for instance after a second login: the panel is rebuilt, an existing
// server list is kept and the changelog listener is added once.
void LoginScreen::initLastLogin() {
  removeChildPart(loginBtn_);
  removeChildPart(directBtn_);
  removeChildPart(regForm_);
  const int32_t savedId = LoginDataManager::instance().getSelectIp();
  if (savedId != 0)
    buildLastServerPanel(savedId);
  else if (!serverList_)
    addServerList();
  if (!changelogHeard_) {
    changelogHeard_ = true;
    GameDispatcher::getInstance().addEventListener(logCtrl::EVENT, Listener::bind(this, &LoginScreen::showLogView));
  }
  // Called after the listener is on, so a changelog event raised while the instance is being
  // created still reaches this screen.
  logCtrl::getInstance();
}

void LoginScreen::buildLastServerPanel(int32_t savedId) {
  // An earlier panel goes first, since the members below are about to be overwritten.
  removeLastServerPanel();
  lastPanel_ = std::make_shared<platform::Sprite>();
  if (auto bg = ComponentsFactory::createCommonInstance9Img("loading_Bg", 340, 75, 310, 320)) lastPanel_->addChild(bg);
  lastCell_ = std::make_shared<ServerItemRenderer>();
  lastCell_->setPosition(335, 330);
  lastCell_->setBgImage(false);
  lastCell_->setServerInfo(PICK_SERVER, 0x4EB806);
  lastPanel_->addChild(lastCell_);
  maintainLabel_ = std::make_shared<MyLabel>("", 340, 0xFF0000, "center", 30, 16);
  maintainLabel_->setPosition(310, 375);
  maintainLabel_->setVisible(false);
  lastPanel_->addChild(maintainLabel_);

  // The entry shown is kept in shown_, and _loginHandle1() saves the id of that entry, not
  // savedId. The two can differ if the list answers with another server.
  shown_ = LoginServerListModel::shownServer(GameConfig::getServerlistData(), savedId);
  if (shown_) {
    lastCell_->setData(ServerItemRenderer::item(*shown_));
    // The server becomes the target as soon as it is shown, before the enter button is pressed.
    shown_->makeTarget();
  } else {
    platform::log::error("login: no server to show in the last-server panel");
  }

  lastEnter_ = bigButton(ENTER_GAME, Listener::bind(this, &LoginScreen::_loginHandle1));
  lastEnter_->setY(470);
  lastPanel_->addChild(lastEnter_);

  // A server in maintenance cannot be left from this panel: its cell does not open the list.
  const bool maintained = !shown_ || shown_->inMaintenance();
  lastEnter_->setIsEnabled(!maintained);
  lastEnter_->setFilter(maintained ? DisplayFilters::gray() : nullptr);
  if (maintained) {
    lastCell_->setTouchable(false);
    if (shown_) {
      maintainLabel_->setText(shown_->maintainText());
      maintainLabel_->setVisible(true);
    }
  } else {
    lastCell_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::touchList));
  }
  addChild(lastPanel_);
}

// Undoes buildLastServerPanel() except for shown_, which keeps the last entry until the next panel
// or dispose() replaces it.
void LoginScreen::removeLastServerPanel() {
  if (!lastPanel_) return;
  if (lastCell_)
    lastCell_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::touchList));
  removeChildPart(lastPanel_);
  lastPanel_->dispose();
  lastPanel_.reset();
  lastCell_.reset();
  maintainLabel_.reset();
  lastEnter_.reset();
}

void LoginScreen::addServerList() {
  serverList_ = std::make_shared<LoginServerList>();
  serverList_->setPosition(250, 150);
  addChild(serverList_);
}

void LoginScreen::removeServerList() {
  // The back-key handler goes even when there is no list, because it captures this and refers to
  // the panel behind the list.
  platform::BackKeys::remove(listBackToken_);
  listBackToken_ = 0;
  if (!serverList_) return;
  removeChildPart(serverList_);
  serverList_->dispose();
  serverList_.reset();
}

void LoginScreen::touchList(Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te || !lastCell_ || !te->getTouch(lastCell_.get(), platform::TouchPhase::Ended)) return;
  // Off while the list is open, so the cell cannot open it again; the back key puts it back on.
  lastCell_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::touchList));
  // Hidden, not removed, so that the back key can bring back the same panel with its server.
  if (lastPanel_) lastPanel_->setVisible(false);
  if (!serverList_) addServerList();
  // The back key takes the list away and brings the last-server panel back.
  platform::BackKeys::remove(listBackToken_);
  listBackToken_ = platform::BackKeys::add([this] {
    // Forgotten before removeServerList() runs, so that call does not try to remove the handler
    // that is executing.
    listBackToken_ = 0;
    removeServerList();
    if (!lastPanel_ || !lastCell_) return;
    // The tap that opened the list selected the cell; it comes back without the selection frame.
    lastCell_->setIsSelected(false);
    lastPanel_->setVisible(true);
    // A cell made untouchable for maintenance does not get its listener back.
    if (lastCell_->touchable())
      lastCell_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::touchList));
  });
}

void LoginScreen::_loginHandle1(Event&) {
  // Without a shown server there is no id to save and no target to enter.
  if (!shown_) return;
  auto keep = handle();  // "to_login" replaces this screen while it runs
  auto& saved = LoginDataManager::instance();
  const std::string account = saved.getLoginCount().value_or("");
  const std::string key = saved.getKeyWordCount();
  // Stores the chosen server before TO_LOGIN is dispatched, so the listeners find it there. The
  // adapter receives the credentials first as well, but login() is not called again.
  saved.login(account, key, shown_->id);
  if (sdk_) sdk_->loginBy(account, key);
  LoginHooks::showDebug("_loginHandle");
  GameDispatcher::getInstance().dispatch(LoginServerListModel::TO_LOGIN);
}

void LoginScreen::showLogView(Event& e) {
  if (isDisposed()) return;
  std::optional<std::string> text;
  // The text carried by the event wins; an event without data falls back to what logCtrl holds.
  if (const auto* d = e.dataAs<ChangelogData>(); d && d->data)
    text = d->data;
  else
    text = logCtrl::getInstance().contentText;
  // A second changelog event replaces the open view, so two never lie on top of each other.
  if (logView_) {
    removeChildPart(logView_);
    logView_->dispose();
  }
  logView_ = std::make_shared<UpdataView>(text);
  addChild(logView_);
}

void LoginScreen::dispose() {
  if (isDisposed()) return;
  // The teardown below must not lose the object when the last outside reference goes.
  auto keep = handle();
  platform::BackKeys::remove(listBackToken_);
  listBackToken_ = 0;
  // Has to run while sdk_ is still set, as the listeners are removed through it.
  unlistenAdapter();
  if (changelogHeard_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(logCtrl::EVENT, Listener::bind(this, &LoginScreen::showLogView));
  changelogHeard_ = false;
  listenTaps(false);
  if (lastCell_)
    lastCell_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &LoginScreen::touchList));
  if (appStoreTimer_) {
    platform::App::instance().timers().clear(appStoreTimer_);
    appStoreTimer_ = 0;
  }
  // Ends the check, whose ready callback would otherwise build buttons on a disposed screen.
  check_.reset();
  if (loadMc_) loadMc_->dispose();
  // Parts that are off the screen now are ours all the same.
  for (const std::shared_ptr<platform::DisplayObject>& part :
       {std::static_pointer_cast<platform::DisplayObject>(userCenterBtn_),
        std::static_pointer_cast<platform::DisplayObject>(loginBtn_),
        std::static_pointer_cast<platform::DisplayObject>(directBtn_),
        std::static_pointer_cast<platform::DisplayObject>(accountPic_),
        std::static_pointer_cast<platform::DisplayObject>(passwordPic_),
        std::static_pointer_cast<platform::DisplayObject>(account_),
        std::static_pointer_cast<platform::DisplayObject>(password_),
        std::static_pointer_cast<platform::DisplayObject>(formEnter_),
        std::static_pointer_cast<platform::DisplayObject>(regBtn_),
        std::static_pointer_cast<platform::DisplayObject>(regForm_),
        std::static_pointer_cast<platform::DisplayObject>(logView_)})
    if (part && !part->parent() && !part->isDisposed()) part->dispose();
  platform::Screen::dispose();
  // Disposes what is still attached, including the server panel and list. The parts disposed above
  // had no parent, so the two steps do not meet on the same object.
  removeChildren(0, -1, true);
  // The references are dropped last because the steps above still use them.
  sdk_.reset();
  bg_.reset();
  title_.reset();
  loadMc_.reset();
  status_.reset();
  version_.reset();
  loginBtn_.reset();
  directBtn_.reset();
  userCenterBtn_.reset();
  account_.reset();
  password_.reset();
  accountPic_.reset();
  passwordPic_.reset();
  formEnter_.reset();
  regBtn_.reset();
  regForm_.reset();
  regAccount_.reset();
  regPassword_.reset();
  regRepeat_.reset();
  doReg_.reset();
  backLogin_.reset();
  lastPanel_.reset();
  lastCell_.reset();
  maintainLabel_.reset();
  lastEnter_.reset();
  serverList_.reset();
  logView_.reset();
  shown_.reset();
}

}  // namespace game
