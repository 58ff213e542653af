/*
 * Drives the card list screen without a display and checks what it shows, what it hands to other
 * screens and where its back button leads. A test fills the collection, opens the screen in a mode
 * string, taps cards through the grid's selection and then reads the recorded hook calls, the
 * toasts or the controllers opened through the registry. The hooks, the alert's origin fields, the
 * list controller and the card model are shared objects, so tests set the ones they depend on and
 * clear the recorder just before the step they measure. The later tests switch the browser to its
 * sell view and follow the selection, the total and the paging through ticking and server
 * removals.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardListCtrl.h"
#include "cards/CardListItemRenderer.h"
#include "cards/CardListScreen.h"
#include "cards/CardSellCtrl.h"
#include "cards/CardsHooks.h"
#include "platform/controls/ListCollection.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageBox.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsManager.h"

namespace cardstest {
namespace {

using game::CardListScreen;

// The list screen built headlessly in a mode, the strengthening and skill screens recorded.
class CardListModes : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    auto& h = game::CardsHooks::instance();
    // A null card is recorded as "card:-1", so a pick without a card would show up in the
    // comparison. The guid is a double and is cast first, which gives "card:2" and not
    // "card:2.000000".
    h.strengthSetSelectCard = [this](const std::shared_ptr<game::Card>& c) {
      calls.push_back("card:" + std::to_string(static_cast<int>(c ? c->Card_Guid : -1)));
    };
    h.strengthSelectTabIndex = [this](int32_t t) { calls.push_back("tab:" + std::to_string(t)); };
    h.strengthOpenView = [this] { calls.emplace_back("open"); };
  }
  // The screen is disposed before the base fixture is torn down. The null check covers a test that
  // never opened one.
  void TearDown() override {
    if (screen) screen->dispose();
    screen.reset();
    CardsFixture::TearDown();
  }
  // Data goes in before the controller is attached. The member is overwritten without disposing
  // the screen it held, so tests that open one per pass dispose it at the end of the pass.
  std::shared_ptr<CardListScreen> open(const std::string& mode) {
    screen = std::make_shared<CardListScreen>();
    screen->setupData(mode);
    screen->setupctrl(&game::CardListCtrl::getInstance(), {});
    return screen;
  }
  // Taps the card of the page shown: the grid's selection toggles.
  void tapCard(double guid) {
    // The guid is looked up in the page shown, because the grid selects by position on the page
    // and the list's sort order decides that position.
    const auto page = screen->pageCards();
    for (size_t i = 0; i < page.size(); ++i)
      if (page[i]->Card_Guid == guid) {
        const int index = static_cast<int>(i);
        // Tapping the card that is already selected sends -1 and so clears the selection. Several
        // tests tap twice for exactly this.
        screen->grid()->setSelectedIndex(screen->grid()->selectedIndex() == index ? -1 : index);
        return;
      }
    // This failure does not stop the test. It goes on with the selection unchanged, so later
    // expectations may fail as a consequence.
    ADD_FAILURE() << "card " << guid << " is not on the page";
  }
  // Counts both the toasts on show and those still waiting, since a new one may be in either list.
  // The text is matched as a substring. Earlier toasts can still be counted, so callers compare
  // with a count taken beforehand.
  size_t toasts(int id) {
    auto box = game::MessageCtrl::getInstance().messageBox();
    size_t n = 0;
    for (const auto* list : {&box->shown(), &box->queue()})
      for (const auto& t : *list) n += t.find(game::lan(id)) != std::string::npos;
    return n;
  }

  std::shared_ptr<CardListScreen> screen;
  std::vector<std::string> calls;
};

TEST_F(CardListModes, PagesAndCounterFollowTheCapacity) {
  std::vector<CardSpec> many;
  // Odd guids get table id 101 and even ones 103. With 24 cards on a page, 50 cards make pages of
  // 24, 24 and 2, hence page 1 of 3 in the counter.
  for (int g = 1; g <= 50; ++g) many.push_back({g, g % 2 ? 101 : 103});
  fill(many);
  auto s = open("index");
  ASSERT_EQ(s->tabBar()->dataProvider()->length(), 5);
  EXPECT_EQ(s->pageCards().size(), 24u);
  const int cap = cards().getCardMaxSize();
  EXPECT_EQ(s->counterText(), game::lan(269, 50, cap, 1, 3));
  // The expected colour is worked out from the capacity the model reports, so the check holds
  // whether or not 50 cards fill it.
  EXPECT_EQ(s->counterColor(), 50 >= cap ? CardListScreen::FULL_COLOR : CardListScreen::COUNT_COLOR);
  s->showTab(3);
  // An empty tab still counts as page 1 of 1, not 0 of 0, and its text carries no capacity.
  EXPECT_EQ(s->counterText(), game::lan(268, 0, 1, 1)) << "no common drop cards";
  EXPECT_TRUE(s->pageCards().empty());
}

// The tutorial finds cells through the screen's hook interface: [cell, screen] of a card on the page, none for
// a card that is not there.
TEST_F(CardListModes, TheTutorialFindsCellsThroughTheHooks) {
  fill({{1, 101}, {2, 102}, {3, 103}});
  auto s = open("index");
  // The cast goes to the interface, so the lookups below run as they would for a caller that knows
  // nothing of the concrete screen.
  auto* hooks = dynamic_cast<game::ICardListScreenHooks*>(s.get());
  ASSERT_NE(hooks, nullptr);
  auto found = hooks->getCardByGUID(2, true);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->second.get(), static_cast<platform::DisplayObject*>(s.get()));
  const auto page = s->pageCards();
  // The position is searched for instead of assumed, because the page follows the collection's
  // sort order and not the order given to fill.
  int32_t at = -1;
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i]->Card_Guid == 2) at = static_cast<int32_t>(i);
  ASSERT_GE(at, 0);
  EXPECT_EQ(found->first, std::static_pointer_cast<platform::DisplayObject>(hooks->getCardAt(at)));
  // Three kinds of miss: an unknown guid and an unknown id give an empty result, and an index past
  // the three cards gives a null cell.
  EXPECT_FALSE(hooks->getCardByGUID(99, true));
  EXPECT_FALSE(hooks->getCardBy(999999));
  EXPECT_EQ(hooks->getCardAt(50), nullptr);
}

// The pick modes show one tab; a refused pick keeps the screen and the selection; back hands on what the mode says.
TEST_F(CardListModes, PicksAndReturnsOfTheGrowthModes) {
  fill({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}, {7, 107}});
  struct Case {
    const char* mode;
    double card;
    std::vector<std::string> picked;  // empty: refused with the toast
    // Text id of the refusal toast. 0 means the pick succeeds, and then no toast is counted.
    int toast;
  };
  // The tab number handed over follows the mode: 0 for CardUp, 1 for CardEvolution, 2 for
  // CardChange, 3 for CardCast and 4 for CardBreakThrough. Card 2 is taken by the first and
  // refused by the next three, each with its own toast.
  const Case cases[] = {
      {"CardUp", 2, {"card:2", "tab:0", "open"}, 0},           {"CardEvolution", 2, {}, 899},
      {"CardEvolution", 1, {"card:1", "tab:1", "open"}, 0},    {"CardChange", 2, {}, 903},
      {"CardChange", 6, {"card:6", "tab:2", "open"}, 0},       {"CardCast", 2, {}, 902},
      {"CardCast", 1, {"card:1", "tab:3", "open"}, 0},         {"CardBreakThrough", 6, {}, 895},
      {"CardBreakThrough", 7, {"card:7", "tab:4", "open"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " card " + std::to_string(static_cast<int>(c.card)));
    calls.clear();
    // Counted before the tap, because toast 903 or any other may be left over from an earlier
    // pass.
    const size_t before = c.toast ? toasts(c.toast) : 0;
    auto s = open(c.mode);
    EXPECT_EQ(s->tabBar()->dataProvider()->length(), 1);
    tapCard(c.card);
    EXPECT_EQ(calls, c.picked);
    if (c.toast) {
      EXPECT_EQ(toasts(c.toast), before + 1);
      // A refusal leaves the grid's index in place, so tapping the same card again would deselect
      // it.
      EXPECT_GE(s->grid()->selectedIndex(), 0) << "the refused card stays selected";
    }
    screen->dispose();
  }
}

// A main-role card is changed from quality 5 to 16; 4 and 17 are refused with toast 903.
TEST_F(CardListModes, ChangeTakesQualitiesFiveToSixteen) {
  // Replaces the card table with four rows: the first line names the columns, the second gives
  // their types. Qualities 5 and 16 are the two ends of the accepted range, 4 and 17 the values
  // just outside, and all four rows are otherwise alike in type and flags.
  loadTables({{"card",
               "Id,Name,Quality,Type,Flags,EvolveCardId\nkey,nstr,i8,i8,i8,i32\n201,蓝,5,0,1,0\n202,橙,16,0,1,0\n"
               "203,绿,4,0,1,0\n204,蓝六,17,0,1,0\n"}});
  fill({{1, 201}, {2, 202}, {3, 203}, {4, 204}});
  const std::pair<double, bool> cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
  for (auto [guid, taken] : cases) {
    SCOPED_TRACE("guid " + std::to_string(guid));
    calls.clear();
    const size_t before = toasts(903);
    open("CardChange");
    tapCard(guid);
    // An accepted pick records three calls, the card, the tab and the opening. A refused one
    // records none.
    EXPECT_EQ(calls.size(), taken ? 3u : 0u);
    EXPECT_EQ(toasts(903), before + (taken ? 0 : 1));
    screen->dispose();
  }
}

// Card 2 is refused by both modes, so it stays selected without being picked. In CardChange, back
// then leaves with the tab and the opening but no "card:" entry. In CardEvolution, the same
// selection blocks back until it is cleared.
TEST_F(CardListModes, BackWithTheClosingFlagHandsOnNoCard) {
  fill({{1, 101}, {2, 102}});
  auto s = open("CardChange");
  tapCard(2);
  calls.clear();
  s->onBack();
  EXPECT_TRUE(s->closing());
  EXPECT_EQ(calls, (std::vector<std::string>{"tab:2", "open"}));
  auto e = open("CardEvolution");
  tapCard(2);
  calls.clear();
  e->onBack();
  EXPECT_TRUE(calls.empty()) << "a card without evolution target keeps the screen";
  // The second tap toggles card 2 off. With nothing selected, back goes through and hands on the
  // evolution tab.
  tapCard(2);
  e->onBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"tab:1", "open"}));
}

// A press that served the avatar's tip claims the touch: the cell's selection that follows picks nothing.
TEST_F(CardListModes, APressThatOpensTheTipPicksNothing) {
  fill({{1, 101}, {2, 102}});
  auto& h = game::CardsHooks::instance();
  // The skill mode takes its cards from this hook. The pointer is dereferenced, so fill must have
  // run first: before a full list arrives the tab's list is null.
  h.skillCardListData = [this] { return *cards().getCardListByTabIndex(0); };
  h.skillOpenView = [this] { calls.emplace_back("skill"); };
  for (const char* mode : {"CardUp", "skill"}) {
    SCOPED_TRACE(mode);
    auto s = open(mode);
    const auto page = s->pageCards();
    ASSERT_FALSE(page.empty());
    // The cell is cast to its concrete renderer to reach the avatar, which is the object that
    // carries the tip's flag.
    auto cell = std::dynamic_pointer_cast<game::CardListItemRenderer>(s->getCardAt(0));
    ASSERT_TRUE(cell && cell->avatar());
    // Sets the flag by hand, standing in for a press that opened the tip.
    game::TipsBag::ensure(cell->avatar().get())->set(game::TipsManager::PROP_DELAY_STOP_BUBBLE, true);
    calls.clear();
    // The model's card is cleared so that the check below can tell a pick in the skill mode, which
    // writes it, from none.
    cards().card.reset();
    tapCard(page[0]->Card_Guid);
    EXPECT_TRUE(calls.empty()) << "the tip's press picked";
    EXPECT_FALSE(cards().card);
    // This tap only toggles the selection off again. Without it, the tap after the reset would
    // deselect the card and pick nothing.
    tapCard(page[0]->Card_Guid);
    game::TipsManager::resetStopBubble(cell->avatar().get());
    tapCard(page[0]->Card_Guid);
    EXPECT_FALSE(calls.empty()) << "the next plain tap picks";
    screen->dispose();
  }
}

// The browser goes back to the remembered controller, else to the dialog's origin with its value, else to the
// main screen; each road is used once.
TEST_F(CardListModes, TheBrowserReturnsByItsThreeRoads) {
  std::vector<std::pair<std::string, std::any>> opened;
  for (const char* name : {"MainUICtrl", "StrengthCtrl", "BagCtrl"})
    game::CtrlRegistry::add(name, [&opened, n = std::string(name)](const std::any& d) { opened.emplace_back(n, d); });
  fill({{1, 101}});
  auto& ctrl = game::CardListCtrl::getInstance();

  // Both ways back are prepared at once, which shows the order between them: the remembered
  // controller wins, and the dialog's origin is left for the next back.
  ctrl.preScreen("StrengthCtrl");
  game::Alert::alertFormTheCtrl = std::string("BagCtrl");
  game::Alert::alertValue = 7;
  open("index")->onBack();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, "StrengthCtrl");
  EXPECT_TRUE(ctrl.previous().empty()) << "the previous controller is forgotten";

  // The same screen goes back again. The controller was forgotten by the first back, so the
  // dialog's origin is used now, and its value 7 is passed along.
  screen->onBack();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].first, "BagCtrl");
  // The pointer form of any_cast gives null on another type, so a wrong value fails here instead
  // of throwing on the next line.
  ASSERT_TRUE(std::any_cast<int>(&opened[1].second));
  EXPECT_EQ(std::any_cast<int>(opened[1].second), 7);
  EXPECT_FALSE(game::Alert::alertFormTheCtrl.has_value());
  EXPECT_FALSE(game::Alert::alertValue.has_value());

  // A value that is not a string cannot name a controller. The screen falls through to the main
  // screen and still clears the field.
  game::Alert::alertFormTheCtrl = 5;  // no controller name
  screen->onBack();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2].first, "MainUICtrl");
  EXPECT_FALSE(game::Alert::alertFormTheCtrl.has_value());
}

// Back from the browser's sell or resolve view is the grid of the first tab again, not a leave.
TEST_F(CardListModes, BackFromTheBrowsersSellViewShowsTheGrid) {
  std::vector<std::string> opened;
  game::CtrlRegistry::add("MainUICtrl", [&opened](const std::any&) { opened.emplace_back("main"); });
  fill({{1, 101}, {2, 103}});
  for (int view : {CardListScreen::SELL_VIEW, CardListScreen::RESOLVE_VIEW}) {
    SCOPED_TRACE(view);
    auto s = open("index");
    // Leaves the first tab before the view opens, so the later check of tab 0 proves that back
    // resets the tab.
    s->showTab(2);
    s->openView(view);
    EXPECT_FALSE(s->tabBar()->visible());
    s->onBack();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(s->viewNum(), 0);
    EXPECT_EQ(s->tabBar()->selectedIndex(), 0);
    EXPECT_TRUE(s->tabBar()->visible());
    EXPECT_TRUE(s->sellButton()->visible());
    // The sell view's own controls are gone once the grid is back, so both getters give null.
    EXPECT_FALSE(s->commitButton());
    EXPECT_FALSE(s->selectAllBox());
    EXPECT_EQ(s->pageCards().size(), 2u);
    screen->dispose();
  }
}

// The skill picker hands the selected card to the skill screen on back, and keeps the model's card without one.
TEST_F(CardListModes, TheSkillPickerReturnsToTheSkillScreen) {
  fill({{1, 101}, {2, 102}});
  auto& h = game::CardsHooks::instance();
  h.skillCardListData = [this] { return game::CardPartModen::CardList{card(2), card(1)}; };
  h.skillOpenView = [this] { calls.emplace_back("skill"); };
  auto s = open("skill");
  ASSERT_EQ(s->pageCards().size(), 2u);
  EXPECT_EQ(s->pageCards()[0]->Card_Guid, 2) << "the skill screen's list, in its order";
  // Gives the model a card before back is pressed with nothing selected, to show that this road
  // does not overwrite it.
  cards().card = card(1);
  s->onBack();
  EXPECT_EQ(calls, std::vector<std::string>{"skill"});
  EXPECT_EQ(cards().card, card(1)) << "nothing selected keeps the card";
  tapCard(2);
  EXPECT_EQ(cards().card, card(2));
  calls.clear();
  // Index 0 is card 2, which the tap already selected. This line and the back after it record one
  // opening together, not two.
  s->grid()->setSelectedIndex(0);
  s->onBack();
  EXPECT_TRUE(s->closing());
  EXPECT_EQ(calls, std::vector<std::string>{"skill"});
  EXPECT_EQ(cards().card, card(2));
}

// The bag-full dialog opens the list on its sell or resolve view; back is the dialog's origin, not the grid.
TEST_F(CardListModes, TheBagFullRoadsOpenTheirViewAndReturnToTheDialogsOrigin) {
  std::vector<std::pair<std::string, std::any>> opened;
  for (const char* name : {"MainUICtrl", "TownCtrl"})
    game::CtrlRegistry::add(name, [&opened, n = std::string(name)](const std::any& d) { opened.emplace_back(n, d); });
  fill({{1, 101}, {2, 103}});
  // The first two modes lead to the same sell view. The third is matched exactly as spelled here,
  // "bgFullResolve".
  const std::pair<const char*, int> cases[] = {
      {"bagFull", CardListScreen::SELL_VIEW},
      {"bagFullSell", CardListScreen::SELL_VIEW},
      {"bgFullResolve", CardListScreen::RESOLVE_VIEW},
  };
  for (auto [mode, view] : cases) {
    SCOPED_TRACE(mode);
    opened.clear();
    // Set again for each mode, because going back uses up the dialog's origin and its value.
    game::Alert::alertFormTheCtrl = std::string("TownCtrl");
    game::Alert::alertValue = std::string("bag");
    auto s = open(mode);
    EXPECT_EQ(s->viewNum(), view);
    EXPECT_FALSE(s->tabBar()->visible());
    EXPECT_FALSE(s->viewList().empty());
    s->onBack();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "TownCtrl");
    EXPECT_EQ(std::any_cast<std::string>(opened[0].second), "bag");
    screen->dispose();
  }
}

// The sell view over a list of cards: hand selection by guid, the page turner, the high-quality toast.
class CardSellView : public CardListModes {
 protected:
  // The sell view is reached from the browser here, so the screen is opened as "index" first and
  // switched afterwards.
  std::shared_ptr<CardListScreen> sellView() {
    auto s = open("index");
    s->openView(CardListScreen::SELL_VIEW);
    return s;
  }
  int indexOf(double guid) {
    const auto page = screen->pageCards();
    for (size_t i = 0; i < page.size(); ++i)
      if (page[i]->Card_Guid == guid) return static_cast<int>(i);
    ADD_FAILURE() << "card " << guid << " is not on the page";
    return -1;
  }
  // Replaces the whole selection with the given cards and adds nothing to the previous one. The
  // guids must be on the page shown.
  void pick(std::initializer_list<double> guids) {
    std::vector<int> at;
    for (double g : guids) at.push_back(indexOf(g));
    screen->grid()->setSelectedIndices(at);
  }
  // Sorted by guid, so expectations do not depend on the order of the list or of the clicks.
  std::vector<double> selected() {
    std::vector<double> out;
    for (const auto& c : screen->selectedCards()) out.push_back(c->Card_Guid);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string total() { return screen->totalLabel()->text(); }
  // Builds the expected total from the per-card prices. An empty set would give "+0", while the
  // view shows an empty text, so tests compare with "" in that case.
  std::string plus(std::initializer_list<double> guids) {
    int32_t sum = 0;
    for (double g : guids) sum += game::CardSellCtrl::getCardSellSellGold(*card(g));
    return "+" + std::to_string(sum);
  }
  // The same count as toasts, but for a text held by the screen as a constant and not by the text
  // table.
  size_t highToasts() {
    auto box = game::MessageCtrl::getInstance().messageBox();
    size_t n = 0;
    for (const auto* list : {&box->shown(), &box->queue()})
      for (const auto& t : *list) n += t.find(CardListScreen::HIGH_QUALITY_TOAST) != std::string::npos;
    return n;
  }
  // The page is turned by firing the button's own event, so the turn runs through the listener the
  // pager attached.
  void nextPage() {
    advance(250);
    platform::Event e(platform::Button::TRIGGERED);
    screen->pages()->nextButton()->dispatchEvent(e);
  }
};

// Ticking selects every ordinary card and leaves the high-quality ones as the player set them; unticking drops
// only the ordinary ones and empties the total. Guids: 1-3 white and green, 4 blue, 5 purple, 6 an experience book.
TEST_F(CardSellView, SelectAllTakesOrdinaryCardsAndLeavesHighQualityAsTheyWere) {
  fill({{1, 101, 30}, {2, 102, 12}, {3, 102, 20}, {4, 103}, {5, 106}, {6, 108}});
  auto s = sellView();
  ASSERT_EQ(s->pageCards().size(), 6u);
  pick({4});
  const size_t toastsBefore = highToasts();
  s->selectAllBox()->setIsSelected(true);
  // Card 4 was picked by hand and stays; 5 and 6 were not and are not added. The total covers all
  // four selected cards.
  EXPECT_EQ(selected(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(total(), plus({1, 2, 3, 4}));
  EXPECT_EQ(highToasts(), toastsBefore) << "cards were selected";
  s->selectAllBox()->setIsSelected(false);
  EXPECT_EQ(selected(), (std::vector<double>{4})) << "the hand-picked blue card stays";
  EXPECT_EQ(total(), "");
  // With the hand-picked card cleared first, the same tick leaves card 4 out.
  s->grid()->setSelectedIndices({});
  s->selectAllBox()->setIsSelected(true);
  EXPECT_EQ(selected(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(total(), plus({1, 2, 3}));
}

TEST_F(CardSellView, SelectAllOverOnlyHighQualityCardsSelectsNothingAndSaysWhy) {
  fill({{4, 103}, {5, 106, 20}, {6, 108}});
  auto s = sellView();
  const size_t before = highToasts();
  s->selectAllBox()->setIsSelected(true);
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(total(), "");
  EXPECT_EQ(highToasts(), before + 1);
  // The box is unticked so that the next tick is a change again.
  s->selectAllBox()->setIsSelected(false);
  pick({5});
  s->selectAllBox()->setIsSelected(true);
  EXPECT_EQ(selected(), (std::vector<double>{5}));
  EXPECT_EQ(highToasts(), before + 1) << "a card stays selected: no toast";
  // Guards the line after it: a price of 0 would make the expected total meaningless.
  ASSERT_NE(plus({5}), "+0");
  EXPECT_EQ(total(), plus({5}));
}

// After the server's 208 the view keeps its page when the list still reaches it and lowers it otherwise; the
// selection, the box and the total are cleared.
TEST_F(CardSellView, TheRefreshAfterTheRemovalKeepsOrLowersThePage) {
  std::vector<CardSpec> many;
  // 49 cards fill two pages of 24 and leave one card on the third.
  for (int g = 1; g <= 49; ++g) many.push_back({g, 101, 10});
  fill(many);
  auto s = sellView();
  EXPECT_EQ(s->counterText(), game::lan(268, 49, 1, 3));
  nextPage();
  ASSERT_EQ(s->pages()->thisPage(), 2);
  const double gone = s->pageCards()[0]->Card_Guid;
  pick({gone, s->pageCards()[1]->Card_Guid});
  // Two cards are already picked, and ticking adds the rest of the page. All 24 are selected
  // although 49 are in the view, so the box works on the page shown.
  s->selectAllBox()->setIsSelected(true);
  ASSERT_EQ(selected().size(), 24u);
  ASSERT_NE(total(), "");
  // A removed card is sent as two 32-bit values, its guid and then 0. 48 cards remain, which is
  // exactly two pages, so page 2 survives and is full.
  dispatch(208, Body().i32(static_cast<int32_t>(gone)).i32(0).bytes());
  EXPECT_EQ(s->viewList().size(), 48u);
  EXPECT_EQ(s->pages()->thisPage(), 2);
  EXPECT_EQ(s->counterText(), game::lan(268, 48, 2, 2));
  EXPECT_EQ(s->pageCards().size(), 24u);
  EXPECT_TRUE(selected().empty());
  EXPECT_FALSE(s->selectAllBox()->isSelected());
  EXPECT_EQ(total(), "");
  for (const auto& c : s->pageCards()) EXPECT_NE(c->Card_Guid, gone);

  // Removes the whole of page 2 in one message. 24 cards are left, and the view has to step back
  // to page 1.
  Body all;
  for (const auto& c : s->pageCards()) all.i32(static_cast<int32_t>(c->Card_Guid)).i32(0);
  dispatch(208, all.bytes());
  EXPECT_EQ(s->pages()->thisPage(), 1) << "24 cards: page 2 is gone";
  EXPECT_EQ(s->counterText(), game::lan(268, 24, 1, 1));
  EXPECT_EQ(s->pageCards().size(), 24u);
  EXPECT_TRUE(s->commitButton()->isEnabled());
}

}  // namespace
}  // namespace cardstest
