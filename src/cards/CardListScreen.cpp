/*
 * Shows the player's cards in pages of 24 and turns a tap into whatever the opening mode asks for.
 * configUI reads the mode, builds the tabs and buttons and shows tab 0, then may go straight on to
 * the sell or resolve view. Tabs flow through showTab, tabList_ and showPage; sell and resolve
 * flow through openView, refreshView and viewList_. view_ picks the path an event takes: SELL_VIEW
 * and above mean those two views, lower values are tab indices. buildGrid replaces grid_ and
 * pages_ together, so it has to run before either list is put on screen.
 */
#include "cards/CardListScreen.h"

#include <algorithm>

#include "cards/CardListCtrl.h"
#include "cards/CardListItemRenderer.h"
#include "cards/CardPartModen.h"
#include "cards/CardSellCtrl.h"
#include "cards/CardsHooks.h"
#include "cards/SellListItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

CardPartModen& cards() { return ModenManager::getInstance().initCardPartModel(); }
// A card without a table row reads 0 in every column, which the checks in refuse take as having no
// target.
int32_t rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }

// pickAction and returnAction branch on these same strings, so a new pick mode has to be added
// there as well as here.
const char* const kPickModes[] = {"skill", "CardUp", "CardEvolution", "CardChange", "CardCast", "CardBreakThrough"};
// The position of a caption is the tab index handed to showTab, so the order matters. Pick modes
// show just the first one.
constexpr int kTabTexts[] = {264, 265, 250, 251, 252};

// Rounds up: 24 cards give 1 page, 25 give (25 + 23) / 24 = 2. An empty list still counts as one
// page, which keeps the lower bound of the clamps in showPage and refreshView valid.
int pageCount(size_t n) {
  return n == 0 ? 1 : static_cast<int>((n + CardListScreen::PAGE_SIZE - 1) / CardListScreen::PAGE_SIZE);
}

// A layout entry may give only a position: a width or height of 0 or less is filled from def,
// while x and y are taken as they stand.
platform::Rectangle placeOf(const char* screen, const char* item, platform::Rectangle def) {
  auto pos = Assets::getPosition(screen, item);
  if (!pos) return def;
  if (pos->width <= 0) pos->width = def.width;
  if (pos->height <= 0) pos->height = def.height;
  return *pos;
}

}  // namespace

CardListScreen::CardListScreen() = default;

CardListScreen::~CardListScreen() = default;

bool CardListScreen::pickMode() const {
  return std::any_of(std::begin(kPickModes), std::end(kPickModes), [this](const char* m) { return mode_ == m; });
}

void CardListScreen::configUI() {
  // A second call would add a second set of tabs and buttons to the screen.
  if (built_) return;
  built_ = true;
  // The pointer form of any_cast yields null instead of throwing, so opening data that is no
  // std::string leaves the mode at "index".
  if (const auto* m = std::any_cast<std::string>(&m_CtrlTransData)) mode_ = *m;
  if (mode_ == "bagFull") mode_ = "bagFullSell";

  initPanel4([this] { onBack(); });

  std::vector<platform::DataItem> labels;
  const int tabCount = pickMode() ? 1 : 5;
  for (int i = 0; i < tabCount; ++i) labels.emplace_back(lan(kTabTexts[i]));
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "cardListTab_up",
                                          "cardListTab_down", "", "cardListTab_down", {}, 5, 0);
  tabs_->setDirection(platform::Direction::Vertical);
  const auto tabPos = placeOf(GameConfig::COMP_POS_KEY, "verticalRightTab", {800, 130, 110, 300});
  tabs_->setPosition(tabPos.x, tabPos.y);
  tabs_->addEventListener(platform::TabBar::CHANGE, Listener::bind(this, &CardListScreen::onTabChange));
  addChild(tabs_);

  // Read before the buttons are made, because they are placed relative to it. The member's default
  // serves as the fallback.
  gridPos_ = placeOf("list_pos_info", "cardListScreenList", gridPos_);
  sellBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", lan(219),
                                             Listener::bind(this, &CardListScreen::onSellBtn));
  sellBtn_->setPosition(gridPos_.x + 20, gridPos_.y + GRID_H + 12);
  addChild(sellBtn_);
  resolveBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", lan(539),
                                                Listener::bind(this, &CardListScreen::onResolveBtn));
  resolveBtn_->setPosition(gridPos_.x + 150, gridPos_.y + GRID_H + 12);
  addChild(resolveBtn_);

  // Has to come before openView: showTab sets view_ to 0 and builds the plain grid, which would
  // undo a sell or resolve view opened earlier.
  showTab(0);
  if (mode_ == "bagFullSell" || mode_ == "CardUpView-CardSell")
    openView(SELL_VIEW);
  else if (mode_ == "bgFullResolve")
    openView(RESOLVE_VIEW);
  BaseModuleView::configUI();
}

void CardListScreen::addEvent() {
  // The flag keeps registration and removal in pairs, however often either method is called.
  if (listening_) return;
  listening_ = true;
  GameDispatcher::getInstance().addEventListener(CardPartModen::UPDATE_CARD_LIST,
                                                 Listener::bind(this, &CardListScreen::onCardList));
}

void CardListScreen::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  GameDispatcher::getInstance().removeEventListener(CardPartModen::UPDATE_CARD_LIST,
                                                    Listener::bind(this, &CardListScreen::onCardList));
}

// --- grid and pages ----------------------------------------------------------------------------------------

void CardListScreen::dropGrid() {
  // The reset matters as much as the dispose: the other methods take a null grid_ or pages_ as the
  // sign that there is nothing to fill.
  if (grid_) {
    grid_->removeFromParent();
    grid_->dispose();
    grid_.reset();
  }
  if (pages_) {
    pages_->removeFromParent();
    pages_->dispose();
    pages_.reset();
  }
}

// Leaves an empty grid and a one-page pager; showPage or refreshView fills them afterwards.
void CardListScreen::buildGrid(bool sellCells) {
  dropGrid();
  platform::List::ItemRendererFactory factory;
  // Tested before the mode, so the sell and resolve views get their own cells even when opened
  // from the "index" browser.
  if (sellCells)
    factory = [] { return std::make_shared<SellListItemRenderer>(); };
  else if (mode_ == "index")
    factory = [] { return std::make_shared<CardListItemNorRenderer>(); };
  else
    factory = [] { return std::make_shared<CardListItemRenderer>(); };
  // Only the grid and pager move to the sell position. The buttons that openView adds still follow
  // gridPos_.
  const auto pos = sellCells ? placeOf("list_pos_info", "cardSellLisScreen", gridPos_) : gridPos_;
  grid_ = ComponentsFactory::createGridList(std::make_shared<platform::ListCollection>(), factory, GRID_W, GRID_H, 10,
                                            3, Listener::bind(this, &CardListScreen::onGridChange), true, sellCells);
  grid_->setPosition(pos.x, pos.y);
  addChild(grid_);
  pages_ = std::make_shared<CustomPages>(1, 1, 0, GRID_W);
  pages_->setPosition(pos.x, pos.y + GRID_H + 50);
  pages_->supportTouchMove(true);
  pages_->addEventListener(CustomPages::PAGES_CHANGE, Listener::bind(this, &CardListScreen::onPageChange));
  addChild(pages_);
}

// The text is remembered even when there is no pager, so counterText() and counterColor() give the
// last value set.
void CardListScreen::setCounter(const std::string& text, uint32_t color) {
  counter_ = text;
  counterColor_ = color;
  if (!pages_) return;
  pages_->setText(text);
  pages_->setTextColor(color);
}

// getCardBy, getCardByGUID and onSelectAll use positions in this list as grid indices, so it must
// keep the provider's order.
CardListScreen::CardList CardListScreen::pageCards() const {
  CardList out;
  if (!grid_ || !grid_->dataProvider()) return out;
  for (const auto& item : grid_->dataProvider()->items())
    if (auto c = item.object<Card>()) out.push_back(c);
  return out;
}

// The grid holds one page at a time and refreshView clears the selection, so a sale or resolve
// covers cards of the current page only.
CardListScreen::CardList CardListScreen::selectedCards() const {
  CardList out;
  if (!grid_) return out;
  for (const auto& item : grid_->selectedItems())
    if (auto c = item.object<Card>()) out.push_back(c);
  return out;
}

// Pages count from 1: page 2 of 30 cards runs from 24 to min(30, 48) = 30 and holds 6 cards. A
// page past the end gives an empty result. Page 0 would wrap the unsigned start, so callers clamp
// to at least 1 first.
static std::vector<platform::DataItem> slice(const CardListScreen::CardList& list, int page) {
  std::vector<platform::DataItem> items;
  const size_t from = static_cast<size_t>(page - 1) * CardListScreen::PAGE_SIZE;
  const size_t to = std::min(list.size(), from + CardListScreen::PAGE_SIZE);
  for (size_t i = from; i < to; ++i) items.emplace_back(list[i]);
  return items;
}

void CardListScreen::showTab(int tab) {
  view_ = tab;
  buildGrid(false);
  tabList_.clear();
  // In "skill" mode the first tab is filled by a hook instead of the model; with no hook set the
  // list stays empty.
  if (tab == 0 && mode_ == "skill") {
    auto& fill = CardsHooks::instance().skillCardListData;
    if (fill) tabList_ = fill();
  } else if (auto list = cards().getCardListByTabIndex(tab)) {
    // Copied because tab 0 returns the model's own list. Paging works on this copy until the next
    // showTab, even if the model re-sorts meanwhile.
    tabList_ = *list;
  }
  // Returns before showPage; the fresh grid is already empty and the pager already stands at one
  // page.
  if (tabList_.empty()) {
    setCounter(lan(268, 0, 1, 1), COUNT_COLOR);
    return;
  }
  pages_->set_maxPage(pageCount(tabList_.size()));
  showPage(1);
}

void CardListScreen::showPage(int page) {
  if (!grid_ || !pages_) return;
  const int count = pageCount(tabList_.size());
  // With 50 cards there are 3 pages, so a request for page 5 shows page 3, cards 48 and 49.
  page = std::clamp(page, 1, count);
  pages_->setThisPage(page);
  grid_->setDataProvider(std::make_shared<platform::ListCollection>(slice(tabList_, page)));
  grid_->setVerticalScrollPosition(0);
  const int n = static_cast<int>(tabList_.size());
  const int cap = cards().getCardMaxSize();
  // n counts the cards of the tab shown; the counter turns red as soon as n reaches the capacity,
  // not only beyond it.
  setCounter(lan(269, n, cap, page, count), n >= cap ? FULL_COLOR : COUNT_COLOR);
}

void CardListScreen::onTabChange(Event&) {
  // While a sell or resolve view is open, a tab change must not overwrite view_.
  if (view_ >= SELL_VIEW || !tabs_) return;
  // A tab bar with no selection reports a negative index, which is treated as tab 0.
  showTab(std::max(0, tabs_->selectedIndex()));
}

void CardListScreen::onPageChange(Event&) {
  if (!pages_) return;
  // Both kinds of view share one pager listener; refreshView reads the new page from the pager
  // itself.
  if (view_ >= SELL_VIEW)
    refreshView();
  else
    showPage(pages_->thisPage());
}

// --- picking -------------------------------------------------------------------------------------------------

void CardListScreen::onGridChange(Event&) {
  if (!grid_) return;
  if (view_ >= SELL_VIEW) {
    // Selection changes made by code set selectingAll_, so the total is not worked out in the
    // middle of them.
    if (!selectingAll_) updateTotal();
    return;
  }
  const int index = grid_->selectedIndex();
  if (index < 0) return;
  // A touch that already served the avatar's tip must not pick the card as well.
  if (auto cell = std::dynamic_pointer_cast<CardListItemRenderer>(grid_->itemRendererAt(index));
      cell && cell->isTipsStopBubble())
    return;
  pickAction(grid_->selectedItem().object<Card>());
}

// The card and the tab are handed over before the view is opened, so it can start from them. Tabs
// 0 to 4 stand for CardUp, CardEvolution, CardChange, CardCast and CardBreakThrough. A null card
// skips the first hook.
void CardListScreen::handOn(const CardPtr& card, int tab) {
  auto& hooks = CardsHooks::instance();
  if (card) CardsHooks::fire(hooks.strengthSetSelectCard, card);
  CardsHooks::fire(hooks.strengthSelectTabIndex, tab);
  CardsHooks::fire(hooks.strengthOpenView);
}

// Returns true when the card cannot be used in the current mode, after showing the reason. A null
// card is refused silently, and modes without a rule below accept any card.
bool CardListScreen::refuse(const CardPtr& card) {
  if (!card) return true;
  const int32_t q = rowInt(*card, "Csv_Quality");
  auto toast = [](int id) {
    MessageCtrl::getInstance().showMessage(lan(id));
    return true;
  };
  if (mode_ == "CardEvolution" && rowInt(*card, "Csv_EvolveCardId") == 0) return toast(899);
  // Quality 5 to 16 with Csv_Flags 1 passes; quality 17, or any other flag value, gets the
  // message.
  if (mode_ == "CardChange" && !(q >= 5 && q <= 16 && rowInt(*card, "Csv_Flags") == 1)) return toast(903);
  // One of the two cast targets is enough; the card is refused only when both are 0.
  if (mode_ == "CardCast" && rowInt(*card, "Csv_TEvolveCardId") == 0 && rowInt(*card, "Csv_SEvolveCardId") == 0)
    return toast(902);
  if (mode_ == "CardBreakThrough" && q != 16) return toast(895);
  return false;
}

// A refused card fires no hook, so the screen stays open for another choice. In "index" mode no
// branch matches and a tap on a cell does nothing here.
void CardListScreen::pickAction(const CardPtr& card) {
  if (!card) return;
  if (mode_ == "skill") {
    cards().card = card;
    CardsHooks::fire(CardsHooks::instance().skillOpenView);
  } else if (mode_ == "CardUp") {
    handOn(card, 0);
  } else if (mode_ == "CardEvolution") {
    if (!refuse(card)) handOn(card, 1);
  } else if (mode_ == "CardChange") {
    if (!refuse(card)) handOn(card, 2);
  } else if (mode_ == "CardCast") {
    if (!refuse(card)) handOn(card, 3);
  } else if (mode_ == "CardBreakThrough") {
    if (!refuse(card)) handOn(card, 4);
  }
}

void CardListScreen::onBack() {
  // Set first because returnAction takes it back when the selected card is refused.
  closing_ = true;
  returnAction();
}

void CardListScreen::returnAction() {
  // Selections in the sell and resolve views are choices for the commit button, not a card to hand
  // on.
  CardPtr selected = grid_ && view_ < SELL_VIEW ? grid_->selectedItem().object<Card>() : nullptr;
  if (mode_ == "index") {
    if (view_ >= SELL_VIEW) {
      showTabBar(true);
      // view_ still holds the sell or resolve value here, so onTabChange ignores any change event
      // this raises and showTab runs once, from the next line.
      if (tabs_) tabs_->setSelectedIndex(0);
      showTab(0);
    } else {
      CardListCtrl::getInstance().gotoPreScreen();
    }
  } else if (mode_ == "skill") {
    if (selected) cards().card = selected;
    CardsHooks::fire(CardsHooks::instance().skillOpenView);
  } else if (mode_ == "CardUp") {
    handOn(selected, 0);
  } else if (mode_ == "CardEvolution") {
    // Going back with no selection opens the evolution tab without a card. A refused selection
    // shows its message and keeps this screen open.
    if (!selected)
      handOn(nullptr, 1);
    else if (!refuse(selected))
      handOn(selected, 1);
    else
      closing_ = false;
  } else if (mode_ == "CardChange") {
    handOn(nullptr, 2);
  } else if (mode_ == "CardCast") {
    handOn(nullptr, 3);
  } else if (mode_ == "CardBreakThrough") {
    handOn(nullptr, 4);
  } else if (mode_ == "CardUpView-CardSell") {
    handOn(nullptr, 0);
  } else {
    CardListCtrl::getInstance().gotoPreScreen();
  }
}

// --- the tutorial's getters ----------------------------------------------------------------------------------

std::vector<platform::DisplayObjectPtr> CardListScreen::cellOf(int index, bool scroll) {
  // Gives either both the cell and the screen or nothing, so callers need to test only for an
  // empty result.
  if (!grid_ || index < 0 || !grid_->dataProvider() || index >= grid_->dataProvider()->length()) return {};
  if (scroll) grid_->scrollToDisplayIndex(index);
  auto cell = grid_->itemRendererAt(index);
  if (!cell) return {};
  // shared_from_this requires the screen to be owned by a shared_ptr already.
  return {cell, std::static_pointer_cast<platform::DisplayObject>(shared_from_this())};
}

namespace {
GuideTarget targetOf(const std::vector<platform::DisplayObjectPtr>& found) {
  if (found.size() < 2) return std::nullopt;
  return std::make_pair(found[0], found[1]);
}
}  // namespace

std::shared_ptr<platform::ItemRenderer> CardListScreen::getCardAt(int32_t index) {
  auto found = cellOf(index, true);
  return found.empty() ? nullptr : std::dynamic_pointer_cast<CardListItemRenderer>(found[0]);
}

GuideTarget CardListScreen::getCardBy(int32_t cardID) {
  const auto page = pageCards();
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i]->Card_Id == cardID) return targetOf(cellOf(static_cast<int>(i), true));
  return std::nullopt;
}

GuideTarget CardListScreen::getCardByGUID(double cardGUID, bool scroll) {
  const auto page = pageCards();
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i]->Card_Guid == cardGUID) return targetOf(cellOf(static_cast<int>(i), scroll));
  return std::nullopt;
}

// --- sell and resolve views ----------------------------------------------------------------------------------

void CardListScreen::showTabBar(bool on) {
  if (tabs_) tabs_->setVisible(on);
  if (sellBtn_) sellBtn_->setVisible(on);
  if (resolveBtn_) resolveBtn_->setVisible(on);
  // Showing the tabs again also ends a sell or resolve view: its widgets leave the screen and
  // their pointers become null, which updateTotal and refreshView test for.
  if (on) {
    for (auto* part : {&goldBg_, &goldIcon_, &selectAllCaption_}) {
      if (*part) (*part)->removeFromParent();
      part->reset();
    }
    for (auto* part : {&commitBtn_, &help_}) {
      if (*part) (*part)->removeFromParent(), (*part)->dispose();
      part->reset();
    }
    if (selectAll_) selectAll_->removeFromParent(), selectAll_->dispose();
    selectAll_.reset();
    if (total_) total_->removeFromParent();
    total_.reset();
  }
}

void CardListScreen::onSellBtn(Event&) { openView(SELL_VIEW); }
void CardListScreen::onResolveBtn(Event&) { openView(RESOLVE_VIEW); }

// Expects no sell or resolve view to be open, since the widget members are simply overwritten;
// showTabBar(true) is what removes the earlier ones.
void CardListScreen::openView(int view) {
  showTabBar(false);
  view_ = view;
  const bool sell = view == SELL_VIEW;
  // A static shared by the sell cells, so it is set before buildGrid installs the factory that
  // makes them.
  SellListItemRenderer::kind = sell ? SellListItemRenderer::Kind::Sell : SellListItemRenderer::Kind::Resolve;
  buildGrid(true);
  const double by = gridPos_.y + GRID_H + 12;
  if (sell) {
    goldBg_ = ComponentsFactory::createCommonInstanceImg("card.goldbg", gridPos_.x, by);
    addChild(goldBg_);
    goldIcon_ = ComponentsFactory::createCommonInstanceImg("gold_icon", gridPos_.x + 6, by + 2);
    addChild(goldIcon_);
    total_ = std::make_shared<MyLabel>("", 140, 0xFFE040, "left", 30, 20, true);
    total_->setPosition(gridPos_.x + 50, by + 8);
    addChild(total_);
    selectAll_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "",
                                                Listener::bind(this, &CardListScreen::onSelectAll));
    selectAll_->setPosition(gridPos_.x + 220, by + 4);
    addChild(selectAll_);
    selectAllCaption_ = ComponentsFactory::createCommonInstanceImg("cardSellAllIcon", gridPos_.x + 262, by + 8);
    addChild(selectAllCaption_);
  } else {
    help_ = ComponentsFactory::createButton("helpIcon01", "helpIcon02");
    help_->setPosition(gridPos_.x, by);
    auto bag = TipsBag::ensure(help_.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
    bag->set(TipsManager::PROP_DATA, TextTipData(lan(1713), 450, 120));
    bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
    bag->set(TipsManager::PROP_DELAY, 0);
    TipsManager::getIns().setUpTips(help_, "right");
    addChild(help_);
  }
  commitBtn_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "cardBtn_disable", lan(sell ? 219 : 539),
                                               Listener::bind(this, &CardListScreen::onCommit));
  commitBtn_->setPosition(gridPos_.x + GRID_W - 120, by);
  addChild(commitBtn_);
  // Comes last because it resets the tick box and total and enables the commit button, all made
  // above.
  refreshView();
}

void CardListScreen::refreshView() {
  // The first test lets onCardList call this at any time: on a plain tab it does nothing and the
  // page stays as it is.
  if (view_ < SELL_VIEW || !grid_ || !pages_) return;
  const bool sell = view_ == SELL_VIEW;
  viewList_ = sell ? CardSellCtrl::getInstance().getSellCard() : CardSellCtrl::getInstance().gettResolveCard();
  if (sell && selectAll_) {
    // The flag makes onSelectAll return at once if unticking the box raises its change event.
    selectingAll_ = true;
    selectAll_->setIsSelected(false);
    selectingAll_ = false;
  }
  if (total_) total_->setText("");
  const int count = pageCount(viewList_.size());
  // Keeps the player's page where possible. With 49 cards on 3 pages, selling 2 leaves 47 on 2
  // pages, so page 3 becomes page 2.
  const int page = std::clamp(pages_->thisPage(), 1, count);
  pages_->set_maxPage(count);
  pages_->setThisPage(page);
  selectingAll_ = true;
  grid_->setDataProvider(std::make_shared<platform::ListCollection>(slice(viewList_, page)));
  grid_->setSelectedIndices({});
  selectingAll_ = false;
  grid_->setVerticalScrollPosition(0);
  const int n = static_cast<int>(viewList_.size());
  setCounter(lan(268, n, n == 0 ? 1 : page, count), COUNT_COLOR);
  // Depends on the list, not on the selection; onCommit itself ignores a press with nothing
  // selected.
  if (commitBtn_) commitBtn_->setIsEnabled(n > 0);
}

void CardListScreen::updateTotal() {
  // The label exists only in the sell view, so a selection in the resolve view ends here.
  if (!total_) return;
  const double sum = CardSellCtrl::calmulateCodin(selectedCards());
  // Fractions are dropped, so 1500.7 shows as "+1500"; a sum of 0 leaves the label blank.
  total_->setText(sum > 0 ? "+" + std::to_string(static_cast<int64_t>(sum)) : "");
}

void CardListScreen::onSelectAll(Event&) {
  if (!selectAll_ || !grid_ || selectingAll_) return;
  const bool tick = selectAll_->isSelected();
  const auto page = pageCards();
  std::vector<int> chosen;
  const auto& now = grid_->selectedIndices();
  bool anyHigh = false;
  for (size_t i = 0; i < page.size(); ++i) {
    const bool high = CardSellCtrl::isHighQuality(*page[i]);
    anyHigh = anyHigh || high;
    const bool was = std::find(now.begin(), now.end(), static_cast<int>(i)) != now.end();
    // High-quality cards keep whatever the player chose by hand; the others follow the box. For a
    // normal card, a chosen high one and an unchosen high one, ticking gives {0, 1} and unticking
    // gives {1}.
    if (high ? was : tick) chosen.push_back(static_cast<int>(i));
  }
  selectingAll_ = true;
  grid_->setSelectedIndices(chosen);
  selectingAll_ = false;
  // Shown only when ticking selects nothing because the page holds high-quality cards alone, none
  // of them chosen by hand.
  if (tick && chosen.empty() && anyHigh) MessageCtrl::getInstance().showMessage(HIGH_QUALITY_TOAST);
  if (tick)
    updateTotal();
  else if (total_)
    total_->setText("");
}

void CardListScreen::onCommit(Event&) {
  // The grid is not touched here; it is rebuilt when UPDATE_CARD_LIST arrives at onCardList.
  auto chosen = selectedCards();
  if (chosen.empty()) return;
  if (view_ == SELL_VIEW)
    CardSellCtrl::getInstance().sellCard(chosen);
  else if (view_ == RESOLVE_VIEW)
    CardSellCtrl::getInstance().resolveCard(chosen);
}

void CardListScreen::onCardList(Event&) { refreshView(); }

void CardListScreen::dispose() {
  // Unsubscribes first, so that no list update arrives while the grid is being taken down.
  removeEvent();
  dropGrid();
  if (tabs_) tabs_->dispose();
  tabs_.reset();
  BaseModuleView::dispose();
}

}  // namespace game
