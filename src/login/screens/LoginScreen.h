#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "login/files/LoginCheck.h"
#include "login/loginsdk/ILoginSDK.h"
#include "login/serverlist/LoginServerList.h"
#include "login/serverlist/ServerEntry.h"
#include "login/serverlist/ServerItemRenderer.h"
#include "login/updatalog/UpdataView.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/LoadMC.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The first screen after the logo ("LOGIN_SCREEN"). It runs the resource-server check (LoginCheck), then
// signs the player in: through the store channel's own login, or on builds without a channel through the
// publisher's account forms; then it shows the saved server (last-server panel) or the server list, and
// entering fires "to_login". Each showing is a new screen that runs the whole flow; it builds itself and
// starts the check when it first goes on the stage.
class LoginScreen : public platform::Screen {
 public:
  static constexpr const char* SCREEN_ID = "LOGIN_SCREEN";
  static constexpr const char* CHECKING = "资源更新检测";
  static constexpr const char* LOGIN_ACCOUNT = "登录账号";
  static constexpr const char* DIRECT_PLAY = "直接游戏";
  static constexpr const char* ENTER_GAME = "进入游戏";
  static constexpr const char* REGISTER_ACCOUNT = "注册账号";
  static constexpr const char* REGISTER = "注册";
  static constexpr const char* BACK_TO_LOGIN = "返回登录";
  static constexpr const char* PICK_SERVER = "点击选区";
  static constexpr const char* NEED_ACCOUNT = "请输入账号";
  static constexpr const char* NEED_PASSWORD = "请输入密码";
  static constexpr const char* NEED_REPEAT = "请再次输入密码";
  static constexpr const char* REPEAT_DIFFERS = "两次输入密码不一致";
  static constexpr const char* TAP_TO_LOGIN = "请点击登录...";
  static constexpr const char* LOGGING_IN = "登录中...";
  static constexpr const char* AUTHING = "验证登录...";
  static constexpr const char* REGISTERING = "正在注册...";
  static constexpr const char* UPDATING = "版本检测中...";
  static constexpr const char* AUTH_FAILED = "验证失败，请点击重新登录...";
  static constexpr int INPUT_MAX_CHARS = 60;

  LoginScreen();
  ~LoginScreen() override;
  void dispose() override;

  // The "V" version of the label: the descriptor's version when its dotless integer is greater, else the
  // shown client version (a text that is not a number counts as 0).
  static std::string versionText(const std::string& descriptorVersion, const std::string& clientVersion);

  // --- parts, for tests and hooks (nullptr while absent) -------------------------------------------------
  const std::shared_ptr<LoadMC>& loadingIndicator() const { return loadMc_; }
  const std::shared_ptr<MyLabel>& statusLabel() const { return status_; }
  const std::shared_ptr<MyLabel>& versionLabel() const { return version_; }
  const std::shared_ptr<platform::Button>& loginButton() const { return loginBtn_; }
  const std::shared_ptr<platform::Button>& directPlayButton() const { return directBtn_; }
  const std::shared_ptr<platform::Button>& userCenterButton() const { return userCenterBtn_; }
  const std::shared_ptr<platform::TextInput>& accountInput() const { return account_; }
  const std::shared_ptr<platform::TextInput>& passwordInput() const { return password_; }
  const std::shared_ptr<platform::Button>& formEnterButton() const { return formEnter_; }
  const std::shared_ptr<platform::Button>& registerButton() const { return regBtn_; }
  const std::shared_ptr<platform::Sprite>& registrationForm() const { return regForm_; }
  const std::shared_ptr<platform::TextInput>& regAccountInput() const { return regAccount_; }
  const std::shared_ptr<platform::TextInput>& regPasswordInput() const { return regPassword_; }
  const std::shared_ptr<platform::TextInput>& regRepeatInput() const { return regRepeat_; }
  const std::shared_ptr<platform::Button>& doRegisterButton() const { return doReg_; }
  const std::shared_ptr<platform::Button>& backToLoginButton() const { return backLogin_; }
  const std::shared_ptr<platform::Sprite>& lastServerPanel() const { return lastPanel_; }
  const std::shared_ptr<ServerItemRenderer>& lastServerCell() const { return lastCell_; }
  const std::shared_ptr<MyLabel>& maintainLabel() const { return maintainLabel_; }
  const std::shared_ptr<platform::Button>& lastServerEnterButton() const { return lastEnter_; }
  const std::shared_ptr<LoginServerList>& serverListPanel() const { return serverList_; }
  const std::shared_ptr<UpdataView>& changeLogView() const { return logView_; }
  const std::optional<ServerEntry>& shownServer() const { return shown_; }
  const LoginCheck* check() const { return check_.get(); }
  bool listensToTaps() const { return tapsOn_; }
  // Whether the back key would close the server list now.
  bool backClosesServerList() const { return listBackToken_ != 0; }

 protected:
  void initialize() override;

 private:
  void initView();
  void initLoginBtn();
  void listenToAdapter();
  void unlistenAdapter();
  void onSDKEvent(platform::Event& e);
  void statusText(const std::string& text);
  void listenTaps(bool on);
  void onTouch(platform::Event& e);
  void onUserCenter(platform::Event& e);
  // The own-account form ("登录账号").
  void longin(platform::Event& e);
  void showAccountForm();
  void buildAccountForm();
  void putLoginForm(bool onScreen);
  void _loginHandle(platform::Event& e);
  // The registration form.
  void onOpenReg(platform::Event& e);
  void buildRegForm();
  void onBackLogin(platform::Event& e);
  void onDoReg(platform::Event& e);
  void intoGame(platform::Event& e);
  // After sign-in: the saved server or the server list, and the change log.
  void initLastLogin();
  void buildLastServerPanel(int32_t savedId);
  void removeLastServerPanel();
  void removeServerList();
  void addServerList();
  void touchList(platform::Event& e);
  void _loginHandle1(platform::Event& e);
  void showLogView(platform::Event& e);
  void removeChildPart(const std::shared_ptr<platform::DisplayObject>& part);
  std::shared_ptr<platform::Button> bigButton(const std::string& label, platform::Listener handler);

  std::unique_ptr<LoginCheck> check_;
  std::shared_ptr<ILoginSDK> sdk_;
  bool adapterHeard_ = false;
  bool tapsOn_ = false;
  int listBackToken_ = 0;
  bool changelogHeard_ = false;
  uint32_t appStoreTimer_ = 0;

  std::shared_ptr<platform::Image> bg_, title_;
  std::shared_ptr<LoadMC> loadMc_;
  std::shared_ptr<MyLabel> status_, version_;
  std::shared_ptr<platform::Button> loginBtn_, directBtn_, userCenterBtn_;
  std::shared_ptr<platform::TextInput> account_, password_;
  std::shared_ptr<platform::Image> accountPic_, passwordPic_;
  std::shared_ptr<platform::Button> formEnter_, regBtn_;
  std::shared_ptr<platform::Sprite> regForm_;
  std::shared_ptr<platform::TextInput> regAccount_, regPassword_, regRepeat_;
  std::shared_ptr<platform::Button> doReg_, backLogin_;
  std::shared_ptr<platform::Sprite> lastPanel_;
  std::shared_ptr<ServerItemRenderer> lastCell_;
  std::shared_ptr<MyLabel> maintainLabel_;
  std::shared_ptr<platform::Button> lastEnter_;
  std::shared_ptr<LoginServerList> serverList_;
  std::shared_ptr<UpdataView> logView_;
  std::optional<ServerEntry> shown_;
};

}  // namespace game
