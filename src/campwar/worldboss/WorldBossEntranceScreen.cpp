/*
 * Builds the event's entrance page, with its schedule, rewards and rules as fixed texts, and lets
 * the player on to the battlefield. configUI() lays the page out once, and the start button calls
 * start(), which checks the player's level before WorldBossCtrl opens the battlefield. The panel's
 * own callback leads back to the main scene instead.
 */
#include "campwar/worldboss/WorldBossEntranceScreen.h"

#include "campwar/worldboss/WorldBossCtrl.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
constexpr const char* RULES =
    "1、活动开始时，部落与联盟一同进入【共享战场】，合力击杀首领。<br>"
    "2、首领死亡后，联盟玩家进入【联盟战场】，部落玩家进入【部落战场】，各自击杀所遇首领。<br>"
    "3、击杀本阵营战场的首领后，玩家可进入【终极战场】。<br>"
    "4、在【共享战场】与【终极战场】中击杀敌对阵营的玩家可获得提升攻击的增益，击杀越多增益越强。<br>"
    "5、在所有战场中都可使用金币或钻石鼓舞，大幅提升攻击力。";

// The fifth MyLabel argument grows with the font: size 18 gives 28, size 20 gives 30.
std::shared_ptr<MyLabel> text(const std::string& s, double x, double y, double w, uint32_t colour, float size) {
  auto l = std::make_shared<MyLabel>(s, w, colour, "left", size + 10, size);
  l->setPosition(x, y);
  return l;
}
}  // namespace

WorldBossEntranceScreen::WorldBossEntranceScreen() = default;
WorldBossEntranceScreen::~WorldBossEntranceScreen() = default;

void WorldBossEntranceScreen::configUI() {
  // A second call must not add every child again, so the flag is set before anything is built.
  if (built_) return;
  built_ = true;
  setCloseBtn(false);
  setTopView(false);
  initPaneltitleBg("titleDi");
  initPanelTextTitle("世界boss");
  initPanel4([] { ScreenManager::getInstance().gotoMainScene(); });
  setViewPanleBg(false);
  setViewBg("fullwarBg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  addChild(ComponentsFactory::createCommonInstanceImg("bossEntranceIcon", 60, 150));
  if (auto box = ComponentsFactory::createCommonInstance9Img("bossEntranceIcon1", 480, 400, 420, 150)) addChild(box);
  addChild(text("开始时间：周五20:00开启，持续30分钟。", 440, 170, 440, 0xFFFFFF, 18));
  addChild(text("活动奖励：", 440, 206, 440, 0xFFCC00, 20));
  addChild(text("前10名和最后一击玩家将获得额外奖励。", 440, 238, 440, 0xFFFFFF, 18));
  addChild(text("活动规则：", 440, 274, 440, 0xFFCC00, 20));
  rules_ = std::make_shared<MyLabel>("", 440, 0xFFFFFF, "left", 220, 16);
  rules_->setWordWrap(true);
  rules_->setPosition(440, 306);
  // The rules are separated by <br> tags, so they go in as HTML text; the label is created empty
  // and wraps at its width of 440.
  rules_->setHtmltext(RULES);
  addChild(rules_);
  start_ = ComponentsFactory::createButton("bossEntranceBtn", "bossEntranceBtn1", "", START,
                                           [this](platform::Event&) { start(); });
  start_->setPosition(600, 540);
  addChild(start_);
  BaseModuleView::configUI();
}

void WorldBossEntranceScreen::start() {
  // Level 14 gets the message and stays here, level 15 passes. The level is read at each press, so
  // a player who has levelled up since the page was built gets in.
  if (PlayerCtrl::getInstance().playerData.Player_Level < WorldBossModel::ENTRY_LEVEL) {
    MessageCtrl::getInstance().showMessage(lan(1165), 1);
    return;
  }
  WorldBossCtrl::getInstance().openView();
}

void WorldBossEntranceScreen::dispose() {
  if (isDisposed()) return;
  BaseModuleView::dispose();
}

}  // namespace game
