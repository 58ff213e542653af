#pragma once
#include <memory>

#include "login/serverlist/LoginServerListModel.h"
#include "login/serverlist/ServerItemRenderer.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Scale9Image.h"
#include "uikit/controls/FixedSizeSprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The server list panel: the saved server in a last-login cell above a paged grid of every server, and the
// enter button. The pick (the last-login cell or one grid cell), the target and the enter button follow
// LoginServerListModel; entering saves the login and fires "to_login".
class LoginServerList : public FixedSizeSprite {
 public:
  static constexpr const char* TITLE = "服务器列表";
  static constexpr const char* RECENT_TITLE = "最近登录";
  static constexpr const char* ENTER_LABEL = "进入游戏";

  // Over GameConfig::getServerlistData().
  LoginServerList();
  explicit LoginServerList(const platform::codec::Json& servers);
  ~LoginServerList() override;

  const LoginServerListModel& model() const { return model_; }
  const std::shared_ptr<ServerItemRenderer>& lastLoginCell() const { return lastLogin_; }
  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<platform::Button>& enterButton() const { return enter_; }
  const std::shared_ptr<MyLabel>& recentTitle() const { return recentTitle_; }

  void dispose() override;

 private:
  void build();
  void onGridChange(platform::Event& e);
  void onLastLoginTouch(platform::Event& e);
  void onEnter(platform::Event& e);
  // Puts the grid's pick where the model has it, without running the pick handler.
  void syncGrid();
  void showEnterState();

  LoginServerListModel model_;
  std::shared_ptr<platform::Scale9Image> bg_;
  std::shared_ptr<platform::Image> line_;
  std::shared_ptr<MyLabel> title_, recentTitle_;
  std::shared_ptr<platform::Button> enter_;
  std::shared_ptr<ServerItemRenderer> lastLogin_;
  std::shared_ptr<platform::List> grid_;
  bool syncing_ = false;
};

}  // namespace game
