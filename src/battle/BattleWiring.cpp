/*
 * Connects battle playback to the layers below, which know it only through hooks and registries.
 * One call to install fills them: the model factory, the message handler, the result screen, one
 * controller factory for each kind and the lookups other features need. Most entries are functions
 * that fetch the model, the router or the skill manager only when called.
 */
#include "battle/BattleWiring.h"

#include "battle/BattlePrefetch.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/play/AnimationUtils.h"
#include "battle/play/SkillManager.h"
#include "battle/play/kinds/CopySceneCtrl.h"
#include "battle/play/kinds/LookWarReportSceneCtrl.h"
#include "battle/play/kinds/QualifySceneCtrl.h"
#include "battle/play/kinds/ResFightSceneCtrl.h"
#include "battle/play/kinds/SceneBurnbossCtrl.h"
#include "battle/play/kinds/SceneWorldBossPVPCtrl.h"
#include "battle/play/kinds/TowerSceneCtrl.h"
#include "battle/play/kinds/WarSceneCtrl.h"
#include "battle/result/BattleReportView.h"
#include "battle/screens/BattleSceneView.h"
#include "cards/CardsHooks.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/ShellHooks.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"
#include "uikit/UiKitHooks.h"

namespace game {

namespace {
BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }
SkillManager& skills() { return SkillManager::getInstance(); }

// Registers a factory and no object; the router calls it on the first use of the kind and keeps
// the result.
template <class Ctrl>
void kind(int32_t k) {
  BattleSceneCtrl::registerKind(k, [] { return std::make_shared<Ctrl>(); });
}
}  // namespace

void BattleWiring::install() {
  // Must be in place before anything uses the router or a hook that reads the model, since both
  // ask the registry for it.
  ModenManager::getInstance().provide<BattleSceneModel>([] { return std::make_unique<BattleSceneModel>(); });
  SMsgNo::install("ProtocalBattleReport", ProtocalBattleReport::getInstance());
  ScreenManager::registerScreen(ScreenManager::SCREEN_BATTLE_REPORT,
                                [] { return std::make_shared<BattleReportView>(); });
  ShellHooks::instance().fuBenTabIndex = [] { return model().FuBenTabIndex; };
  CardsHooks::instance().requestReport = [](CsvRowPtr stage, int kind) {
    // The parameter reaches the controller as a std::any holding a CsvRowPtr, so it must be taken
    // out as exactly that type. A kind of -1 means the kind of the held report.
    BattleSceneCtrl::getInstance().requestReport(std::move(stage), kind);
  };
  CardsHooks::instance().prefetchFight = &BattlePrefetch::prefetchStage;
  TownHooks::instance().isFailed = &BattleWiring::isFailed;
  UiKitHooks::instance().playMiddleMessageEffect = &AnimationUtils::playMiddleMessageEffect;

  // The keys must match what reportType() returns or what callers request; an unregistered kind is
  // only logged when its report arrives.
  kind<CopySceneCtrl>(BattleSceneModel::REPORT_TYPE_BARRIER);
  kind<PVPSceneCtrl>(BattleSceneModel::REPORT_TYPE_PVP);
  kind<TowerSceneCtrl>(BattleSceneModel::REPORT_TYPE_TOWER);
  kind<SceneWorldBossCtrl>(BattleSceneModel::REPORT_TYPE_WORLDBOSS);
  kind<ResFightSceneCtrl>(BattleSceneModel::REPORT_TYPE_RESFIGHT);
  kind<SceneBurnbossCtrl>(BattleSceneModel::REPORT_TYPE_BURNBOSS);
  kind<LookArenaReportSceneCtrl>(BattleSceneModel::REPORT_TYPE_LOOKARENA);
  kind<LookWarReportSceneCtrl>(BattleSceneModel::REPORT_TYPE_LOOKWAR);
  kind<WarSceneCtrl>(BattleSceneModel::REPORT_TYPE_WAR);
  kind<SceneWorldBossPVPCtrl>(BattleSceneModel::REPORT_TYPE_WORLDBOSSPVP);
  kind<QualifySceneCtrl>(BattleSceneModel::REPORT_TYPE_QUALIFY);
  BattleSceneView::registerScreens();

  auto& ui = UiKitHooks::instance();
  // Wrapped in lambdas, so the skill manager is not asked for until the first lookup.
  ui.skillInfoById = [](int32_t id) { return skills().getSkillInfoById(id); };
  ui.buffSkillInfoBySkillId = [](int32_t id) { return skills().getBuffSkillInfoBySkillId(id); };
  ui.getSkillNameById = [](int32_t id) { return skills().getSkillNameById(id); };
  ui.getBuffInfoIdBySkillId = [](int32_t id) { return skills().getBuffInfoIdBySkillId(id); };
  SessionHooks::instance().skillInfoById = [](int32_t id) { return skills().getSkillInfoById(id); };
}

// A static function, so its plain address can serve as the town's hook.
bool BattleWiring::isFailed() { return model().isFailed(); }

}  // namespace game
