/*
 * Connects the town to the layers that must not call it directly. install() registers the screen
 * factory and the controller, then assigns functions to the shell's and the session's hook
 * objects. The work happens later, when those functions are called: they fetch the singletons at
 * that moment and capture nothing, so no pointer is held in between.
 */
#include "town/TownWiring.h"

#include "session/SessionHooks.h"
#include "session/records/PlayerCtrl.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/RankHonourInfo.h"
#include "tables/utils/Utils.h"
#include "town/DidaModel.h"
#include "town/MainUICtrl.h"
#include "town/MainUIScreen.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

void TownWiring::install() {
  // The factory builds a new screen at each call, so nothing stored in one instance carries over
  // to the next.
  ScreenManager::registerScreen(ScreenManager::MAINUI_SCREEN, [] { return std::make_shared<MainUIScreen>(); });
  CtrlRegistry::add("MainUICtrl", [](const std::any& data) { MainUICtrl::getInstance().openView(data); });

  auto& shell = ShellHooks::instance();
  shell.openCardList = [] { MainUICtrl::getInstance().openCardList(); };
  shell.playerFigures = [] {
    const auto& p = PlayerCtrl::getInstance().playerData;
    // Positional: the values must stay in the order in which PlayerFigures declares its fields.
    return PlayerFigures{p.Player_Gold, p.Player_Money, p.Player_Rank, p.Player_Camp, p.Player_Honour};
  };
  shell.rankHonourTarget = [](int32_t rank) {
    auto row = RankHonourInfo::getRecord(rank);
    // A rank without a table row gives a target of 0, so a caller that divides by it has to check.
    return row ? row->getInt32("Csv_Honour") : 0;
  };
  shell.valueFormat = [](double v) { return Utils::getValueFormat(v); };
  shell.showMessage = [](const std::string& text) { MessageCtrl::getInstance().showMessage(text); };
  shell.setTextTip = [](const platform::DisplayObjectPtr& target, const TextTipSpec& tip) {
    if (!target) return;
    // The bag is filled before setUpTips() is called, so type, text and paddings are in place when
    // the tip is set up.
    auto bag = TipsBag::ensure(target.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
    bag->set(TipsManager::PROP_DATA, TextTipData{tip.text, tip.width, tip.height, "center", "middle"});
    bag->set(TipsManager::PROP_PADDINGS, tip.paddings);
    TipsManager::getIns().setUpTips(target, "bottom");
  };
  shell.removeTips = [](const platform::DisplayObjectPtr& target) { TipsManager::getIns().removeEvent(target); };
  shell.createLoopEffect = [](const std::string& sheet, double scale) -> platform::DisplayObjectPtr {
    auto fx = std::make_shared<EffectObject>(sheet);
    // Scale and loop count are set before play() starts the effect.
    fx->setEffectScale(scale);
    fx->setLoopTimes(0);
    fx->play();
    return fx;
  };

  auto& session = SessionHooks::instance();
  session.showCamp = [](int32_t camp) { MainUICtrl::getInstance().showCamp(camp); };
  session.setDidaDate = [](int32_t kind, int32_t state, const std::string& text) {
    DidaModel::getInstance().setDidaDate(kind, state, text);
  };
}

}  // namespace game
