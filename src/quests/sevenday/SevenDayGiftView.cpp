/*
 * Builds the day tabs and the task list, and replaces the list when a tab is chosen or the model
 * reports a change. A tab change calls showPage at once, while a model event only notes the page
 * in duePage_ and requests redraw_. showPage passes the page to SevenDayGiftCtrl, from which the
 * rows take their status.
 */
#include "quests/sevenday/SevenDayGiftView.h"

#include <algorithm>

#include "platform/controls/ListCollection.h"
#include "quests/achieve/AchieveModel.h"
#include "quests/sevenday/SevenDayGiftCtrl.h"
#include "quests/sevenday/SevenDayGiftItemView.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {

constexpr double kListX = 80, kListY = 130, kListH = 460;
constexpr int32_t kDayStep = 7;

}  // namespace

SevenDayGiftView::SevenDayGiftView() = default;
SevenDayGiftView::~SevenDayGiftView() = default;

// A day's quest ids lie seven apart. With a first id of 100, camp 0 gets 100, 107, 114, 121, 128,
// 135, 149 and 156; any other camp gets 142 in place of 135. A page outside 0 to 6 is clamped to
// the nearest day.
std::vector<AchieveInfoPtr> SevenDayGiftView::placeholders(int32_t page, int32_t camp) {
  const auto& firsts = AchieveModel::getInstance().datTaskArr;
  const int32_t base = firsts[static_cast<size_t>(std::clamp(page, 0, 6))];
  const int32_t steps[] = {0, 1, 2, 3, 4, camp == 0 ? 5 : 6, 7, 8};
  std::vector<AchieveInfoPtr> out;
  for (int32_t s : steps) out.push_back(std::make_shared<AchieveInfo>(base + s * kDayStep));
  return out;
}

void SevenDayGiftView::configUI() {
  // A second run would add another tab bar and register the listeners again.
  if (built_) return;
  built_ = true;
  initPanel4();
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  std::vector<platform::DataItem> labels;
  for (const char* l : DAY_LABELS) labels.emplace_back(std::string(l));
  const int32_t day = SevenDayGiftCtrl::getInstance().openingDay();
  // Days count from 1 and tabs from 0, so day 3 selects tab 2; the clamp keeps day 0 on the first
  // tab.
  const int32_t first = std::clamp(day - 1, 0, 6);
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(std::move(labels)),
                                          "cardListTab_up", "cardListTab_down", "", "cardListTab_down",
                                          Listener::bind(this, &SevenDayGiftView::onTabChange), 2, first);
  tabs_->setDirection(platform::Direction::Vertical);
  // Below the frame's close button (855, 90), which the first day's tab covered at 120; the seven tabs of 56
  // with gaps of 2 still end above the panel's foot.
  tabs_->setPosition(800, 152);
  addChild(tabs_);
  auto& model = AchieveModel::getInstance();
  model.addEventListener(AchieveModel::UPDATE_LIST, Listener::bind(this, &SevenDayGiftView::onListUpdate));
  model.addEventListener(AchieveModel::UPDATA_DAYTASK, Listener::bind(this, &SevenDayGiftView::onDayTask));
  listening_ = true;
  showPage(first);
  BaseModuleView::configUI();
}

void SevenDayGiftView::showPage(int32_t page) {
  // The page is drawn in full below, so a waiting redraw is dropped; left pending, it could bring
  // back the older duePage_ over the page just chosen.
  redraw_.cancel();
  auto& ctrl = SevenDayGiftCtrl::getInstance();
  // Must be set before the list is built, because unfinished rows call getHappen when they are
  // drawn, and that reads this page.
  ctrl.page = page;
  auto rows = AchieveModel::getInstance().getOneDayAchieve(page + 1);
  if (rows.empty()) rows = placeholders(page, static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_Camp));
  if (list_) {
    list_->removeFromParent(true);
    list_.reset();
  }
  std::vector<platform::DataItem> items(rows.begin(), rows.end());
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(items)),
      [] { return std::make_shared<SevenDayGiftItemView>(); }, 4, {}, false, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(kListX, kListY);
  list_->setSize(AchieveItem::WIDTH, kListH);
  Assets::positionDisplay(list_.get(), "list_pos_info", "achievelist");
  addChild(list_);
  list_->validate();
}

void SevenDayGiftView::onTabChange(platform::Event&) {
  // A change event raised while createTabBar is still running would find tabs_ unset, and a
  // negative index means no tab is selected; both are ignored.
  if (tabs_ && tabs_->selectedIndex() >= 0) showPage(tabs_->selectedIndex());
}

void SevenDayGiftView::onListUpdate(platform::Event&) {
  if (!tabs_) return;
  // With no tab selected the first page is redrawn.
  duePage_ = std::max(0, tabs_->selectedIndex());
  redraw_.request();
}

// The first day's page keeps its rows: they follow their own records until the next rebuild.
void SevenDayGiftView::onDayTask(platform::Event&) {
  const int32_t page = SevenDayGiftCtrl::getInstance().page;
  if (page == 0) return;
  duePage_ = page;
  redraw_.request();
}

void SevenDayGiftView::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    auto& model = AchieveModel::getInstance();
    model.removeEventListener(AchieveModel::UPDATE_LIST, Listener::bind(this, &SevenDayGiftView::onListUpdate));
    model.removeEventListener(AchieveModel::UPDATA_DAYTASK, Listener::bind(this, &SevenDayGiftView::onDayTask));
    listening_ = false;
  }
  // The redraw's callback captures this view, so a request still waiting must not fire after the
  // screen has closed.
  redraw_.cancel();
  BaseModuleView::dispose();
}

}  // namespace game
