/*
 * Links the quest screen to the server messages, holding the view only weakly and sending claims
 * through ProtocalAchieveInfo.
 */
#include "quests/achieve/AchieveCtrl.h"

#include "campaign/BarrierCtrl.h"
#include "platform/core/Singleton.h"
#include "quests/achieve/AchieveInfo.h"
#include "quests/achieve/AchieveItem.h"
#include "quests/achieve/AchieveView.h"
#include "quests/achieve/ProtocalAchieveInfo.h"
#include "shell/screens/ScreenManager.h"

namespace game {

AchieveCtrl& AchieveCtrl::getInstance() { return platform::Singleton<AchieveCtrl>::getInstance(); }

AchieveCtrl::AchieveCtrl() { m_moduleName = ScreenManager::ACHIEVE_SCREEN; }

// A view of another type makes the cast null, and screen() then returns null.
void AchieveCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<AchieveView>(m_moduleview); }

void AchieveCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void AchieveCtrl::submitQuest(int32_t questId) { ProtocalAchieveInfo::getInstance().submitQuest(questId); }

void AchieveCtrl::claim(const AchieveInfo& quest) {
  // Quests without a card reward skip the bag check; when checkBag returns true, nothing is sent.
  if (AchieveItem::cardReward(quest.pCsv) != 0 && BarrierCtrl::getInstance().checkBag(NAME)) return;
  submitQuest(quest.Achieve_QuestId);
}

}  // namespace game
