/*
 * Registers mail with the rest of the program: its model, its message handlers, the town's unread
 * hook, its controller and its screen. The model, controller and screen are handed over as
 * functions, whose bodies run only when they are called.
 */
#include "social/mail/MailWiring.h"

#include <any>
#include <memory>

#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "social/mail/MailCtrl.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailScreen.h"
#include "social/mail/ProtocalMailInfo.h"
#include "town/TownHooks.h"

namespace game {

void MailWiring::install() {
  ModenManager::getInstance().provide<MailModel>([] { return std::make_unique<MailModel>(); });
  SMsgNo::install("ProtocalMailInfo", ProtocalMailInfo::getInstance());
  // Reads the stored count at each call, so the town gets the value last published.
  TownHooks::instance().mailFinsh = [] { return MailModel::getInstance().getmailFinsh(); };
  CtrlRegistry::add(MailCtrl::NAME, [](const std::any& data) { MailCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::MAIL_SCREEN, [] { return std::make_shared<MailScreen>(); });
}

}  // namespace game
