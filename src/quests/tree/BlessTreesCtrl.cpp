/*
 * Stands between the prayer screen and its model, handing out the model's figures and letting a
 * prayer through only when none is waiting. send raises inFlight_; the answer event, a failed
 * connection or dispose lowers it. Both listeners last as long as the controller rather than one
 * opening of the screen.
 */
#include "quests/tree/BlessTreesCtrl.h"

#include "platform/core/Singleton.h"
#include "quests/tree/BlessTreesModel.h"
#include "quests/tree/BlessTreesScreen.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/ConnectionEvent.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/ScreenManager.h"

namespace game {

using platform::Listener;

BlessTreesCtrl& BlessTreesCtrl::getInstance() { return platform::Singleton<BlessTreesCtrl>::getInstance(); }

BlessTreesCtrl::BlessTreesCtrl() : model_(ModenManager::getInstance().initBlessTreesModel()) {
  m_moduleName = ScreenManager::BLESSTREES_SCREEN;
  // The screen sets its button from inFlight() while handling this same event, so it relies on
  // onAnswer having run first. Registering here, when the controller is built, puts this listener
  // ahead of the screen's.
  GameDispatcher::getInstance().addEventListener(BlessTreesModel::BLESS_UPDATA,
                                                 Listener::bind(this, &BlessTreesCtrl::onAnswer));
  Connection::getInstance().addEventListener(ConnectionEvent::CONN_FAILD,
                                             Listener::bind(this, &BlessTreesCtrl::onConnection));
}

BlessTreesCtrl::~BlessTreesCtrl() {
  // At exit the dispatcher or the connection may be destroyed first, so each is reached only while
  // it exists.
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(BlessTreesModel::BLESS_UPDATA,
                                                      Listener::bind(this, &BlessTreesCtrl::onAnswer));
  if (platform::Singleton<Connection>::exists())
    Connection::getInstance().removeEventListener(ConnectionEvent::CONN_FAILD,
                                                  Listener::bind(this, &BlessTreesCtrl::onConnection));
}

int32_t BlessTreesCtrl::getPlayerTimes() const { return model_.PlayerTimes(); }
int32_t BlessTreesCtrl::getFullTimes() const { return model_.fullTimes; }
int32_t BlessTreesCtrl::getNeedMoney() const { return model_.needMoney(); }
int32_t BlessTreesCtrl::getConstGold() const { return model_.constGold(); }
int32_t BlessTreesCtrl::getBlessResult() const { return model_.blessResult; }
int32_t BlessTreesCtrl::freeTimes() const { return model_.freeTimes; }

bool BlessTreesCtrl::send() {
  if (inFlight_) return false;
  // Raised before the model sends, so that an answer or failure arriving during the call is not
  // overwritten afterwards.
  inFlight_ = true;
  model_.send();
  return true;
}

void BlessTreesCtrl::onAnswer(platform::Event&) { inFlight_ = false; }
void BlessTreesCtrl::onConnection(platform::Event&) { inFlight_ = false; }

void BlessTreesCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<BlessTreesScreen>(m_moduleview); }

void BlessTreesCtrl::dispose() {
  // The screen plays a critical clip for a result of 2 to 4 whenever it refreshes, so a result
  // kept past closing would play again at the next opening.
  model_.blessResult = 0;
  inFlight_ = false;
  AModuleCtrl::dispose();
  screen_.reset();
}

}  // namespace game
