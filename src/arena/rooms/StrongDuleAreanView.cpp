/*
 * Builds the domain room screen and keeps at most one tier view alive at a time. A tab change
 * replaces that view, writes the tier's room range into the arena model and requests it; when the
 * model reports UPDATE_ROOMLIST, the handler fills the view according to its concrete type. The
 * own panel is refreshed after both steps, and also on domain info and honour events. The
 * constructor builds panel, counter and tabs before it starts listening, because the handlers use
 * them.
 */
#include "arena/rooms/StrongDuleAreanView.h"

#include <string>
#include <vector>

#include "arena/ArenaCtrl.h"
#include "arena/ArenaModel.h"
#include "arena/ProtocalArenaInfo.h"
#include "arena/rooms/HeroView.h"
#include "arena/rooms/MarsView.h"
#include "arena/rooms/PeakView.h"
#include "arena/rooms/RoomInfoPanel.h"
#include "arena/rooms/ViagraView.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr const char* RANK_HONOUR_EVENT = "Player_RankHonour";
constexpr double TIER_X = 50, TIER_Y = 105;

ArenaModel& model() { return ModenManager::getInstance().initArenaModel(); }
}  // namespace

StrongDuleAreanView::StrongDuleAreanView() {
  auto& m = model();
  bg_ = std::make_shared<platform::Image>();
  bg_->setTouchable(false);
  bg_->setPosition(20, 85);
  addChild(bg_);
  // dispose cancels this request with the same image and name, so the two calls have to stay in
  // step.
  CacheMgr::getInstance().requestAtlas(bg_, BACKGROUND, GameConfig::CHACHE_BIG_IMG);
  info_ = std::make_shared<RoomInfoPanel>([this] { claim(); });
  addChild(info_);
  counter_ = std::make_shared<MyLabel>("", 200, 0xFFE9B5, "left", 28, 20);
  counter_->setPosition(TIER_X, 76);
  addChild(counter_);
  std::vector<platform::DataItem> labels;
  // A tabArr shorter than TIERS yields empty labels, so the bar still has five tabs and each tab
  // index matches its tier.
  for (int32_t i = 0; i < TIERS; ++i)
    labels.emplace_back(static_cast<size_t>(i) < m.tabArr.size() ? m.tabArr[static_cast<size_t>(i)] : std::string());
  // onRoomList stores the tier last filled in strongType, so the screen reopens there: 3 starts on
  // the fourth tab, while -1 or 5 falls back to the first.
  const int32_t start = m.strongType >= 0 && m.strongType < TIERS ? m.strongType : 0;
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(std::move(labels)),
                                          "horizontal_tab_default_skin", "horizontal_tab_select_skin", "",
                                          "horizontal_tab_select_skin", {}, 5, start);
  // The first layout reports the selection; the tier is shown once, below.
  tabs_->validate();
  tabs_->addEventListener(platform::TabBar::CHANGE, Listener::bind(this, &StrongDuleAreanView::onTab));
  tabs_->setDirection(platform::Direction::Horizontal);
  tabs_->setPosition(110, 18);
  addChild(tabs_);

  m.type = 2;
  listen(true);
  // The tab is already selected: show its tier as a tap does.
  tabChangeHandler(start);
}

StrongDuleAreanView::~StrongDuleAreanView() = default;

void StrongDuleAreanView::listen(bool on) {
  // A repeated call with the same value ends here, so no listener is added twice.
  if (listening_ == on) return;
  listening_ = on;
  auto& m = model();
  auto& bus = GameDispatcher::getInstance();
  if (on) {
    m.addEventListener(ArenaModel::UPDATE_ROOMLIST, Listener::bind(this, &StrongDuleAreanView::onRoomList));
    m.addEventListener(ArenaModel::DOMIN_INFO, Listener::bind(this, &StrongDuleAreanView::onDomainInfo));
    bus.addEventListener(RANK_HONOUR_EVENT, Listener::bind(this, &StrongDuleAreanView::onRankHonour));
  } else {
    // Each removal names the same event, object and method as its add above; a listener added to
    // one branch needs its twin in the other.
    m.removeEventListener(ArenaModel::UPDATE_ROOMLIST, Listener::bind(this, &StrongDuleAreanView::onRoomList));
    m.removeEventListener(ArenaModel::DOMIN_INFO, Listener::bind(this, &StrongDuleAreanView::onDomainInfo));
    bus.removeEventListener(RANK_HONOUR_EVENT, Listener::bind(this, &StrongDuleAreanView::onRankHonour));
  }
}

void StrongDuleAreanView::dispose() {
  if (isDisposed()) return;
  // The listeners are taken off only while both singletons still exist, as teardown may have ended
  // them first; the flag is then cleared by hand because listen may have been skipped.
  if (platform::Singleton<ModenManager>::exists() && platform::Singleton<GameDispatcher>::exists()) listen(false);
  listening_ = false;
  if (platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(bg_, BACKGROUND);
  dropTier();
  platform::Sprite::dispose();
}

void StrongDuleAreanView::dropTier() {
  // Having no tier view is normal: the first tabChangeHandler call comes here before one was made.
  // The pointer is cleared last, after the view has left its parent and been disposed.
  if (!tier_) return;
  tier_->removeFromParent();
  tier_->dispose();
  tier_.reset();
}

void StrongDuleAreanView::onTab(platform::Event&) { tabChangeHandler(tabs_->selectedIndex()); }

void StrongDuleAreanView::tabChangeHandler(int32_t index) {
  // This check also keeps the reads of FIRST and LAST below within their five entries.
  if (index < 0 || index >= TIERS) return;
  auto& m = model();
  // Set before the request goes out, because onRoomList reads the index back for strongType and
  // for the grid.
  m.setCurrTabIndex(index);
  dropTier();
  RoomTap tap = [this](const WarNodePtr& room) { onCellTap(room); };
  if (index == 0)
    tier_ = std::make_shared<PeakView>(tap);
  else if (index == 1)
    tier_ = std::make_shared<MarsView>(tap);
  else if (index == 2)
    tier_ = std::make_shared<HeroView>(tap);
  else
    tier_ = std::make_shared<ViagraView>(tap);
  tier_->setPosition(TIER_X, TIER_Y);
  addChild(tier_);
  // The range stays in the model so that onCellTap can request it again; index 2, for example,
  // asks for rooms 5 to 10.
  m.begin = FIRST[index];
  m.end = LAST[index];
  ProtocalArenaInfo::getInstance().requestRoomListData(m.begin, m.end);
  // The first two tiers have the panel below them at y 380; the others have it on their right, at
  // x 50 + 665 = 715.
  const bool wide = index < 2;
  info_->arrange(wide);
  if (wide)
    info_->setPosition(TIER_X, 380);
  else
    info_->setPosition(TIER_X + 665, TIER_Y);
  refreshInfo();
}

void StrongDuleAreanView::onRoomList(platform::Event&) {
  auto& m = model();
  m.strongType = m.currTabIndex();
  const auto& rooms = m.roomList();
  // The view's type picks the branch, and each type takes its own arguments: the peak view gets a
  // single room, or null for an empty list. With no tier view the casts all give null and nothing
  // is filled.
  if (auto* peak = dynamic_cast<PeakView*>(tier_.get()))
    peak->updata(rooms.empty() ? nullptr : rooms.front());
  else if (auto* mars = dynamic_cast<MarsView*>(tier_.get()))
    mars->updata(rooms);
  else if (auto* hero = dynamic_cast<HeroView*>(tier_.get()))
    hero->updata(rooms);
  else if (auto* grid = dynamic_cast<ViagraView*>(tier_.get()))
    grid->updata(rooms, m.currTabIndex());
  // The counter shows occupied rooms over all rooms: 20 rooms with 5 idle read 15/20. The
  // subtraction is unsigned, so it relies on the idle rooms being part of the list.
  const size_t idle = m.idleRoomList().size();
  counter_->setText("房间" + std::to_string(rooms.size() - idle) + "/" + std::to_string(rooms.size()));
  refreshInfo();
}

void StrongDuleAreanView::onDomainInfo(platform::Event&) { refreshInfo(); }
void StrongDuleAreanView::onRankHonour(platform::Event&) { refreshInfo(); }

void StrongDuleAreanView::refreshInfo() {
  // Before any domain info has arrived the panel shows room 0 and battle count 0; the honour comes
  // from the player data and doesn't depend on it.
  const auto& d = model().domainInfo();
  RoomInfoPanel::Lines l;
  l.roomType = ArenaModel::ROOMTYPE_DOMAIN;
  l.roomId = d ? d->nRoomId : 0;
  l.battleNum = d ? d->nBattleNum : 0;
  l.honour = static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_RankHonour);
  info_->setLines(l);
}

void StrongDuleAreanView::onCellTap(const WarNodePtr& room) {
  auto& m = model();
  ProtocalArenaInfo::getInstance().requestRoomListData(m.begin, m.end);
  // The chosen id is stored before the controller is called, since that call passes just the room
  // type.
  if (room) m.curRoomId = room->roomId;
  ArenaCtrl::getInstance().challengingTimesTip(ArenaModel::ROOMTYPE_DOMAIN);
}

void StrongDuleAreanView::claim() { ProtocalArenaInfo::getInstance().sendRankReceiveHonour(); }

}  // namespace game
