/*
 * Builds and runs the town screen: the scrolling map with its buildings, and over it the top bar,
 * player panel, team drop-down, expand menu and bottom bar. configUI creates these in a fixed
 * order, since later parts use earlier ones, and dispose takes them down again. Bus events, a
 * one-second timer, stage touches and button listeners then drive small update methods that read
 * the player record and TownHooks. Buttons mostly open a feature through CtrlRegistry. Delayed
 * callbacks check a weak copy of alive_ before touching the screen.
 */
#include "town/MainUIScreen.h"

#include <algorithm>
#include <cmath>

#include "cards/CardLayoutModel.h"
#include "cards/CardTeamCtrl.h"
#include "cards/MainCardAvatarListItem.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/updatalog/UpdataView.h"
#include "login/updatalog/logCtrl.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "session/records/PlayerCtrl.h"
#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/StageManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/managers/ExpManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Pub.h"
#include "town/MainMapContainer.h"
#include "town/MainUICtrl.h"
#include "town/TownHooks.h"
#include "town/areanlink/AreanLink.h"
#include "town/shoplink/ShopLink.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Button;
using platform::Listener;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

const char* const kUpdatePlayerData = "update_playerdata";
const char* const kUpdateCaptain = "update_playercaptaincard";
constexpr double kPi = 3.14159265358979323846;
// In radians, about 2.356. The tween and the final setRotation share it, so the plus button does
// not jump when the turn ends.
constexpr double kOpenRotation = 135 * kPi / 180;

// The camp choice is offered once a run while no camp feature keeps that rule itself.
struct CampOffer {
  bool offered = false;
};

// Reads a feature's state through its hook, or gives the fallback when the hook is not set, so the
// town can be built without that feature.
template <class F>
auto ask(const F& hook, decltype(hook()) fallback) {
  return hook ? hook() : fallback;
}

const Player& player() { return PlayerCtrl::getInstance().playerData; }

std::shared_ptr<platform::Image> picture(const std::string& name, double x = 0, double y = 0) {
  auto img = std::make_shared<platform::Image>(Assets::getTexture(name));
  if (img->texture()) img->readjustSize();
  img->setPosition(x, y);
  return img;
}

std::shared_ptr<Button> button(const std::string& up, const std::string& down, Listener handler, double x = 0,
                               double y = 0) {
  auto b = ComponentsFactory::createButton(up, down, "", "", std::move(handler));
  b->setPosition(x, y);
  return b;
}

// Writes the tip's content into the target's bag and nothing more; showing it needs a separate
// TipsManager::setUpTips call. Calling this again replaces the text, which is how updatePlayerData
// refreshes the tips. A null target is ignored.
void setTextTip(const platform::DisplayObjectPtr& target, const std::string& text, double w = 230, double h = 16) {
  if (!target) return;
  auto bag = TipsBag::ensure(target.get());
  bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
  bag->set(TipsManager::PROP_DATA, TextTipData{text, w, h, "center", "middle"});
  bag->set(TipsManager::PROP_PADDINGS, 15.0);
}

void notice(const std::string& text) { MessageCtrl::getInstance().showMessage(text, MessageCtrl::MESSAGE_UP_ROLL); }

// Replaces all occurrences. The search goes on behind the inserted value, so a value that contains
// the key is not expanded again. The key must not be empty, as an empty one is found at any
// position and the loop would not end.
std::string replaced(std::string text, const std::string& key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

// any_cast matches the exact stored type, so text stored as std::string and as const char* are
// tried in turn. Empty data, another type or a null pointer gives false.
bool isOpenData(const std::any& data, const char* value) {
  if (const auto* s = std::any_cast<std::string>(&data)) return *s == value;
  if (const auto* c = std::any_cast<const char*>(&data)) return *c && std::string(*c) == value;
  return false;
}

// One building of the map.
struct BuildingRow {
  const char* name;
  const char* up;
  const char* down;
  double x, y;
  const char* alias;
  // One inner list per animation: the resource name, then optionally index, x, y, frames per
  // second and interval, in the order createStructureSprite reads them.
  std::vector<std::vector<std::any>> animations;
};

// Positions are in map coordinates. The name in the first column is the key that onBuilding,
// building() and the guide entries compare with, so a renamed row needs the same change there, or
// its button stops reacting.
const std::vector<BuildingRow>& buildingTable() {
  static const std::vector<BuildingRow> rows = {
      {"main_hazm_btn",
       "main_hazm_01",
       "main_hazm_02",
       298,
       202,
       "征战之门",
       {{std::string("E_hazm1")}, {std::string("E_hazm2")}}},
      {"main_mail__btn", "main_mail_01", "main_mail_02", 116, 329, "邮件", {{std::string("E_mail")}}},
      {"main_jjdt__btn",
       "main_jjdt_01",
       "main_jjdt_02",
       1008,
       384,
       "竞技大厅",
       {{std::string("E_jjc")}, {std::string("E_jjc2")}}},
      {"main_slzt_btn", "main_slzt_01", "main_slzt_02", 828, 182, "爬塔", {{std::string("E_shilianta")}}},
      {"main_qfzc_btn", "main_qfzc_01", "main_qfzc_02", 546, 168, "全服战场", {{std::string("E_zhanchang")}}},
      {"main_shop_btn", "main_shop_01", "main_shop_02", 638, 362, "商城", {{std::string("E_shangcheng")}}},
      {"main_hyjd_btn", "main_hyjd_01", "main_hyjd_02", 324, 456, "金蛋", {{std::string("E_hyjd")}}},
      {"main_ns_btn", "main_ns_01", "main_ns_02", 1630, 374, "女神", {{std::string("E_nvshen")}}},
      {"main_sexg_btn", "main_sexg01", "main_sexg02", 1752, 278, "星座", {{std::string("E_xing")}}},
      {"main_djhs_btn", "main_djhs_01", "main_djhs_02", 1558, 156, "黑市", {{std::string("E_djhs")}}},
      {"main_qmpw_btn", "main_qmpw_01", "main_qmpw_02", 1378, 424, "全名排位", {{std::string("E_paiwei")}}},
      {"main_zbgf_btn",
       "main_zbgf_01",
       "main_zbgf_02",
       1214,
       162,
       "装备工坊",
       {{std::string("E_zhuangbei1")}, {std::string("E_zhuangbei2")}, {std::string("E_zhuangbei3")}}},
  };
  return rows;
}

// The channel's user-centre item: up and down skins, none for most channels.
std::optional<std::pair<const char*, const char*>> userCenterSkins(int32_t platform) {
  switch (platform) {
    case GameConfig::PLATFORM_PP:
      return std::make_pair("btn_ucenter_pp_1", "btn_ucenter_pp_2");
    case GameConfig::PLATFORM_ITOOLS:
      return std::make_pair("btn_ucenter_itools_1", "btn_ucenter_itools_2");
    case GameConfig::PLATFORM_I4:
      return std::make_pair("btn_ucenter_i4_1", "btn_ucenter_i4_2");
    case GameConfig::PLATFORM_KUAIYONG:
      return std::make_pair("btn_ucenter_KY_1", "btn_ucenter_KY_2");
    case GameConfig::PLATFORM_XY:
      return std::make_pair("btn_ucenter_XY_2", "btn_ucenter_XY_1");
    case GameConfig::PLATFORM_ND:
    case GameConfig::PLATFORM_ND_FOR_ANDROID:
      return std::make_pair("btn_ucenter_91_1", "btn_ucenter_91_2");
    default:
      return std::nullopt;
  }
}

// Takes the size first and reorders the arguments for MyLabel. The text starts empty;
// updatePlayerData fills it.
std::shared_ptr<MyLabel> label(double w, double h, uint32_t color, double size, const std::string& align = "left") {
  auto l = std::make_shared<MyLabel>("", w, color, align, h, static_cast<float>(size), false, "middle");
  return l;
}

}  // namespace

MainUIScreen::MainUIScreen() = default;

MainUIScreen::~MainUIScreen() {
  *alive_ = false;
  // The timer holds a plain pointer to this screen, so a screen destroyed without dispose() must
  // still take it out. The check skips this when the driver has already gone.
  if (timing_ && platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &MainUIScreen::setTime));
  // The stage outlives the screen and would otherwise call a handler on a destroyed object.
  if (stageListening_)
    if (auto s = stage_.lock())
      s->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &MainUIScreen::stageTouchHandler));
}

// --- build ----------------------------------------------------------------------------------------------------

void MainUIScreen::configUI() {
  // 1. The map in its scroller, at the position of the last visit.
  scroller_ = std::make_shared<platform::ScrollContainer>();
  scroller_->setSize(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  scroller_->setHorizontalScrollPolicy(platform::ScrollPolicy::On);
  scroller_->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
  scroller_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  scroller_->setHasElasticEdges(false);
  scroller_->setHorizontalScrollStep(0);
  addChildAt(scroller_, 0);
  scroller_->setHorizontalScrollPosition(GameConfig::MAP_CONT_X);
  map_ = std::make_shared<MainMapContainer>();
  scroller_->addContent(map_);
  scroller_->setContentSize(MAP_WIDTH, MAP_HEIGHT);
  // setOffsetX takes minus the scroll position. At a scroll of 400 it gets -400 and puts the back
  // layers at 140 and 220, so the depth effect is right before the first scroll event.
  map_->setOffsetX(-GameConfig::MAP_CONT_X);
  scroller_->addEventListener(platform::Scroller::SCROLL, Listener::bind(this, &MainUIScreen::onScroll));

  // 2. The controls that do not scroll.
  _mainNavContainer = std::make_shared<platform::Sprite>();
  addChild(_mainNavContainer);

  // 3. The shared currency strip, without the return and close buttons.
  setTopView(true);
  setReturnBtn(false);
  setCloseBtn(false);

  // The order matters. The buildings need map_, initBottom looks up the drop-down's border made by
  // initTopLeftInfo, and updatePlayerData comes last because it writes to the labels and bars of
  // both.
  initTopBar();        // 4
  initBuildingBtn();   // 5
  initTopLeftInfo();   // 6
  initBottom();        // 7
  updatePlayerData();  // 8
  // 9. A player of level 10 without a camp is asked to choose one.
  if (player().Player_Level >= 10 && player().Player_Camp == 0) seleCamp();
  // 10. The team drop-down starts closed, or open on the way back from the team selection.
  onDropToggle(false, true);
  // onOpenCardLayoutHandler passes this mark to the team selection; finding it here means the
  // player has come back from there.
  if (isOpenData(m_CtrlTransData, FROM_MAIN_CARD_OPEN)) onDropToggle(true, true);
  // 11. Stage touches for the drop-down, registered once.
  listenStage(false);
  listenStage(true);
  built_ = true;
  BaseModuleView::configUI();
}

// A listener is found again by its object and method, so removeEvent has to bind the same pairs. A
// listener added here needs its line there as well.
void MainUIScreen::addEvent() {
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(kUpdatePlayerData, Listener::bind(this, &MainUIScreen::onPlayerUpdate));
  bus.addEventListener(kUpdateCaptain, Listener::bind(this, &MainUIScreen::onCaptainCard));
  bus.addEventListener(MainUICtrl::UPDATE_ICON_STATE, Listener::bind(this, &MainUIScreen::onIconState));
  bus.addEventListener(MainUICtrl::UPDATE_COLORFUL_ICON_STATE, Listener::bind(this, &MainUIScreen::onColorfulState));
  listening_ = true;
}

void MainUIScreen::removeEvent() {
  // listening_ makes a second call do nothing, and the bus may already be gone when the program
  // ends.
  if (!listening_ || !platform::Singleton<GameDispatcher>::exists()) return;
  listening_ = false;
  auto& bus = GameDispatcher::getInstance();
  bus.removeEventListener(kUpdatePlayerData, Listener::bind(this, &MainUIScreen::onPlayerUpdate));
  bus.removeEventListener(kUpdateCaptain, Listener::bind(this, &MainUIScreen::onCaptainCard));
  bus.removeEventListener(MainUICtrl::UPDATE_ICON_STATE, Listener::bind(this, &MainUIScreen::onIconState));
  bus.removeEventListener(MainUICtrl::UPDATE_COLORFUL_ICON_STATE, Listener::bind(this, &MainUIScreen::onColorfulState));
}

void MainUIScreen::onPlayerUpdate(platform::Event&) { updatePlayerData(); }

void MainUIScreen::onCaptainCard(platform::Event&) {
  // Only the first formation after a build counts.
  GameDispatcher::getInstance().removeEventListener(kUpdateCaptain, Listener::bind(this, &MainUIScreen::onCaptainCard));
  captainHeard_ = true;
  updateHeadImg();
}

void MainUIScreen::onIconState(platform::Event&) { setRedIcon(); }
void MainUIScreen::onColorfulState(platform::Event&) { setColorfulRedIcon(); }

// --- top bar --------------------------------------------------------------------------------------------------

void MainUIScreen::initTopBar() {
  auto entry = [](const char* cls, std::vector<std::string> pics, std::function<void()> fn, double w, double h) {
    auto e = std::make_shared<TopBarEntry>();
    e->className = cls;
    e->name = std::move(pics);
    e->callfunc = std::move(fn);
    e->w = w;
    e->h = h;
    return e;
  };
  // Emptied first, so that building again does not double the icons.
  _topBarDataCache.clear();
  // The class names are keys: setRedIcon looks up "fp" and "wg" to show or hide them,
  // onHdlbTriggeredHandle looks for "hd", and the cell chooses its red dot rule by them.
  _topBarDataCache.push_back(entry(
      "fp", {"firstply01", "firstply02", "firstply02"}, [] { CtrlRegistry::open("FirstPayCtrl"); }, 78, 65));
  // The entry is shared with the list's data, so its callback may outlast the screen; the weak
  // flag tells it whether this is still valid.
  std::weak_ptr<bool> alive = alive_;
  _topBarDataCache.push_back(entry(
      "hd", {"hdlb01", "hdlb02", "hdlb02"},
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onHdlbTriggeredHandle();
      },
      78, 65));
  _topBarDataCache.push_back(entry(
      "wg", {"weekGift01", "weekGift02", "weekGift02"}, [] { CtrlRegistry::open("WeekGiftCtrl"); }, 78, 65));
  if (GameConfig::IS_SHARE)
    _topBarDataCache.push_back(entry(
        "rw", {"rchd01", "rchd02", "rchd02"}, [] { CtrlRegistry::open("ActivityCtrl"); }, 54, 63));
  // Two entries can carry the class "rw", so mainTopListCreateHandler recognises this one by its
  // first picture, which must stay equal to QUEST_PICTURE.
  _topBarDataCache.push_back(entry(
      "rw", {"rw01", "rw02", "rw02"}, [] { CtrlRegistry::open("AchieveCtrl"); }, 78, 65));
  _topBarDataCache.push_back(entry(
      "tr", {"trees01", "trees02", "trees02"}, [] { CtrlRegistry::open("BlessTreesCtrl"); }, 78, 65));

  // Starts with an empty collection; setRedIcon below supplies the entries that may be shown.
  topList_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<MainHandleListItem>(); }, 550, 155, 15,
      10, {}, false);
  topList_->setPosition(272, 60);
  topList_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  topList_->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
  // The quest count is written into the cells themselves, so it has to wait until the list has
  // created them.
  topList_->addEventListener(platform::Control::CREATION_COMPLETE,
                             Listener::bind(this, &MainUIScreen::mainTopListCreateHandler));

  // The key tells apart the several listeners that belong to this one screen; a bound method needs
  // none.
  logBtn_ = button("logBtn2", "logBtn1", Listener::keyed(this, "logBtn", [this](platform::Event&) { showLogView(); }),
                   8, 198);
  _mainNavContainer->addChild(logBtn_);
  _mainNavContainer->addChild(topList_);
  _mainhdlbSpconeent = std::make_shared<platform::Sprite>();
  _mainhdlbSpconeent->setVisible(false);
  _mainNavContainer->addChild(_mainhdlbSpconeent);

  hdlbBg_ = ComponentsFactory::createCommonInstance9Img("hdlbbg", 360, 89, 0, 0, platform::Rectangle{47, 29, 13, 48});
  if (!hdlbBg_) hdlbBg_ = std::make_shared<platform::Scale9Image>(nullptr, platform::Rectangle{0, 0, 1, 1});
  hdlbBg_->setSize(360, 89);
  _mainhdlbSpconeent->addChild(hdlbBg_);
  struct Gift {
    const char* up;
    const char* down;
    std::function<void()> open;
  };
  // The order is fixed: setColorfulRedIcon uses index 0, mainTopListCreateHandler index 1 and
  // setRedIcon indexes 2 and 3, and the countdown label belongs to index 3. Buttons and dots share
  // their index, so a new gift belongs at the end.
  const Gift gifts[] = {
      {"colorfuil01", "colorfuil02", [] { CtrlRegistry::open("ColorfulCtrl"); }},
      {"qtlb01", "qtlb02", [] { CtrlRegistry::open("SevenDayGiftCtrl"); }},
      {"xllb01", "xllb02", [] { CtrlRegistry::open("LimitationCtrl", int32_t(3)); }},
      {"xslb01", "xslb02", [] { CtrlRegistry::open("LimitationCtrl", int32_t(1)); }},
  };
  int i = 0;
  for (const auto& g : gifts) {
    // Copied for the listener, because the gifts array is gone when this method returns.
    auto open = g.open;
    auto b = ComponentsFactory::createButton(
        g.up, g.down, g.down, "",
        Listener::keyed(this, "gift" + std::to_string(i++), [open](platform::Event&) { open(); }));
    b->setY(8);
    _mainhdlbSpconeent->addChild(b);
    giftBtns_.push_back(b);
    auto dot = picture("red_Icon", 0, 8);
    dot->setTouchable(false);
    _mainhdlbSpconeent->addChild(dot);
    giftDots_.push_back(dot);
  }
  // Hidden until mainTopListCreateHandler has read the day; the other three dots are set by the
  // two calls at the end of this method.
  giftDots_[1]->setVisible(false);
  timeLabel_ = std::make_shared<MyLabel>("", 80, 0xFF0000, "center", 20, 14);
  timeLabel_->Glow();
  timeLabel_->setY(8 + 57);
  _mainhdlbSpconeent->addChild(timeLabel_);

  setRedIcon();
  setColorfulRedIcon();
  // Ticks once a second until it is removed. It holds a plain pointer to this, so timing_ records
  // that dispose() or the destructor has to remove it.
  TimerManager::getInstance().add(1000, TimerDriver::TimerFn::bind(this, &MainUIScreen::setTime), 0);
  timing_ = true;
}

// Gives the first match in the full cache, or -1. This index does not fit the list on screen,
// which leaves hidden entries out.
int MainUIScreen::getIndexByClassName(const std::string& name) const {
  for (size_t i = 0; i < _topBarDataCache.size(); ++i)
    if (_topBarDataCache[i]->className == name) return static_cast<int>(i);
  return -1;
}

void MainUIScreen::setRedIcon() {
  // The later lines use indexes up to 3. This also covers an icon event that arrives before the
  // gifts exist or after dispose() has cleared them.
  if (giftBtns_.size() < 4) return;
  auto& h = TownHooks::instance();
  const int32_t surplus = ask(h.limitSurplus, 0);
  const bool numCan = ask(h.numGiftCanGet, false);
  const double left = topbar::timeLeft();
  const bool timeCan = ask(h.timeGiftCanGet, false);
  // Reloads the local countdown in whole seconds. setTime lowers it from here without asking the
  // server clock on each tick.
  allTime_ = static_cast<int>(left);
  giftBtns_[2]->setVisible(surplus > 0);
  giftDots_[2]->setVisible(surplus > 0 && numCan);
  giftBtns_[3]->setVisible(left > 0);
  giftDots_[3]->setVisible(left > 0 && timeCan);
  // The fallbacks hide both icons: an unset firstPayIsGet counts as already taken, and an unset
  // weekShow as not running.
  if (int fp = getIndexByClassName("fp"); fp >= 0) _topBarDataCache[fp]->canShow = !ask(h.firstPayIsGet, true);
  if (int wg = getIndexByClassName("wg"); wg >= 0) _topBarDataCache[wg]->canShow = ask(h.weekShow, false);
  std::vector<platform::DataItem> shown;
  for (const auto& e : _topBarDataCache)
    if (e->canShow) shown.emplace_back(e);
  // A new collection is built from the cache, which keeps the hidden entries, so an icon can come
  // back at a later call.
  if (topList_) topList_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(shown)));
}

void MainUIScreen::setColorfulRedIcon() {
  if (giftDots_.empty()) return;
  giftDots_[0]->setVisible(ask(TownHooks::instance().colorfulCanGet, false));
}

void MainUIScreen::mainTopListCreateHandler(platform::Event&) {
  if (!topList_ || !topList_->dataProvider()) return;
  auto& h = TownHooks::instance();
  for (const auto& r : topList_->activeRenderers())
    if (auto cell = std::dynamic_pointer_cast<MainHandleListItem>(r))
      if (auto e = cell->entry(); e && !e->name.empty() && e->name[0] == MainHandleListItem::QUEST_PICTURE)
        cell->updateTipsValue(ask(h.achieveFinsh, 0));
  // Days 1 to 7 count as running. Day 0, also the value of an unset hook, hides the second gift
  // and its dot.
  const int32_t day = ask(h.ishappen, 0);
  const bool happening = day >= 1 && day <= 7;
  giftBtns_[1]->setVisible(happening);
  giftDots_[1]->setVisible(happening && ask(h.dayAchieveFinsh, 0) > 0);
}

// Packs the visible gifts side by side and then opens or closes their panel. With the second gift
// hidden, the others stand at 20, 100 and 180, and the background becomes 40 + 80 * 3 = 280 wide.
// The first gift takes a place without a visibility test.
void MainUIScreen::onHdlbTriggeredHandle() {
  int slot = 0;
  for (size_t i = 0; i < giftBtns_.size(); ++i) {
    if (i > 0 && !giftBtns_[i]->visible()) continue;
    const double x = 20 + 80 * slot++;
    giftBtns_[i]->setX(x);
    giftDots_[i]->setX(x);
    // The countdown stands under the fourth gift and has to move with it.
    if (i == 3) timeLabel_->setX(x);
  }
  hdlbOpen_ = !hdlbOpen_;
  _mainhdlbSpconeent->setVisible(hdlbOpen_);
  // Searched in the list's own data, because hidden entries shift the positions: without "fp", the
  // "hd" cell is at 0 instead of 1.
  int hd = -1;
  if (auto data = topList_->dataProvider())
    for (int i = 0; i < data->length(); ++i)
      if (auto e = data->getItemAt(i).object<TopBarEntry>(); e && e->className == "hd") hd = i;
  double cellX = 0, cellY = 0;
  if (hd >= 0)
    if (auto r = topList_->itemRendererAt(hd)) {
      cellX = r->x();
      cellY = r->y();
    }
  // Puts the panel 73 below the "hd" cell. If that cell has no renderer, cellX and cellY stay 0
  // and the panel hangs below the list's corner.
  _mainhdlbSpconeent->setPosition(topList_->x() + cellX, topList_->y() + cellY + 73);
  hdlbBg_->setSize(40 + 80 * slot, 89);
}

void MainUIScreen::setTime() {
  // Counts down and shows the rest; getGiftTime gets minutes, so 90 seconds go in as 1.5.
  if (allTime_ > 0) {
    --allTime_;
    timeLabel_->setVisible(true);
    timeLabel_->setText(Pub::getGiftTime(allTime_ / 60.0));
    return;
  }
  // Reached on the tick after the count has come to 0. setRedIcon asks the server clock again: it
  // hides the gift if its time is over, or reloads allTime_ if some is left. Once the button is
  // hidden, further ticks do nothing here.
  if (giftBtns_.size() > 3 && giftBtns_[3]->visible()) {
    timeLabel_->setVisible(false);
    setRedIcon();
  }
}

void MainUIScreen::showLogView() {
  // The old view is taken down first, so that repeated presses do not stack views.
  if (logView_) {
    logView_->removeFromParent();
    logView_->dispose();
  }
  logView_ = std::make_shared<UpdataView>(logCtrl::getInstance().contentText);
  addChild(logView_);
}

void MainUIScreen::disposeTopBar() {
  if (topList_) {
    topList_->removeEventListener(platform::Control::CREATION_COMPLETE,
                                  Listener::bind(this, &MainUIScreen::mainTopListCreateHandler));
    topList_->removeFromParent();
    topList_->dispose();
  }
  topList_.reset();
  // The expand menu's buttons are dropped here too; their parent, the nav container, still holds
  // them until dispose() clears it.
  rowItems_.clear();
  colItems_.clear();
}

// --- the map --------------------------------------------------------------------------------------------------

void MainUIScreen::initBuildingBtn() {
  for (const auto& row : buildingTable()) {
    // All buildings share one handler, which finds out the sender through buildingOf_. That map is
    // keyed by the button's address and so is valid as long as buildings_ holds the buttons.
    auto b = ComponentsFactory::createButton(row.up, row.down, "", "", Listener::bind(this, &MainUIScreen::onBuilding));
    b->setName(row.name);
    b->setPosition(row.x, row.y);
    TipsBag::ensure(b.get())->set("alias", row.alias);
    map_->addChild(b);
    buildings_.push_back(b);
    buildingOf_[b.get()] = row.name;
    createStructureSprite(b, std::vector<std::any>(row.animations.begin(), row.animations.end()));
    if (std::string(row.name) == "main_mail__btn") {
      mailBadge_ = std::make_shared<platform::Sprite>();
      mailBadge_->addChild(picture("main_mail_tishi"));
      mailNum_ = std::make_shared<MyLabel>("", 41, 0xFFFFFF, "center", 41, 20, false, "middle");
      mailBadge_->addChild(mailNum_);
      // The badge is a child of the map, not of the button, so its place is given in map
      // coordinates: 116 + 90 = 206 and 329 + 20 = 349. It still scrolls with the building.
      mailBadge_->setPosition(row.x + 90, row.y + 20);
      mailBadge_->setTouchable(false);
      map_->addChild(mailBadge_);
    }
  }
  // Comes after the loop, because the badge has to exist before it can take the unread count.
  mailshowNum(ask(TownHooks::instance().mailFinsh, 0));
  if (GameConfig::DEBUGGER && isTestAnimation) {
    // Cleared at once, so a later town does not ask for the placer again unless the flag is set
    // anew.
    isTestAnimation = false;
    if (auto& make = TownHooks::instance().createAnimationPlacer) placer_ = make(this);
    if (placer_)
      _mainNavContainer->addChild(placer_);
    else
      platform::log::info("building animation placer asked for (no developer tools)");
  }
}

// Puts looping animations on a building. Items that are not a list, or whose first value is not a
// std::string, are skipped without a message; a string literal would be stored as const char*,
// which is why the table wraps its names in std::string.
void MainUIScreen::createStructureSprite(const std::shared_ptr<Button>& target,
                                         const std::vector<std::any>& spriteNameList) {
  if (!target) return;
  for (const auto& item : spriteNameList) {
    const auto* values = std::any_cast<std::vector<std::any>>(&item);
    if (!values || values->empty()) continue;
    const auto* res = std::any_cast<std::string>(&(*values)[0]);
    if (!res) continue;
    // Reads an optional number and turns a double into an integer by cutting off its fraction. A
    // missing value or one of another type gives nullopt, and the animation then keeps what it
    // had.
    auto number = [&](size_t i) -> std::optional<int32_t> {
      if (i >= values->size()) return std::nullopt;
      if (const auto* v = std::any_cast<int32_t>(&(*values)[i])) return *v;
      if (const auto* v = std::any_cast<int>(&(*values)[i])) return static_cast<int32_t>(*v);
      if (const auto* v = std::any_cast<double>(&(*values)[i])) return static_cast<int32_t>(*v);
      return std::nullopt;
    };
    const int32_t index = std::max(0, number(1).value_or(0));
    // With "E_hazm1", index 0 or none gives the key "E_hazm1" and index 2 gives "E_hazm1_2". The
    // picture file is named after the resource alone, so both keys use "E_hazm1.png".
    const std::string key = index > 0 ? *res + "_" + std::to_string(index) : *res;
    // The lookup creates an empty slot for a new key. A key seen before gives the same animation
    // object again instead of a second one.
    auto& anim = animByKey_[key];
    if (!anim) anim = std::make_shared<EffectObject>(*res + ".png");
    Assets::positionAnimation(anim.get(), "main", key);
    // Explicit values come after positionAnimation so that they win over the position it sets.
    // Frames per second are kept at 1 or more and the interval at 0 or more.
    if (auto x = number(2)) anim->setX(*x);
    if (auto y = number(3)) anim->setY(*y);
    if (auto fps = number(4)) anim->fps(std::max(1, *fps));
    if (auto interval = number(5)) anim->interval(std::max(0, *interval));
    target->addChild(anim);
    anim->setLoopTimes(0);
    const bool small = *res == "E_jjc2" || *res == "E_mail" || *res == "E_shangcheng";
    anim->setEffectScale(small ? 1 : 2);
    if (usedNames_.count(*res))
      anim->isrefresh(true);
    else
      usedNames_.insert(*res);
    anim->play();
    anim->setTouchable(false);
    animList_.push_back(anim);
  }
}

void MainUIScreen::mailshowNum(int num) {
  // The badge is missing until the buildings are made and again after disposeStructure, and a mail
  // count may arrive at such a time.
  if (!mailBadge_) return;
  mailNum_->setText(std::to_string(num));
  mailBadge_->setVisible(num != 0);
}

// Compares the names given in initBuildingBtn; an unknown name gives null, which openPopMenu and
// entryHook accept.
std::shared_ptr<Button> MainUIScreen::building(const std::string& name) const {
  for (const auto& b : buildings_)
    if (b->name() == name) return b;
  return nullptr;
}

void MainUIScreen::onScroll(platform::Event&) {
  const double p = scroller_->horizontalScrollPosition();
  // Moves the back layers and remembers the position in GameConfig, where configUI of the next
  // town picks it up. The stored value loses its fraction.
  map_->setOffsetX(-p);
  GameConfig::MAP_CONT_X = static_cast<int32_t>(p);
}

void MainUIScreen::scrollToEntry(const std::shared_ptr<Button>& entryBtn) {
  if (!entryBtn || !scroller_) return;
  // Aims to leave 400 to the left of the building, within the map's ends. For the building at x
  // 298 the result would be -102, so the map goes to 0.
  const double target = std::clamp(entryBtn->x() - 400, 0.0, MAP_WIDTH - GameConfig::GAME_WIDTH);
  scroller_->scrollToPosition(target, 0);
}

// The required level itself passes. Below it the player sees a notice naming that level, and the
// caller opens nothing.
bool MainUIScreen::gate(int32_t level) {
  if (player().Player_Level >= level) return true;
  notice(lan(KeyWord::Strld_fullWar_openLevel, level));
  return false;
}

void MainUIScreen::onBuilding(platform::Event& e) {
  auto it = buildingOf_.find(dynamic_cast<platform::DisplayObject*>(e.currentTarget()));
  if (it == buildingOf_.end()) return;
  const std::string& n = it->second;
  auto& h = TownHooks::instance();
  // Opening a feature may release this screen; the handle keeps it alive until the handler has
  // returned.
  auto keep = handle();
  if (n == "main_hazm_btn") {
    CtrlRegistry::open("BarrierCtrl");
  } else if (n == "main_mail__btn") {
    CtrlRegistry::open("MailCtrl");
  } else if (n == "main_jjdt__btn") {
    if (gate(10)) openPopMenu(building(n), popMenu_ ? popMenu_ : std::make_shared<AreanLink>());
  } else if (n == "main_slzt_btn") {
    if (gate(5)) CtrlRegistry::open("TowerMoveCtrl");
  } else if (n == "main_qfzc_btn") {
    if (gate(10)) CtrlRegistry::open("FullWarCtrl", int32_t(1));
  } else if (n == "main_shop_btn") {
    openPopMenu(building(n), popMenu_ ? popMenu_ : std::make_shared<ShopLink>());
    // Comes after the menu has been opened, since getBadgeShopBtn finds its button in a shop menu
    // that is on the stage.
    if (auto& check = ShellHooks::instance().guideCheck) check(0, {});
  } else if (n == "main_hyjd_btn") {
    // The feature's own level is used when its hook is set; 20 here, and 40 and 42 in the next two
    // branches, stand in for it otherwise.
    if (gate(ask(h.goldEggOpenLevel, 20))) CtrlRegistry::open("GoldenEggCtrl");
  } else if (n == "main_ns_btn") {
    if (gate(ask(h.godOpenLevel, 40))) CtrlRegistry::open("GoldnessSysCtrl");
  } else if (n == "main_sexg_btn") {
    if (gate(ask(h.starOpenLevel, 42))) CtrlRegistry::open("GoddessStarCtrl");
  } else if (n == "main_djhs_btn") {
    if (gate(32)) CtrlRegistry::open("BlackMarketCtrl");
  } else if (n == "main_qmpw_btn") {
    notice(QUALIFY_NOTICE);
  } else if (n == "main_zbgf_btn") {
    if (gate(35)) CtrlRegistry::open("EquipmentCtrl");
  }
}

void MainUIScreen::openPopMenu(const std::shared_ptr<Button>& btn, std::shared_ptr<LinkMenu> menu) {
  if (!btn || !menu) return;
  // One callout at a time. Returning here leaves the open menu and its callout as they are.
  if (popCallout_ && popCallout_->isOpen()) return;
  popMenu_ = menu;
  // The feature screens' more menu dims every later callout; the town's pop menus do not.
  platform::Callout::setDefaultOverlayFactory({});
  popCallout_ = platform::Callout::show(menu, btn, platform::CalloutDirection::Left, true);
  // Without background, arrows and paddings, what shows of the callout is the menu itself.
  popCallout_->setBackgroundSkin(nullptr);
  popCallout_->setTopArrowSkin(nullptr);
  popCallout_->setRightArrowSkin(nullptr);
  popCallout_->setBottomArrowSkin(nullptr);
  popCallout_->setLeftArrowSkin(nullptr);
  popCallout_->setPaddings(0, 0, 0, 0);
  menu->setPivotX(-250);
  popCallout_->addEventListener(platform::Callout::CLOSE, Listener::bind(this, &MainUIScreen::onCalloutClose));
  // A menu whose action opened nothing (a refused arena mode) takes its callout down with it.
  std::weak_ptr<platform::Callout> weak = popCallout_;
  // Weak, because the callout holds the menu: a shared pointer in the menu's own callback would
  // tie the two together and keep both alive.
  menu->afterAction = [weak] {
    if (auto c = weak.lock(); c && c->isOpen()) c->close(true);
  };
}

void MainUIScreen::onCalloutClose(platform::Event&) {
  auto keep = handle();
  if (popCallout_)
    popCallout_->removeEventListener(platform::Callout::CLOSE, Listener::bind(this, &MainUIScreen::onCalloutClose));
  // The member is emptied before dispose() runs, so anything that dispose() sets off no longer
  // finds this menu in popMenu_.
  if (auto m = std::move(popMenu_)) m->dispose();
  popMenu_.reset();
  popCallout_.reset();
}

// Gives the guide a map button together with the map that contains it, after scrolling there if
// asked. A missing button or a disposed screen gives nullopt.
GuideTarget MainUIScreen::entryHook(const std::shared_ptr<Button>& btn, bool scroll) {
  if (!btn || isDisposed()) return std::nullopt;
  if (scroll) scrollToEntry(btn);
  return std::make_pair(platform::DisplayObjectPtr(btn), platform::DisplayObjectPtr(map_));
}

GuideTarget MainUIScreen::getHAZMEntry(bool scroll) { return entryHook(building("main_hazm_btn"), scroll); }
GuideTarget MainUIScreen::getTowerEntry(bool scroll) { return entryHook(building("main_slzt_btn"), scroll); }
GuideTarget MainUIScreen::getShopEntry(bool scroll) { return entryHook(building("main_shop_btn"), scroll); }
GuideTarget MainUIScreen::getBattlefieldEntry(bool scroll) { return entryHook(building("main_qfzc_btn"), scroll); }

// Available while the shop menu is the open one and on the stage; the cast gives null for another
// menu or none. The container returned is the screen, not the map.
GuideTarget MainUIScreen::getBadgeShopBtn() {
  auto shop = std::dynamic_pointer_cast<ShopLink>(popMenu_);
  if (!shop || !shop->stage() || isDisposed()) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(shop->btnBadge), handle());
}

void MainUIScreen::disposeStructure() {
  for (auto& [key, anim] : animByKey_) {
    anim->removeFromParent();
    anim->dispose();
  }
  animByKey_.clear();
  usedNames_.clear();
  for (auto& anim : animList_) {
    anim->stop();
    anim->dispose();
  }
  animList_.clear();
  buildings_.clear();
  // Its keys are plain button addresses, so it is emptied together with buildings_.
  buildingOf_.clear();
  mailBadge_.reset();
  mailNum_.reset();
}

// --- player panel ---------------------------------------------------------------------------------------------

void MainUIScreen::initTopLeftInfo() {
  auto& nav = *_mainNavContainer;
  // The drop-down's border lies beneath the panel.
  border_ = ComponentsFactory::createCommonInstance9Img("mainLTCardList_bg", 105, DROP_CLOSED_HEIGHT, 17, 128);
  // The drop-down code sizes, moves and tests the border throughout, so a missing skin is replaced
  // by an empty image instead of null.
  if (!border_) border_ = std::make_shared<platform::Scale9Image>(nullptr, platform::Rectangle{0, 0, 1, 1});
  border_->setSize(105, DROP_CLOSED_HEIGHT);
  border_->setPosition(17, 128);
  nav.addChild(border_);

  panelBg_ = picture("mainLT_bg");
  nav.addChild(panelBg_);
  staminaFrames_ = Assets::getTextures("staminaPrg", "staminaPrg_");
  if (Assets::getTextureAtlas("staminaPrg") && !staminaFrames_.empty()) {
    // Starts with frame 9, the highest one updatePlayerData picks, or the last one if there are
    // fewer. Without the atlas there is no picture, and staminaPic_ stays null.
    staminaPic_ = std::make_shared<platform::Image>(staminaFrames_[std::min<size_t>(9, staminaFrames_.size() - 1)]);
    staminaPic_->readjustSize();
    staminaPic_->setScale(2);
    staminaPic_->setPosition(100, 68);
    staminaPic_->setTouchable(false);
    nav.addChild(staminaPic_);
  }
  campIcon_ = std::make_shared<platform::Image>(nullptr);
  campIcon_->setPosition(100, 8);
  nav.addChild(campIcon_);
  nameLabel_ = label(120, 26, 0xFFFFFF, 18);
  nameLabel_->setPosition(136, 8);
  nav.addChild(nameLabel_);
  nav.addChild(picture("iconRoyal", 100, 38));
  leaderLabel_ = label(90, 24, 0xEEEEED, 16);
  leaderLabel_->setPosition(128, 38);
  nav.addChild(leaderLabel_);
  nav.addChild(picture("main_Lv", 8, 100));
  levelLabel_ = label(40, 24, 0xFFFFFF, 16, "center");
  levelLabel_->setPosition(30, 100);
  nav.addChild(levelLabel_);
  payBtn_ = button(
      "appShopBtn1", "appShopBtn2",
      Listener::keyed(this, "pay", [](platform::Event&) { SessionHooks::fire(SessionHooks::instance().payforweb); }),
      222, 36);
  nav.addChild(payBtn_);
  staminaIcon_ = picture("icon_strength", 100, 92);
  staminaTip_ = "当前体力";
  setTextTip(staminaIcon_, staminaTip_);
  TipsManager::getIns().setUpTips(staminaIcon_, "bottom");
  nav.addChild(staminaIcon_);
  staminaLabel_ = label(60, 24, 0xFFFFFF, 16);
  staminaLabel_->setPosition(128, 92);
  nav.addChild(staminaLabel_);
  // Beside the lower end of the open drop-down.
  fightIcon_ = picture("iconFight", 126, 516);
  nav.addChild(fightIcon_);
  fightLabel_ = label(100, 24, 0xFCBD16, 16);
  fightLabel_->setPosition(160, 520);
  nav.addChild(fightLabel_);

  // The captain, and the four other members of formation 0 in position order.
  auto& layout = ModenManager::getInstance().initCardLayoutModel();
  // Formation 0 is selected before its captain is read, here as in updateHeadImg.
  layout.initSelectCardTeam(0);
  head_ = std::make_shared<MainCardAvatarListItem>();
  head_->setScale(0.8);
  head_->setPosition(30, 55);
  head_->setCard(layout.getCaptainCard());
  nav.addChild(head_);
  // The captain has his own place in head_, so he is left out by his Card_Guid. Without a captain
  // the list stays empty and all four places show no card.
  std::vector<std::shared_ptr<Card>> members;
  if (const auto& captain = layout.getCaptainCard()) {
    for (int32_t pos = 0; pos < CardLayoutModel::maxTeamGrid; ++pos) {
      auto team = layout.getTeamCardByPos(0, pos);
      if (team && team->card && team->card->Card_Guid != captain->Card_Guid) members.push_back(team->card);
    }
  }
  // The places stand at y 180, 268, 356 and 444 and stay hidden until the drop-down is open.
  // Members beyond the fourth are not shown; a place without a member gets null, which
  // getBlankCardItem looks for.
  for (int i = 0; i < 4; ++i) {
    auto slot = std::make_shared<MainCardAvatarListItem>();
    slot->setScale(0.8);
    slot->setPosition(30, 180 + 88 * i);
    slot->setCard(i < static_cast<int>(members.size()) ? members[i] : nullptr);
    slot->setVisible(false);
    slot->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &MainUIScreen::cardItemTouchHandler));
    nav.addChild(slot);
    slots_.push_back(slot);
  }
  initExpandMenu();
}

void MainUIScreen::initExpandMenu() {
  auto& nav = *_mainNavContainer;
  // The pivot is half of 61, so an item is centred on its position. It starts invisible at the
  // plus button's own place; expendItem moves it out.
  auto item = [this](const char* up, const char* down, const char* key, std::function<void()> fn) {
    auto b =
        ComponentsFactory::createButton(up, down, "", "", Listener::keyed(this, key, [fn](platform::Event&) { fn(); }));
    b->setSize(61, 61);
    b->setPivotX(30.5);
    b->setPivotY(30.5);
    b->setPosition(BASE_X, BASE_Y);
    b->setAlpha(0);
    return b;
  };
  // The order in these lists is the distance from the plus button: column items go upwards and row
  // items to the left.
  colItems_.push_back(item("btnOpenFriend1", "btnOpenFriend2", "friend", [] { CtrlRegistry::open("FriendCtrl"); }));
  std::weak_ptr<bool> alive = alive_;
  colItems_.push_back(item("btnOpenRank1", "btnOpenRank2", "rank", [this, alive] {
    if (auto a = alive.lock(); a && *a) onOpenRankHandler();
  }));
  rowItems_.push_back(item("btnOpenSys1", "btnOpenSys2", "sys", [] { SystemCtrl::getInstance().openView(); }));
  rowItems_.push_back(item("btnOpenCards1", "btnOpenCards2", "cards", [] { CtrlRegistry::open("IllustratedCtrl"); }));
  if (auto skins = userCenterSkins(GameConfig::Platform))
    rowItems_.push_back(item(skins->first, skins->second, "ucenter", [] {
      if (auto sdk = LoginSDKCtrl::currentSDK()) sdk->userCenter();
    }));
  // Added before the plus button, so that the folded items lie beneath it and it receives the
  // press.
  for (auto& b : colItems_) nav.addChild(b);
  for (auto& b : rowItems_) nav.addChild(b);
  plusBtn_ = ComponentsFactory::createButton(
      "btn_plus1", "btn_plus2", "btn_plus2", "",
      Listener::keyed(this, "plus", [this](platform::Event&) { btnMainFuncExpandHandler(); }));
  plusBtn_->setSize(73, 73);
  plusBtn_->setPivotX(36.5);
  plusBtn_->setPivotY(36.5);
  plusBtn_->setPosition(BASE_X, BASE_Y);
  nav.addChild(plusBtn_);
}

void MainUIScreen::updatePlayerData() {
  // An update from the bus may arrive before the panel has been built or after it has been
  // dropped.
  if (!head_ || isDisposed()) return;
  const Player& p = player();
  auto& exp = ExpManager::getInstance();
  const int32_t have = p.Player_Exp;
  const int32_t need = exp.getPlayerMaxExpByLevel(p.Player_Level);
  nameLabel_->setTextFitted(p.Player_Name.value_or(""));
  levelLabel_->setText(std::to_string(p.Player_Level));
  // The experience bar belongs to initBottom, so it is checked apart from the panel's own parts.
  if (expBar_) {
    // A level with no required experience shows an empty bar instead of dividing by 0. In the tip,
    // 300 of 500 leaves 200, and more than the need leaves 0.
    expBar_->setRatio(need > 0 ? static_cast<double>(have) / need : 0);
    expLabel_->setText(std::to_string(have) + "/" + std::to_string(need));
    expTip_ = replaced("经验值:距下一等级还差$Value经验", "$Value", std::to_string(std::max(0, need - have)));
    setTextTip(expLabel_, expTip_);
    // At the end of the fill; at an empty bar it stops at the screen's edge.
    expPointer_->setX(std::max(0.0, expBar_->x() + expBar_->ratio() * 950 - 15));
  }
  // Camp 0 hides the icon, while 1 and 2 choose a picture. Other values leave the icon as it was.
  if (p.Player_Camp == 0 || p.Player_Camp == 1 || p.Player_Camp == 2) {
    campIconName_ = p.Player_Camp == 1 ? "iconUnite" : p.Player_Camp == 2 ? "iconClan" : "";
    campIcon_->setTexture(campIconName_.empty() ? nullptr : Assets::getTexture(campIconName_));
    if (campIcon_->texture()) campIcon_->readjustSize();
    campIcon_->setVisible(!campIconName_.empty());
  }
  const int32_t stamina = p.Player_Stamina;
  const int32_t maximum = exp.getMaxHpByLevel(p.Player_Level);
  staminaTip_ = "当前体力: " + std::to_string(stamina) + "/" + std::to_string(maximum);
  setTextTip(staminaIcon_, staminaTip_);
  staminaLabel_->setText(std::to_string(stamina));
  // Tenths of the maximum, rounded down: 45 of 100 gives frame 4. Stamina above the maximum, such
  // as 120 of 100, gives 12 and is held at 9; a maximum of 0 gives frame 0.
  staminaFrame_ = maximum > 0 ? std::clamp(static_cast<int>(std::floor(stamina * 10.0 / maximum)), 0, 9) : 0;
  if (staminaPic_) {
    if (static_cast<size_t>(staminaFrame_) < staminaFrames_.size()) {
      staminaPic_->setTexture(staminaFrames_[staminaFrame_]);
      staminaPic_->readjustSize();
    }
    // Frame 0 means less than a tenth is left, and the picture is hidden then.
    staminaPic_->setVisible(staminaFrame_ != 0);
  }
  leaderText_ = ModenManager::getInstance().initCardLayoutModel().getLeadershipByFormationType(0);
  leaderLabel_->setHtmltext(leaderText_);
  fightLabel_->setText(std::to_string(p.Player_FightPower));
}

// The fight power and the captain's level follow the drop-down: onOpenCardListHandler passes its
// state on to here.
void MainUIScreen::setDetail(bool value) {
  showDetail_ = value;
  if (fightLabel_) fightLabel_->setVisible(value);
  if (fightIcon_) fightIcon_->setVisible(value);
  if (head_) head_->showLv(value);
}

void MainUIScreen::updateHeadImg() {
  if (!head_) return;
  auto& layout = ModenManager::getInstance().initCardLayoutModel();
  layout.initSelectCardTeam(0);
  head_->setCard(layout.getCaptainCard());
}

// --- team drop-down -------------------------------------------------------------------------------------------

void MainUIScreen::listenStage(bool on) {
  if (!on) {
    // Removes the listener from the stage it was put on, remembered in stage_, and not from
    // whatever gpuStage is now. Switching off twice does no harm.
    if (auto s = stage_.lock())
      s->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &MainUIScreen::stageTouchHandler));
    stageListening_ = false;
    return;
  }
  auto s = StageManager::gpuStage;
  if (!s) return;
  stage_ = s;
  s->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &MainUIScreen::stageTouchHandler));
  stageListening_ = true;
}

void MainUIScreen::stageTouchHandler(platform::Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  // Touches during the opening or closing are dropped, so that the drop-down cannot turn round
  // halfway.
  if (dropAnimating_ || !border_) return;
  bool ended = false;
  // A touch counts when the finger is lifted; presses and moves change nothing.
  for (const auto& t : te.touches()) ended = ended || t->phase == TouchPhase::Ended;
  if (!ended) return;
  // The captain's head and the border toggle the drop-down. A touch that ends elsewhere on the
  // stage closes it if it is open.
  if (te.getTouch(head_.get(), TouchPhase::Ended) || te.getTouch(border_.get(), TouchPhase::Ended)) {
    onDropToggle(!dropOpen_);
    return;
  }
  if (dropOpen_) onDropToggle(false);
}

void MainUIScreen::cardItemTouchHandler(platform::Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  for (const auto& slot : slots_) {
    if (!slot->visible() || !te.getTouch(slot.get(), TouchPhase::Ended)) continue;
    // Removed before the team selection opens, so that a second touch on this place does not open
    // it again.
    slot->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &MainUIScreen::cardItemTouchHandler));
    onOpenCardLayoutHandler();
    return;
  }
}

void MainUIScreen::onOpenCardLayoutHandler() {
  // The drop-down stops reacting while the team selection opens. The mark passed along makes
  // configUI open it again on the way back.
  listenStage(false);
  CardTeamCtrl::getInstance().openViewFrom(0, FROM_MAIN_CARD_OPEN);
}

void MainUIScreen::onOpenCardListHandler(bool value) {
  for (auto& s : slots_) s->setVisible(value);
  setDetail(value);
}

void MainUIScreen::onDropToggle(bool value, bool immed) {
  if (!border_) return;
  auto& j = platform::Juggler::main();
  // The immediate form jumps to the end state. It removes running tweens and clears dropAnimating_
  // itself, since the callback that would have done so may go with them. configUI and
  // disposeCardList use it.
  if (immed) {
    j.removeTweens(border_.get());
    dropOpen_ = value;
    dropAnimating_ = false;
    border_->setVisible(value);
    border_->setPosition(17, 128);
    border_->setSize(105, value ? DROP_OPEN_HEIGHT : DROP_CLOSED_HEIGHT);
    border_->setAlpha(value ? 1 : 0);
    onOpenCardListHandler(value);
    return;
  }
  // An unchanged state returns here, before dropAnimating_ is set; with no tween to clear it,
  // touches would stay blocked.
  if (dropOpen_ == value) return;
  dropOpen_ = value;
  dropAnimating_ = true;
  std::weak_ptr<bool> alive = alive_;
  auto border = border_;
  auto heightTo = [border](double to, double seconds, platform::Ease ease) {
    // Animates the height through a getter and a setter, so the border is resized and not scaled.
    // The lambdas hold the border by shared pointer and keep it valid as long as the tween runs.
    auto t = std::make_shared<platform::Tween>(seconds, border.get(), ease);
    t->animate([border] { return border->height(); }, [border](double h) { border->setSize(105, h); }, to);
    platform::Juggler::main().add(t);
    return t;
  };
  border_->setVisible(true);
  border_->setAlpha(1);
  // The last closing left the border at y 118, so it goes back to 128 before the next move.
  border_->setPosition(17, 128);
  if (value) {
    auto t = heightTo(DROP_OPEN_HEIGHT, 0.3, platform::Ease::EaseOutBounce);
    // The cards appear when the border has reached its full height, not while it bounces. Touches
    // work again from then on.
    t->onComplete = [this, alive] {
      if (auto a = alive.lock(); !a || !*a) return;
      onOpenCardListHandler(true);
      dropAnimating_ = false;
    };
    return;
  }
  heightTo(DROP_CLOSED_HEIGHT, 0.3, platform::Ease::Linear);
  // Closing runs the other way: the cards go at once, the border shrinks for 0.3 seconds, then
  // fades for 0.15 while rising 10. Touches are blocked for those 0.45 seconds.
  onOpenCardListHandler(false);
  auto fade = j.tween(border_, 0.15, {{"alpha", 0}, {"x", 17}, {"y", 118}});
  fade->setDelay(0.3);
  fade->onComplete = [this, alive] {
    if (auto a = alive.lock(); a && *a) dropAnimating_ = false;
  };
}

GuideTarget MainUIScreen::getHead() {
  if (!head_ || !head_->stage() || isDisposed()) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(head_), handle());
}

// Gives the first place without a card, or the first place when all are filled. While the border
// is hidden there is nothing to point at, so the result is nullopt.
GuideTarget MainUIScreen::getBlankCardItem() {
  if (slots_.empty() || !border_ || !border_->visible() || isDisposed()) return std::nullopt;
  for (const auto& s : slots_)
    if (!s->cardData()) return std::make_pair(platform::DisplayObjectPtr(s), handle());
  return std::make_pair(platform::DisplayObjectPtr(slots_.front()), handle());
}

void MainUIScreen::disposeCardList() {
  // The immediate form ends the border's tweens while border_ and head_ still exist, so this has
  // to run before dispose() resets them.
  onDropToggle(false, true);
  listenStage(false);
  for (auto& s : slots_)
    s->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &MainUIScreen::cardItemTouchHandler));
  slots_.clear();
}

// --- expand menu ----------------------------------------------------------------------------------------------

void MainUIScreen::btnMainFuncExpandHandler() {
  // The state flips at the press, but the items move when the quarter-second turn is over. The
  // callback reads the state at that time, so it follows the latest press.
  expandOpen_ = !expandOpen_;
  auto t = platform::Juggler::main().tween(plusBtn_, 0.25, {{"rotation", expandOpen_ ? kOpenRotation : 0.0}});
  std::weak_ptr<bool> alive = alive_;
  t->onComplete = [this, alive] {
    if (auto a = alive.lock(); a && *a) btnRotateCallback();
  };
}

// Sets the exact final angle and then sends out or folds both lines of items. Without a plus
// button, nothing is left to move.
void MainUIScreen::btnRotateCallback() {
  if (!plusBtn_) return;
  plusBtn_->setRotation(expandOpen_ ? kOpenRotation : 0);
  for (size_t i = 0; i < rowItems_.size(); ++i) expendItem(rowItems_[i], static_cast<int>(i), true);
  for (size_t i = 0; i < colItems_.size(); ++i) expendItem(colItems_[i], static_cast<int>(i), false);
}

// Opening moves an item one step outwards from its inner neighbour's place: index 0 starts at the
// plus button and ends one step away, and index 1 goes from one step to two. Closing brings it
// back to the plus button from wherever it stands.
void MainUIScreen::expendItem(const std::shared_ptr<Button>& target, int targetIndex, bool row) {
  auto& j = platform::Juggler::main();
  // A quick second press would otherwise leave two tweens moving the same button in opposite
  // directions.
  j.removeTweens(target.get());
  if (expandOpen_) {
    const double from = EXPAND_STEP * targetIndex;
    const double to = EXPAND_STEP * (targetIndex + 1);
    if (row)
      target->setPosition(BASE_X - from, BASE_Y);
    else
      target->setPosition(BASE_X, BASE_Y - from);
    target->setAlpha(0);
    j.tween(target, 0.15, {{row ? "x" : "y", (row ? BASE_X : BASE_Y) - to}, {"alpha", 1}});
    return;
  }
  j.tween(target, 0.15, {{"x", BASE_X}, {"y", BASE_Y}, {"alpha", 0}});
}

void MainUIScreen::onOpenRankHandler() {
  // The ranking opens from day 8. An unset hook counts as day 0 and gives the notice.
  if (ask(TownHooks::instance().serverOpenDays, 0) > 7)
    CtrlRegistry::open("RankCtrl");
  else
    notice(RANK_NOTICE);
}

// --- bottom bar -----------------------------------------------------------------------------------------------

void MainUIScreen::initBottom() {
  auto& nav = *_mainNavContainer;
  expBg_ = ComponentsFactory::createCommonInstance9Img("main_exp_bar_bg", 960, 21, 0, 619);
  // Unlike the drop-down's border, this background is not used later, so a missing skin is simply
  // left out.
  if (expBg_) {
    expBg_->setSize(960, 21);
    nav.addChild(expBg_);
  }
  nav.addChild(picture("main_exp_bar_zs", 0, 621));
  nav.addChild(picture("main_exp_bar_zs", 941, 621));
  // The width of 950 is repeated in updatePlayerData, which places the pointer at the end of the
  // fill; both have to change together.
  expBar_ = std::make_shared<Gauge9>(Assets::getTexture("main_exp_bar"), 950, 12);
  expBar_->setPosition(5, 622);
  expBar_->setTouchable(false);
  nav.addChild(expBar_);
  expPointer_ = picture("main_exp_bar_curr", 0, 613);
  expPointer_->setTouchable(false);
  nav.addChild(expPointer_);
  expLabel_ = std::make_shared<MyLabel>("", 960, 0xFCBD16, "center", 16, 14, false, "middle");
  expLabel_->setPosition(0, 623);
  // The label has to take touches for its tip to work, while the bar and the pointer next to it
  // let them through.
  expLabel_->setTouchable(true);
  expTip_ = "0/0";
  setTextTip(expLabel_, expTip_);
  TipsManager::getIns().setUpTips(expLabel_, "bottom");
  nav.addChild(expLabel_);

  chatBtn_ = button("main_Char_btn_01", "main_Char_btn_02",
                    Listener::keyed(this, "chat", [](platform::Event&) { CtrlRegistry::open("ChatCtrl"); }), 0,
                    GameConfig::GAME_HEIGHT - 90);
  // This button and chatExp_ share one place; syncChatToggles shows the one that fits the chat's
  // present state.
  chatCol_ = button("chat_col1", "chat_col2",
                    Listener::keyed(this, "chatCol",
                                    [this](platform::Event&) {
                                      if (auto& set = TownHooks::instance().setChatCollapseSmall) set(true);
                                      syncChatToggles();
                                    }),
                    0, GameConfig::GAME_HEIGHT - 135);
  chatExp_ = button("chat_exp1", "chat_exp2",
                    Listener::keyed(this, "chatExp",
                                    [this](platform::Event&) {
                                      if (auto& set = TownHooks::instance().setChatCollapseSmall) set(false);
                                      syncChatToggles();
                                    }),
                    0, GameConfig::GAME_HEIGHT - 135);
  // Puts the chat buttons beneath the drop-down's border, so that the open drop-down covers them.
  // With the border at index 3, all three go in at 2 and push it up to 6. The border must already
  // be a child of nav.
  const int at = std::max(0, nav.getChildIndex(border_.get()) - 1);
  nav.addChildAt(chatBtn_, at);
  nav.addChildAt(chatCol_, at);
  nav.addChildAt(chatExp_, at);
  syncChatToggles();
}

void MainUIScreen::syncChatToggles() {
  // Read back from the hook after a press, not assumed, so the buttons show what the chat really
  // holds. Without the hook, the collapse button is shown.
  const bool collapsed = ask(TownHooks::instance().chatCollapseSmall, false);
  if (chatExp_) chatExp_->setVisible(collapsed);
  if (chatCol_) chatCol_->setVisible(!collapsed);
}

void MainUIScreen::seleCamp() {
  // A registered camp feature is opened each time and decides for itself. Otherwise the flag
  // limits the attempt to one.
  if (CtrlRegistry::has("SelectCampCtrl")) {
    CtrlRegistry::open("SelectCampCtrl");
    return;
  }
  // The flag lives in a singleton and not in the screen, because a new town screen is built again
  // and again during a run.
  auto& once = platform::Singleton<CampOffer>::getInstance();
  if (once.offered) return;
  once.offered = true;
  CtrlRegistry::open("SelectCampCtrl");
}

void MainUIScreen::disposeExpBar() {
  // The tip is unregistered while the label still exists; after the reset there would be no
  // pointer left to name it by.
  if (expLabel_ && platform::Singleton<TipsManager>::exists()) TipsManager::getIns().removeEvent(expLabel_);
  expBg_.reset();
  expBar_.reset();
  expPointer_.reset();
  expLabel_.reset();
}

// --- teardown -------------------------------------------------------------------------------------------------

void MainUIScreen::dispose() {
  if (isDisposed()) return;
  // The base's dispose() and the parts below may drop the last outside reference; the handle keeps
  // the screen valid until this method ends.
  auto keep = handle();
  *alive_ = false;
  // 1. The countdown first.
  if (timing_) TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &MainUIScreen::setTime));
  timing_ = false;
  // 2. The base: bus listeners, module resources, children, the controller.
  BaseModuleView::dispose();
  // 3. The parts, in order.
  if (logView_) logView_->dispose();
  logView_.reset();
  logBtn_.reset();
  // Needs border_, head_ and the places, so it runs before they are reset further down.
  disposeCardList();
  if (staminaIcon_ && platform::Singleton<TipsManager>::exists()) TipsManager::getIns().removeEvent(staminaIcon_);
  disposeTopBar();
  disposeExpBar();
  disposeStructure();
  if (scroller_)
    scroller_->removeEventListener(platform::Scroller::SCROLL, Listener::bind(this, &MainUIScreen::onScroll));
  scroller_.reset();
  if (popCallout_) {
    // The listener goes before close(), so that onCalloutClose does not run in the middle of this
    // and empty the members in use. The menu is therefore disposed here.
    popCallout_->removeEventListener(platform::Callout::CLOSE, Listener::bind(this, &MainUIScreen::onCalloutClose));
    popCallout_->close(true);
  }
  popCallout_.reset();
  if (popMenu_) popMenu_->dispose();
  popMenu_.reset();
  if (head_) head_->dispose();
  head_.reset();
  // The containers are cleared after the parts that need their own teardown, and take the
  // remaining children with them.
  if (_mainNavContainer) _mainNavContainer->removeChildren(0, -1, true);
  if (_mainhdlbSpconeent) _mainhdlbSpconeent->removeChildren(0, -1, true);
  if (map_) map_->dispose();
  map_.reset();
  _mainNavContainer.reset();
  _mainhdlbSpconeent.reset();
  giftBtns_.clear();
  giftDots_.clear();
  border_.reset();
  plusBtn_.reset();
  chatBtn_.reset();
  chatCol_.reset();
  chatExp_.reset();
  placer_.reset();
  // 4. Stage touches, whatever step 3 left.
  listenStage(false);
}

}  // namespace game
