/*
 * Builds one panel for three tabs and fills it from the friend model that FriendCtrl hands out.
 * configUI creates the controls of all the tabs at once and puts them into visibility groups;
 * after that changeView decides what is shown, whether a tab press, the find button or the
 * deferred redraw calls it. The selected tab is kept here, while the scroll offset to restore
 * comes from the controller. The controller in turn reads the current offset through a callback
 * that configUI installs and dispose takes back.
 */
#include "social/friend/FriendListScreen.h"

#include <string>

#include "platform/controls/ListCollection.h"
#include "platform/controls/Scroller.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/FriendListItemRenderer.h"
#include "social/friend/FriendListRecommendItem.h"
#include "social/friend/FriendModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

constexpr double kTopY = 130;
// Top of both lists on the search tab, 80 below LIST_Y, so that the recommendation title at kTopY
// + 66 = 196 has room above them.
constexpr double kFindListY = 270;

// The list starts empty and gets its rows from changeView. Its height is what remains down to the
// bottom edge at LIST_Y + LIST_H = 590: a y of 190 gives 400, a y of 270 gives 320.
std::shared_ptr<platform::List> makeList(platform::List::ItemRendererFactory cells, double y) {
  auto list = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{}), std::move(cells), 6, {}, false);
  list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  list->setVerticalScrollPolicy(platform::ScrollPolicy::On);
  list->setPosition(FriendListScreen::LIST_X, y);
  list->setSize(FriendListScreen::LIST_W, FriendListScreen::LIST_Y + FriendListScreen::LIST_H - y);
  return list;
}

void setShown(const std::vector<platform::DisplayObjectPtr>& objects, bool shown) {
  for (const auto& o : objects)
    if (o) o->setVisible(shown);
}

}  // namespace

FriendListScreen::FriendListScreen() = default;
FriendListScreen::~FriendListScreen() = default;

void FriendListScreen::configUI() {
  setCloseBtn(false);
  setReturnBtn(true);
  initPanel4();

  std::vector<platform::DataItem> labels = {lan(FRIENDS_TEXT), lan(FIND_TEXT), lan(APPS_TEXT)};
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "cardListTab_up",
                                          "cardListTab_down", "", "cardListTab_down", {}, 5, 0);
  tabs_->setDirection(platform::Direction::Vertical);
  tabs_->setPosition(60, LIST_Y);
  tabs_->addEventListener(platform::TabBar::CHANGE, platform::Listener::bind(this, &FriendListScreen::onTabChange));
  addChild(tabs_);

  // Friends tab.
  stamina_ = std::make_shared<MyLabel>("", 300, 0xFFFFFF, "left", 28, 20);
  stamina_->setPosition(LIST_X, kTopY + 10);
  count_ = std::make_shared<MyLabel>("", 200, 0xFFEEAA, "left", 28, 20);
  count_->setPosition(LIST_X + 310, kTopY + 10);
  auto& ctrl = FriendCtrl::getInstance();
  batch_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(BATCH_TEXT),
                                           [&ctrl](platform::Event&) { ctrl.batchSendStamina(); });
  batch_->setPosition(LIST_X + LIST_W - 160, kTopY);
  findFriend_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "查找好友",
                                                [this](platform::Event&) { changeView(TAB_FIND); });
  // The same spot as batch_: on the friends tab changeView shows one of the two, depending on
  // whether there are friends.
  findFriend_->setPosition(LIST_X + LIST_W - 160, kTopY);
  // batch_ and findFriend_ stay out of this group because the tab alone does not decide whether
  // they show; showControls and changeView set them one by one.
  friendsOnly_ = {stamina_, count_};

  // Search tab.
  nameTitle_ = std::make_shared<MyLabel>("角色名：", 100, 0xFFFFFF, "left", 28, 20);
  nameTitle_->setPosition(LIST_X, kTopY + 12);
  nameBg_ = ComponentsFactory::createCommonInstanceImg("num_bg_skin", LIST_X + 96, kTopY + 2, 300, 44);
  nameField_ = ComponentsFactory::createTextInput("", false, NAME_CHARS, "", 0xFFFFFF, 20);
  nameField_->setPosition(LIST_X + 100, kTopY + 8);
  nameField_->setSize(292, 32);
  {
    // The format is edited in a local copy, so the field changes only with setTextFormat.
    auto f = nameField_->textFormat();
    f.hAlign = platform::HAlign::Center;
    f.size = 20;
    nameField_->setTextFormat(f);
  }
  searchBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(FIND_TEXT),
                                               [this](platform::Event&) { search(); });
  searchBtn_->setPosition(LIST_X + 420, kTopY - 2);
  divider_ = ComponentsFactory::createCommonInstanceImg("friend_divider", LIST_X, kTopY + 58, LIST_W, 4);
  recommendTitle_ = std::make_shared<MyLabel>("推荐好友：", 200, 0xFFEEAA, "left", 28, 20);
  recommendTitle_->setPosition(LIST_X, kTopY + 66);
  findOnly_ = {nameTitle_, nameBg_, nameField_, searchBtn_, divider_, recommendTitle_};

  // Applications tab.
  appCount_ = std::make_shared<MyLabel>("", 300, 0xFFEEAA, "left", 28, 20);
  appCount_->setPosition(LIST_X, kTopY + 10);
  noApps_ = std::make_shared<MyLabel>("暂无申请需要处理", LIST_W, 0xCCCCCC, "center", 30, 22);
  noApps_->setPosition(LIST_X, LIST_Y + 120);
  // noApps_ is left out, since it also depends on the list being empty.
  appsOnly_ = {appCount_};

  list_ = makeList([] { return std::make_shared<FriendListItemRenderer>(); }, LIST_Y);
  list_->addEventListener(platform::Scroller::SCROLL_START,
                          platform::Listener::bind(this, &FriendListScreen::onScrollStart));
  recommend_ = makeList([] { return std::make_shared<FriendListRecommendItem>(); }, kFindListY);
  recommend_->addEventListener(platform::Scroller::SCROLL_START,
                               platform::Listener::bind(this, &FriendListScreen::onScrollStart));
  for (const auto& o : std::vector<platform::DisplayObjectPtr>{stamina_, count_, batch_, findFriend_, nameTitle_,
                                                               nameBg_, nameField_, searchBtn_, divider_,
                                                               recommendTitle_, appCount_, noApps_, list_, recommend_})
    addChild(o);

  // The controller's callback holds the list weakly, so it does not keep the list alive; once the
  // list is gone it answers 0.
  std::weak_ptr<platform::List> weakList = list_;
  ctrl.listPosition = [weakList] {
    auto l = weakList.lock();
    return l ? l->verticalScrollPosition() : 0.0;
  };
  refreshStamina();
  BaseModuleView::configUI();
  // The first drawing comes last: changeView returns at once while list_ is null, and it writes to
  // the labels and buttons without testing them.
  changeView(TAB_FRIENDS);
}

void FriendListScreen::addEvent() {
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 platform::Listener::bind(this, &FriendListScreen::onPlayerData));
}

void FriendListScreen::removeEvent() {
  // The exists() test keeps removal from calling getInstance() when there is no dispatcher. The
  // object and method bound here must stay the same as in addEvent.
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      platform::Listener::bind(this, &FriendListScreen::onPlayerData));
}

void FriendListScreen::onPlayerData(platform::Event&) { refreshStamina(); }

void FriendListScreen::refreshStamina() {
  // There is no label to fill until configUI has run.
  if (!stamina_) return;
  stamina_->setText(
      lan(STAMINA_TEXT, PlayerCtrl::getInstance().playerData.Player_AcceptStamina, FriendModel::PER_DAY_RECEIVETIMES));
}

void FriendListScreen::onScrollStart(platform::Event&) { FriendCtrl::getInstance().listIsMove = true; }

void FriendListScreen::onTabChange(platform::Event&) {
  if (tabs_ && !changing_) changeView(tabs_->selectedIndex());
}

// Redraws everything that depends on the tab from the model's present lists. An index outside 0 to
// 2 leaves tab_ as it was and still redraws, so changeView(7) on the search tab draws the search
// tab again.
void FriendListScreen::changeView(int index, bool isChangeUpdate) {
  // This drawing covers a redraw still due, so the pending one is dropped instead of running again
  // at the next frame.
  redraw_.cancel();
  if (!list_) return;
  if (!isChangeUpdate && index >= TAB_FRIENDS && index <= TAB_APPS) tab_ = index;
  if (tabs_ && tabs_->selectedIndex() != tab_) {
    // Setting the index can raise CHANGE, which leads to onTabChange; the flag stops that from
    // entering changeView a second time.
    changing_ = true;
    tabs_->setSelectedIndex(tab_);
    changing_ = false;
  }
  auto& ctrl = FriendCtrl::getInstance();
  auto& m = ctrl.getModen();
  // Must come before the branches below: it hides noApps_ and the other tabs' controls, and the
  // branches then show what the list contents call for.
  showControls();
  const FriendList* records = &m.friendList();
  if (tab_ == TAB_FRIENDS) {
    count_->setText("好友个数：" + std::to_string(m.friendList().size()) + "/" + std::to_string(m.getMaxFriend()));
    const bool none = m.friendList().empty();
    findFriend_->setVisible(none);
    batch_->setVisible(!none);
  } else if (tab_ == TAB_FIND) {
    records = &m.findList();
  } else {
    records = &m.appList();
    appCount_->setText("申请个数：" + std::to_string(m.appList().size()));
    noApps_->setVisible(m.appList().empty());
  }
  // The rows are a copy of the model's list, so an entry added to or removed from the model later
  // shows up only after another redraw.
  std::vector<platform::DataItem> rows(records->begin(), records->end());
  list_->setDataProvider(std::make_shared<platform::ListCollection>(rows));
  std::vector<platform::DataItem> recs;
  if (const auto& r = m.recommendFriend())
    for (const auto& e : *r) recs.emplace_back(std::make_shared<RecommendInfo>(e));
  recommend_->setDataProvider(std::make_shared<platform::ListCollection>(recs));
  // Put back once the new rows are in. The one saved offset serves whichever tab is drawn.
  list_->setVerticalScrollPosition(ctrl.logV);
  // Recommendations take the place of the results only while the search tab has none: 0 results
  // show recommend_, 1 or more show list_.
  const bool showRecommend = tab_ == TAB_FIND && records->empty();
  recommend_->setVisible(showRecommend);
  list_->setVisible(!showRecommend);
  // Search results stand below the search row.
  list_->setY(tab_ == TAB_FIND ? kFindListY : LIST_Y);
}

// Sets visibility from tab_ alone. On the friends tab batch_ and findFriend_ are left untouched,
// because changeView sets both right after.
void FriendListScreen::showControls() {
  setShown(friendsOnly_, tab_ == TAB_FRIENDS);
  setShown(findOnly_, tab_ == TAB_FIND);
  setShown(appsOnly_, tab_ == TAB_APPS);
  if (tab_ != TAB_FRIENDS) {
    batch_->setVisible(false);
    findFriend_->setVisible(false);
  }
  noApps_->setVisible(false);
}

void FriendListScreen::search() {
  // An empty name sends no request.
  if (!nameField_ || nameField_->text().empty()) return;
  FriendCtrl::getInstance().requestFindFriend(0, nameField_->text());
}

void FriendListScreen::dispose() {
  if (isDisposed()) return;
  // Holds a reference to the screen until the method ends, so that letting go of it elsewhere
  // during the steps below cannot destroy it midway.
  auto keep = handle();
  redraw_.cancel();
  // Taken back so that the controller no longer asks a closed screen for its offset; the exists()
  // test avoids calling getInstance() when there is no controller.
  if (platform::Singleton<FriendCtrl>::exists()) FriendCtrl::getInstance().listPosition = nullptr;
  BaseModuleView::dispose();
  tabs_.reset();
  // With list_ null, a later changeView call returns without drawing.
  list_.reset();
  recommend_.reset();
}

}  // namespace game
