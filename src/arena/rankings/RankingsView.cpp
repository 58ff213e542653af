/*
 * Builds the leaderboards' screen and ties its controls to RankCtrl. Tab, sub-bar and radio
 * handlers call the controller; its answers come back through onSubTab, which rebuilds the
 * sub-bar, and onShow, which fills the list and the own-place line. Controls are given their first
 * selection before their listeners or behind the building_ flag, so setting up the screen is not
 * mistaken for a touch. The controller is shared and its callbacks capture this view, so dispose
 * has to clear them.
 */
#include "arena/rankings/RankingsView.h"

#include <string>

#include "arena/rankings/RankModel.h"
#include "arena/rankings/RankVerticalBtn.h"
#include "arena/rankings/TabBtnHorizontalItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr double PANEL_X = 10, PANEL_Y = 5, CLOSE_X = 890, CLOSE_Y = 0;
constexpr double BG_X = 37, BG_Y = 172;
constexpr double SUB_GAP = 2;
constexpr const char* ARROW = "main_next";
constexpr const char* RADIO_UP = "check-selected-up1";
constexpr const char* RADIO_ON = "check-selected-down1";
constexpr const char* RADIO_OFF = "check-selected-disabled1";

RankCtrl& rankCtrl() { return RankCtrl::getInstance(); }

void place(platform::DisplayObject& o, const char* item, double x, double y) {
  // The given position is the starting value; the layout item is applied after it and has the last
  // word.
  o.setPosition(x, y);
  Assets::positionDisplay(&o, RankingsView::LAYOUT, item);
}
}  // namespace

RankingsView::RankingsView() = default;
RankingsView::~RankingsView() = default;

void RankingsView::configUI() {
  // A second run would add every child again.
  if (built_) return;
  built_ = true;
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  initPanel4({}, PANEL_W, PANEL_H, PANEL_X, PANEL_Y, CLOSE_X, CLOSE_Y);
  setPanelBg(BACKGROUND, BG_W, BG_H, false, BG_X, BG_Y, false);

  buildTabBar();
  buildRadios();
  listView_ = std::make_shared<RankListView>();
  place(*listView_, "ranklistView", 200, 180);
  addChild(listView_);

  auto& c = rankCtrl();
  // The callbacks must be set before the first clickTabar below, since setTabIndex calls onSubTab
  // at once to build the sub-bar.
  c.onSubTab = [this] { updateSubTab(); };
  c.onShow = [this](const RankCtrl::Shown& shown) { show(shown); };
  // The first tab, as if chosen by touch.
  if (!tabs_.empty()) {
    // While the flag is set onTab ignores the selection, so the first board is asked for once, by
    // clickTabar. The first tab need not be id 0: on day 15 a player below level 35 starts with id
    // 4.
    building_ = true;
    tabBar_->setSelectedIndex(0);
    building_ = false;
    c.clickTabar(tabs_.front().id);
  }
  BaseModuleView::configUI();
}

void RankingsView::buildTabBar() {
  tabs_ = rankCtrl().getTabList();
  TabBtnItem style;
  style.px = TAB_W;
  style.py = TAB_H;
  style.item_bg_1 = "rank_type_tab_bar_1";
  style.item_bg_2 = "rank_type_tab_bar_2";
  // The style is a static of the renderer class, not a setting of this list, so it is filled in
  // before the list is created.
  TabBtnHorizontalItemRenderer::btnComInfo = style;
  std::vector<platform::DataItem> items;
  // Items are added in the order of tabs_, which lets onTab use the bar's index to look up the tab
  // id.
  for (const auto& t : tabs_) {
    TabBtnItem item;
    item.label = t.label;
    items.emplace_back(item);
  }
  tabBar_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(items)),
      [] { return std::make_shared<TabBtnHorizontalItemRenderer>(); }, TAB_GAP,
      Listener::bind(this, &RankingsView::onTab), true, false, false);
  tabBar_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  tabBar_->setSize(790, TAB_H);
  place(*tabBar_, "rankTabar", 80, 64);
  addChild(tabBar_);

  left_ = ComponentsFactory::createButton(ARROW, ARROW, "", "",
                                          [this](platform::Event&) { tabBar_->scrollToDisplayIndex(0); });
  right_ = ComponentsFactory::createButton(ARROW, ARROW, "", "", [this](platform::Event&) {
    // Without tabs the last index would be -1.
    if (!tabs_.empty()) tabBar_->scrollToDisplayIndex(static_cast<int>(tabs_.size()) - 1);
  });
  // The left arrow is the right one mirrored about its x: it stands left of that point.
  left_->setScaleX(-1);
  // The arrows take their places from the bar after the layout has positioned it, so they follow
  // it if the layout changes.
  left_->setPosition(tabBar_->x() - 10, tabBar_->y() + 2);
  right_->setPosition(tabBar_->x() + tabBar_->width() + 10, tabBar_->y() + 2);
  addChild(left_);
  addChild(right_);
}

void RankingsView::buildRadios() {
  group_ = std::make_shared<platform::ToggleGroup>();
  const auto names = RankCtrl::checkNameArr();
  auto format = ComponentsFactory::defaultTF();
  format.size = 20;
  for (size_t i = 0; i < radios_.size(); ++i) {
    // names has three entries, so radios_ must not hold more than that. The order is the one
    // setCheckIndex expects: all, alliance, tribe.
    radios_[i] = ComponentsFactory::createRadio(RADIO_UP, RADIO_ON, RADIO_OFF, names[i], {}, group_, "left", format);
    const std::string item = "rankRadio" + std::to_string(i);
    // Before the layout is applied the three stand at x 230, 380 and 530.
    place(*radios_[i], item.c_str(), 230 + 150 * static_cast<double>(i), 134);
    addChild(radios_[i]);
  }
  // Selected before the listener is added, so no filter event is raised; "all" matches the filter
  // openView has set.
  group_->setSelectedIndex(0);
  group_->addEventListener(platform::ToggleGroup::CHANGE, Listener::bind(this, &RankingsView::onRadio));
}

void RankingsView::onTab(platform::Event&) {
  const int index = tabBar_->selectedIndex();
  // The index is -1 when nothing is selected.
  if (building_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
  // The check below needs both values: the controller keeps its tab index from one view to the
  // next, while subTab_ records which tab this view has set itself up for.
  const int32_t id = tabs_[static_cast<size_t>(index)].id;
  // The tab shown already asks for nothing again.
  if (id == rankCtrl().getTabIndex() && subTab_ == id) return;
  rankCtrl().clickTabar(id);
}

void RankingsView::updateSubTab() {
  // The old bar is unhooked before it is dropped, so it can no longer report a selection for a tab
  // that has gone.
  if (subBar_) {
    subBar_->removeEventListener(platform::List::CHANGE, Listener::bind(this, &RankingsView::onSubBar));
    subBar_->removeFromParent(true);
  }
  subBar_.reset();
  subTab_ = rankCtrl().getTabIndex();
  subSelected_ = -1;
  const auto labels = RankCtrl::subBarOf(subTab_);
  if (labels.empty()) return;
  std::vector<platform::DataItem> items(labels.begin(), labels.end());
  subBar_ = ComponentsFactory::createList(std::make_shared<platform::ListCollection>(std::move(items)),
                                          [] { return std::make_shared<RankVerticalBtn>(); }, SUB_GAP, {});
  subBar_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  // The height fits the entries exactly, with a gap between them but none after the last: four
  // entries give 4 * 58 - 2 = 230, two give 114.
  subBar_->setSize(RankVerticalBtn::WIDTH,
                   static_cast<double>(labels.size()) * (RankVerticalBtn::HEIGHT + SUB_GAP) - SUB_GAP);
  place(*subBar_, "equipBar", 50, 185);
  // The first entry is selected before the listener is attached, because setTabIndex asks for its
  // board itself right after this callback; an event here would send the request twice.
  subBar_->setSelectedIndex(0);
  subSelected_ = 0;
  subBar_->addEventListener(platform::List::CHANGE, Listener::bind(this, &RankingsView::onSubBar));
  addChild(subBar_);
}

void RankingsView::onSubBar(platform::Event&) {
  const int index = subBar_ ? subBar_->selectedIndex() : -1;
  // A repeated change event for the same entry sends no second request.
  if (index < 0 || index == subSelected_) return;
  subSelected_ = index;
  if (subTab_ == RankCtrl::Tab4_Shishi)
    rankCtrl().setCardBarIndex(index);
  else if (subTab_ == RankCtrl::Tab5_Shenqi)
    rankCtrl().setEquipBarIndex(index);
}

void RankingsView::onRadio(platform::Event&) { rankCtrl().setCheckIndex(group_->selectedIndex()); }

void RankingsView::show(const RankCtrl::Shown& shown) {
  updateList(shown.rows);
  // An unset text means the board had no rows to show, and the line keeps its last text.
  if (shown.myRankText) setMyRankText(*shown.myRankText);
}

void RankingsView::updateList(const RankList& rows) {
  if (listView_) listView_->updateList(rows);
}

void RankingsView::setMyRankText(const std::string& text) {
  if (listView_) listView_->setMyRankText(text);
}

void RankingsView::dispose() {
  if (isDisposed()) return;
  if (group_) group_->removeEventListener(platform::ToggleGroup::CHANGE, Listener::bind(this, &RankingsView::onRadio));
  // Checked first so that closing the view does not create a controller only to clear it.
  if (platform::Singleton<RankCtrl>::exists()) {
    auto& c = rankCtrl();
    c.onShow = nullptr;
    c.onSubTab = nullptr;
    // Stops boards that arrive later from being handled for a closed screen.
    c.removeEvent();
  }
  BaseModuleView::dispose();
}

}  // namespace game
