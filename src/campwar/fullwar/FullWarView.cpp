/*
 * Lays the screen out once in configUI and ends by sending three requests, so the widgets stand
 * before their answers arrive. ProtocalFullWarInfo writes the answers into FullWarModel, whose
 * events drive the redraws: this view handles WAR_SELF for the attack counter, while KillListView
 * listens to the model by itself. The two overlays are made new on each button press and held here
 * only by weak pointers.
 */
#include "campwar/fullwar/FullWarView.h"

#include "arena/rankings/ProtocalRankInfo.h"
#include "campwar/fullwar/CampProgressBar.h"
#include "campwar/fullwar/FullWarCtrl.h"
#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/KillListView.h"
#include "campwar/fullwar/ProtocalFullWarInfo.h"
#include "campwar/fullwar/WarEnemyView.h"
#include "campwar/fullwar/WarNextEnemyView.h"
#include "campwar/fullwar/WarSelfInfoView.h"
#include "campwar/fullwar/WarriorRankView.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }
constexpr const char* BACKGROUND = "fullwarBg";
constexpr int32_t BOARD_FIRST = 1, BOARD_LAST = 50;

// The coordinates in code are set first, so whatever Assets::positionDisplay applies for the named
// item comes on top of them. Returning the object lets creation and placing stay one expression.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> d, const char* item, double x, double y) {
  d->setPosition(x, y);
  Assets::positionDisplay(d.get(), FullWarView::SCREEN, item);
  return d;
}
}  // namespace

// Each bound belongs to the higher band: level 19 still gets the first title, level 20 the second,
// and 55 or more the last. There is no lower check, so 0 also falls into the first band.
std::string FullWarView::titleOf(int32_t level) {
  if (level < 20) return "新手场(Lv1-Lv20)";
  if (level < 35) return "普通场(Lv20-Lv35)";
  if (level < 55) return "高级场(Lv35-Lv55)";
  return "Vantor场(Lv55-Lv120)";
}

FullWarView::FullWarView() = default;
FullWarView::~FullWarView() = default;

void FullWarView::configUI() {
  // A second call would add every child again and repeat the requests.
  if (built_) return;
  built_ = true;
  setTopView(false);
  setCloseBtn(false);
  initPanel4([] { ScreenManager::getInstance().gotoMainScene(); });
  setViewPanleBg(false);
  setViewBg(BACKGROUND, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  title_ = placed(std::make_shared<MyLabel>(titleOf(PlayerCtrl::getInstance().playerData.Player_Level), 300, 0xFFE070,
                                            "center", 36, 26, true),
                  "fullwar_titleLabel", 330, 20);
  title_->Glow();
  addChild(title_);
  addChild(
      placed(std::make_shared<MyLabel>(STAMINA_TEXT, 220, 0xFFFFFF, "left", 26, 18), "fullwar_chanllTili", 60, 80));
  // The text stays empty until the first WAR_SELF, because the numbers come from the server's
  // answer.
  counter_ = placed(std::make_shared<MyLabel>("", 220, COUNTER_OPEN, "left", 26, 18), "fullwar_killNum", 640, 80);
  addChild(counter_);
  plus_ = ComponentsFactory::createButton("fullWar.addBtn", "fullWar.addBtnDown", "", "",
                                          [](platform::Event&) { FullWarCtrl::getInstance().buyAttack(); });
  // Set relative to the counter after its placing, so the button follows a moved counter: with the
  // counter at 640, 80 it lands at 840, 76.
  plus_->setPosition(counter_->x() + 200, counter_->y() - 4);
  addChild(plus_);

  kills_ = placed(std::make_shared<KillListView>(), "fullwar_killList", 45, 115);
  addChild(kills_);
  boardBtn_ = ComponentsFactory::createButton("fullWar.boardBtn", "fullWar.boardBtnDown", "", "勇士榜",
                                              [this](platform::Event&) { openBoard(); });
  boardBtn_->setPosition(60, 560);
  listsBtn_ = ComponentsFactory::createButton("fullWar.listBtn", "fullWar.listBtnDown", "", "对手列表",
                                              [this](platform::Event&) { openLists(); });
  listsBtn_->setPosition(760, 560);
  addChild(boardBtn_);
  addChild(listsBtn_);
  self_ = placed(std::make_shared<WarSelfInfoView>(), "fullwar_selfInfo", 60, 390);
  next_ = placed(std::make_shared<WarNextEnemyView>(), "fullwar_nextEnemy", 380, 390);
  bar_ = placed(std::make_shared<CampProgressBar>(), "fullwar_progressBar", 220, 500);
  addChild(self_);
  addChild(next_);
  addChild(bar_);

  // The answer to sendWarUpdate makes backWarUpdate ask for the own record again, so the counter
  // is redrawn once more after the new list and limit are in.
  auto& p = ProtocalFullWarInfo::getInstance();
  p.sendSelfWarNode();
  p.sendCampKills();
  p.sendWarUpdate();
  BaseModuleView::configUI();
}

void FullWarView::addEvent() {
  model().addEventListener(FullWarModel::WAR_SELF, platform::Listener::bind(this, &FullWarView::onSelf));
  BaseModuleView::addEvent();
}

void FullWarView::removeEvent() {
  model().removeEventListener(FullWarModel::WAR_SELF, platform::Listener::bind(this, &FullWarView::onSelf));
  BaseModuleView::removeEvent();
}

// Runs for a new own record and also after a bought attack, which raises only KILL_MAX. With 5
// used of 5 the counter shows 5/5 in COUNTER_FULL; after a purchase it shows 5/6 in COUNTER_OPEN.
void FullWarView::onSelf(platform::Event&) {
  auto& m = model();
  price_ = FullWarCtrl::buyPrice();
  const int32_t used = m.usedAttacks();
  counter_->setText(lan(1648) + std::to_string(used) + "/" + std::to_string(m.KILL_MAX));
  counter_->setColor(used >= m.KILL_MAX ? COUNTER_FULL : COUNTER_OPEN);
}

void FullWarView::openBoard() {
  auto board = std::make_shared<WarriorRankView>();
  addChild(board);
  board_ = board;
  ProtocalRankInfo::getInstance().send_AttackWins(BOARD_FIRST, BOARD_LAST);
}

void FullWarView::openLists() {
  auto lists = std::make_shared<WarEnemyView>();
  addChild(lists);
  lists_ = lists;
}

// The parent check matters beside the lock: an overlay taken off this view may still be held by
// someone else, and it must then count as closed.
std::shared_ptr<WarriorRankView> FullWarView::board() const {
  auto b = board_.lock();
  return b && b->parent() == this ? b : nullptr;
}

std::shared_ptr<WarEnemyView> FullWarView::lists() const {
  auto l = lists_.lock();
  return l && l->parent() == this ? l : nullptr;
}

// The listener goes first, while the view is still whole; the guard keeps a second call from
// running the teardown twice.
void FullWarView::dispose() {
  if (isDisposed()) return;
  removeEvent();
  BaseModuleView::dispose();
}

}  // namespace game
