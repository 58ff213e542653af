/*
 * Keeps the detail screen's card in a singleton; getInstance() with a null card leaves the stored
 * one in place, so clearing it takes setCard(nullptr).
 */
#include "cards/CardInfoCtrl.h"

#include "cards/ProtocalCardInfo.h"
#include "platform/core/Singleton.h"

namespace game {

CardInfoCtrl& CardInfoCtrl::getInstance(const std::shared_ptr<Card>& card) {
  auto& self = platform::Singleton<CardInfoCtrl>::getInstance();
  if (card) self.card_ = card;
  return self;
}

CardInfoCtrl::CardInfoCtrl() { m_moduleName = SCREEN_ID; }

void CardInfoCtrl::openView(std::any) {
  m_moduleName = SCREEN_ID;
  AModuleCtrl::openView({});
}

void CardInfoCtrl::protectCard(double guid, bool lock) {
  ProtocalCardInfo::getInstance().changeLockState(guid, lock ? 1 : 0);
}

}  // namespace game
