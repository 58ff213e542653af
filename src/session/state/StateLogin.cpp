/*
 * Keeps the label from the resource event and uses it when the state is entered. Entry does
 * nothing until LoadConfig::loadResourceOk is set; without a label the login request still goes
 * out, only the loading text is skipped.
 */
#include "session/state/StateLogin.h"

#include "session/SessionHooks.h"
#include "shell/config/LoadConfig.h"

namespace game {

void StateLogin::loadFinished(platform::Event& e) {
  if (auto* param = e.dataAs<ResourceLoadedParam>()) lable_ = param->lable;
}

void StateLogin::onEnter(const Args&) {
  if (!LoadConfig::loadResourceOk) return;
  auto& hooks = SessionHooks::instance();
  if (lable_.has_value()) SessionHooks::fire(hooks.setLoadMcInfo, lable_, std::string("登录中"));
  SessionHooks::fire(hooks.requestLogin, 0);
}

}  // namespace game
