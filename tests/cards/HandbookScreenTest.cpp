#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../uikit/UiKitFixture.h"
#include "DevPack.h"
#include "cards/CardsHooks.h"
#include "cards/CardsWiring.h"
#include "cards/cardmessage/CardMessageBuffIcon.h"
#include "cards/cardmessage/CardMessageScreen.h"
#include "cards/cardmessage/CardRowFigures.h"
#include "cards/illustrated/IllustratedCardView.h"
#include "cards/illustrated/IllustratedChainParts.h"
#include "cards/illustrated/IllustratedCtrl.h"
#include "cards/illustrated/IllustratedEvolitionItemBar.h"
#include "cards/illustrated/IllustratedEvolutionView.h"
#include "cards/illustrated/IllustratedItemTips.h"
#include "cards/illustrated/IllustratedItemView.h"
#include "cards/illustrated/IllustratedModel.h"
#include "cards/illustrated/IllustratedScreen.h"
#include "session/records/Card.h"
#include "shell/resources/CacheMgr.h"
#include "shell/root/Game.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/UiKitWiring.h"
#include "uikit/tips/TipsManager.h"

namespace cardstest {
namespace {

using game::IllustratedCardView;
using game::IllustratedScreen;

// The shell's root and navigator over the dev pack and the dev tables (whose handbook rows fill each chain kind), on
// the manual clock, the card side wired; the skill lookups read the fixture's skill and buff-skill tables.
class HandbookScreen : public uikittest::UiKitFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("handbook", devpack::writeCardsFiles);
    return dir;
  }
  void SetUp() override {
    UiKitFixture::SetUp();
    game::UiKitWiring::install();
    game::CardsWiring::install();
    auto& ui = game::UiKitHooks::instance();
    auto& tables = game::CsvManager::Instance();
    ui.getSkillNameById = [&tables](int32_t id) {
      auto row = tables.skillCsv().getRecord(id);
      return row ? row->getString("Csv_Name") : std::string();
    };
    ui.getBuffInfoIdBySkillId = [&tables](int32_t id) {
      auto row = tables.buffSkillCsv().getRecord(id);
      return row ? row->getInt32("Csv_BuffId") : 0;
    };
    root = std::make_shared<game::Game>();
    stage().addChild(root);
    for (int i = 0; i < 500 && !root->started(); ++i) advance(2, 2);
    ASSERT_TRUE(root->started());
    auto& hooks = game::CardsHooks::instance();
    hooks.shopPreScreen = [this](const std::string& name, const std::any& data) {
      shopReturn = name;
      shopCard = data;
    };
    hooks.shopOpenView = [this](int32_t tab) { shopTabs.push_back(tab); };
  }
  void TearDown() override {
    if (root) root->removeFromParent();
    game::Global::currentGame.reset();
    game::Global::navigator.reset();
    root.reset();
    UiKitFixture::TearDown();
  }

  std::string active() const { return game::Global::navigator ? game::Global::navigator->activeScreenID() : ""; }
  std::shared_ptr<IllustratedScreen> screen() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<IllustratedScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  // Opens the handbook through the registry, as the town's item and the shop's close do, and waits for it.
  std::shared_ptr<IllustratedScreen> open(std::any data = {}) {
    game::CtrlRegistry::open("IllustratedCtrl", std::move(data));
    for (int i = 0; i < 200 && !(screen() && screen()->grid()); ++i) advance(16);
    advance(600);
    EXPECT_EQ(active(), "ILLUSTRATED_SCREEN");
    return screen();
  }
  void leave() {
    game::CtrlRegistry::open("MainUICtrl");
    for (int i = 0; i < 200 && active() != "MAINUI_SCREEN"; ++i) advance(16);
    advance(600);
  }
  static void press(const std::shared_ptr<platform::Button>& b) {
    ASSERT_TRUE(b);
    platform::Event e(platform::Button::TRIGGERED);
    b->dispatchEvent(e);
  }
  static game::CsvRowPtr row(int32_t id) { return game::Card::getRecord(id); }
  static int refs(const char* picture) {
    const auto* node = game::CacheMgr::getInstance().node(picture);
    return node ? node->_ref() : -1;
  }
  // The ids the grid shows, cell by cell (0 for a hidden cell).
  static std::vector<int32_t> shown(const IllustratedCardView& grid) {
    std::vector<int32_t> ids;
    for (const auto& a : grid.avatars()) ids.push_back(a->visible() && a->_card ? a->_card->getInt32("Csv_Id") : 0);
    return ids;
  }
  static std::vector<bool> coloursShown(const IllustratedCardView& grid) {
    std::vector<bool> out;
    for (const auto& b : grid.colourButtons()) out.push_back(b->visible());
    return out;
  }

  std::shared_ptr<game::Game> root;
  std::string shopReturn;
  std::any shopCard;
  std::vector<int32_t> shopTabs;
};

// The grid opens on every kind, every colour and page 0, in the handbook's text order.
TEST_F(HandbookScreen, TheGridOpensOnEveryCardFromPageZero) {
  auto s = open();
  ASSERT_TRUE(s);
  auto& grid = *s->grid();
  EXPECT_EQ(s->state(), IllustratedScreen::State0);
  EXPECT_EQ(grid.pages().size(), 3u);
  const auto first = shown(grid);
  EXPECT_EQ(first.front(), 10114) << "\"10114\" sorts before \"1107\"";
  EXPECT_EQ(first[1], 1107);
  EXPECT_EQ(grid.selectedKind(), 0);
  EXPECT_EQ(grid.selectedColour(), 0);
  EXPECT_TRUE(grid.kindButtons()[0]->filter());
  EXPECT_FALSE(grid.kindButtons()[1]->filter());
  EXPECT_EQ(grid.kindButtons()[0]->y(), IllustratedCardView::KIND_SELECTED_Y) << "placed at once";
  EXPECT_EQ(grid.colourButtons()[0]->x(), IllustratedCardView::COLOUR_SELECTED_X);
  EXPECT_EQ(grid.colourButtons()[1]->x(), IllustratedCardView::COLOUR_X);
  for (int32_t gone : {29001, 17831, 12795, 13998})
    for (const auto& page : grid.pages())
      EXPECT_EQ(std::count(page.begin(), page.end(), gone), 0) << gone << " is not listed";
}

// A kind puts the colour back to all and shows the colour buttons it can match; the selected look moves with the
// choice in the row's tween.
TEST_F(HandbookScreen, TheFilterRowsFollowTheKind) {
  auto s = open();
  auto& grid = *s->grid();
  press(grid.colourButtons()[3]);  // blue
  EXPECT_EQ(grid.selectedColour(), 3);
  EXPECT_TRUE(grid.colourButtons()[3]->filter());
  EXPECT_FALSE(grid.colourButtons()[0]->filter());
  advance(600);
  EXPECT_EQ(grid.colourButtons()[3]->x(), IllustratedCardView::COLOUR_SELECTED_X);
  EXPECT_EQ(grid.colourButtons()[0]->x(), IllustratedCardView::COLOUR_X);
  press(grid.kindButtons()[2]);  // elite
  EXPECT_EQ(grid.selectedColour(), 0) << "the kind starts from every colour";
  EXPECT_EQ(game::IllustratedModel::getInstance().colorbtnstate(), 9);
  EXPECT_EQ(grid.pages(), (std::vector<std::vector<int32_t>>{{12792, 12794, 13997, 16305, 20603}}));
  EXPECT_EQ(coloursShown(grid), (std::vector<bool>{true, false, true, true, true, false}));
  EXPECT_NE(grid.kindButtons()[2]->y(), IllustratedCardView::KIND_SELECTED_Y) << "moves over half a second";
  advance(600);
  EXPECT_EQ(grid.kindButtons()[2]->y(), IllustratedCardView::KIND_SELECTED_Y);
  EXPECT_EQ(grid.kindButtons()[0]->y(), IllustratedCardView::KIND_Y);
  EXPECT_TRUE(grid.kindButtons()[2]->filter());
  EXPECT_FALSE(grid.kindButtons()[0]->filter());
  press(grid.kindButtons()[1]);  // hero
  EXPECT_EQ(coloursShown(grid), (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(grid.pages(), (std::vector<std::vector<int32_t>>{{10114, 1107}}));
  press(grid.kindButtons()[3]);  // beast
  EXPECT_EQ(coloursShown(grid), (std::vector<bool>{true, true, true, false, false, false}));
  press(grid.colourButtons()[2]);  // green beasts, kind kept
  EXPECT_EQ(grid.selectedKind(), 3);
  for (int32_t id : shown(grid))
    if (id) {
      EXPECT_EQ(row(id)->getInt32("Csv_Flags"), 3);
    }
}

// The page buttons stop at both ends; a filter goes back to page 0; an empty filter shows an empty grid.
TEST_F(HandbookScreen, ThePageButtonsStopAtBothEnds) {
  auto s = open();
  auto& grid = *s->grid();
  press(grid.prevButton());
  EXPECT_EQ(grid.page(), 0);
  press(grid.nextButton());
  press(grid.nextButton());
  EXPECT_EQ(grid.page(), 2);
  const auto last = shown(grid);
  EXPECT_EQ(std::count(last.begin(), last.end(), 0), 10) << "26 cards: two on the last page";
  press(grid.nextButton());
  EXPECT_EQ(grid.page(), 2);
  EXPECT_EQ(shown(grid), last);
  press(grid.prevButton());
  EXPECT_EQ(grid.page(), 1);
  press(grid.kindButtons()[1]);
  press(grid.colourButtons()[0]);
  EXPECT_EQ(grid.page(), 0);
  grid.selectKind(1);
  grid.selectColour(1);  // no white hero
  EXPECT_TRUE(grid.pages().empty());
  EXPECT_EQ(shown(grid), std::vector<int32_t>(12, 0));
  press(grid.nextButton());
  press(grid.prevButton());
  EXPECT_EQ(grid.page(), 0);
}

// A tap on a cell opens its card; the close button walks 2 -> 1 -> 0 -> the main screen, and the grid comes back on
// the filters and the page left. A new opening starts from every card again.
TEST_F(HandbookScreen, TheCloseButtonWalksBackThroughTheStates) {
  auto s = open();
  auto& grid = *s->grid();
  press(grid.kindButtons()[3]);
  press(grid.nextButton());
  const auto avatar = grid.avatars()[0];
  const int32_t id = avatar->_card->getInt32("Csv_Id");
  EXPECT_EQ(id, 30109);
  tapOn(*avatar);
  ASSERT_EQ(s->state(), IllustratedScreen::State1);
  EXPECT_EQ(s->cardPage()->card()->getInt32("Csv_Id"), id);
  EXPECT_FALSE(grid.parent()) << "one pane at a time";
  press(s->cardPage()->nextButton());
  ASSERT_EQ(s->state(), IllustratedScreen::State2);
  press(s->closeButton());
  EXPECT_EQ(s->state(), IllustratedScreen::State1);
  EXPECT_EQ(s->cardPage()->card()->getInt32("Csv_Id"), id);
  press(s->closeButton());
  EXPECT_EQ(s->state(), IllustratedScreen::State0);
  EXPECT_EQ(grid.page(), 1);
  EXPECT_EQ(grid.selectedKind(), 3);
  EXPECT_EQ(refs(IllustratedScreen::BOOK), 1);
  EXPECT_EQ(refs(game::IllustratedChainParts::FLOWER), 2) << "the card page's and the chain page's";
  press(s->closeButton());
  for (int i = 0; i < 200 && active() != "MAINUI_SCREEN"; ++i) advance(16);
  EXPECT_EQ(active(), "MAINUI_SCREEN");
  advance(600);
  EXPECT_EQ(refs(IllustratedScreen::BOOK), 0) << "leaving gives the large pictures back";
  EXPECT_EQ(refs(game::IllustratedChainParts::FLOWER), 0);
  auto again = open();
  ASSERT_TRUE(again && again != s);
  EXPECT_EQ(again->grid()->selectedKind(), 0);
  EXPECT_EQ(again->grid()->page(), 0);
  EXPECT_EQ(again->grid()->pages().size(), 3u);
}

// Hovering a cell frames it on pointer devices; the touch that ends with no hover opens the card.
TEST_F(HandbookScreen, AHoveredCellIsFramedAndATapOpensIt) {
  auto s = open();
  auto& grid = *s->grid();
  const auto c = centreOf(*grid.avatars()[2]);
  touch(0, platform::TouchPhase::Hover, c.x, c.y);
  EXPECT_STREQ(grid.frameLooks()[2], IllustratedCardView::FRAME_SELECTED);
  EXPECT_STREQ(grid.frameLooks()[0], IllustratedCardView::FRAME);
  const auto d = centreOf(*grid.avatars()[3]);
  touch(0, platform::TouchPhase::Hover, d.x, d.y);
  EXPECT_STREQ(grid.frameLooks()[2], IllustratedCardView::FRAME);
  EXPECT_STREQ(grid.frameLooks()[3], IllustratedCardView::FRAME_SELECTED);
  EXPECT_EQ(s->state(), IllustratedScreen::State0);
  tap(c.x, c.y);
  EXPECT_EQ(s->state(), IllustratedScreen::State1);
  EXPECT_EQ(s->card()->getInt32("Csv_Id"), grid.avatars()[2]->_card->getInt32("Csv_Id"));
}

// Opened with a card (the shop's way back) the screen shows its page at once; close shows the grid on page 0.
TEST_F(HandbookScreen, OpeningOnACardShowsItsPageFirst) {
  auto s = open(row(10114));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->state(), IllustratedScreen::State1);
  EXPECT_EQ(s->cardPage()->chain().size(), 14u) << "the chains were built before the page";
  press(s->closeButton());
  EXPECT_EQ(s->state(), IllustratedScreen::State0);
  EXPECT_EQ(s->grid()->page(), 0);
  EXPECT_EQ(s->grid()->selectedKind(), 0);
}

// Heads, arrows and the next button by chain: two, five (and a short last five), seven, twelve, fourteen, none.
TEST_F(HandbookScreen, TheCardPageDrawsItsChainByLength) {
  auto s = open();
  struct Case {
    int32_t id;
    size_t heads, arrows;
    bool next;
  };
  const Case cases[] = {{12792, 2, 1, false}, {16305, 5, 4, false}, {20603, 3, 4, false}, {13997, 6, 6, true},
                        {30109, 6, 6, true},  {10114, 6, 6, true},  {10116, 3, 6, true},  {12795, 0, 0, false},
                        {1101, 0, 0, false},  {10204, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    game::IllustratedCtrl::getInstance().openCard(row(c.id));
    const auto& page = *s->cardPage();
    EXPECT_EQ(page.heads().size(), c.heads);
    EXPECT_EQ(page.arrows().size(), c.arrows);
    EXPECT_EQ(page.nextButton()->visible(), c.next);
    size_t onStage = 0;
    for (const auto& h : page.heads()) onStage += h->parent() == &page;
    EXPECT_EQ(onStage, c.heads) << "the previous card's heads are gone";
  }
  game::IllustratedCtrl::getInstance().openCard(row(16301));
  const auto& heads = s->cardPage()->heads();
  ASSERT_EQ(heads.size(), 5u);
  EXPECT_EQ(heads[0]->_card->getInt32("Csv_Id"), 16301);
  EXPECT_EQ(heads[2]->x(), 730);
  EXPECT_EQ(heads[3]->x(), 530) << "the second row runs right to left";
}

// The second page: members from the seventh on, the arrows into each carrying the step tip of the member before.
TEST_F(HandbookScreen, TheChainPageShowsTheMembersAfterTheSixth) {
  auto s = open();
  struct Case {
    int32_t id;
    size_t heads;
    std::vector<int32_t> tips;
  };
  const Case cases[] = {{13997, 1, {13996}},
                        {30104, 6, {30109, 30110, 30111, 30112, 30113, 30114}},
                        {10101, 8, {10106, 10107, 10108, 10109, 10110, 10111, 10112, 10113}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    game::IllustratedCtrl::getInstance().openCard(row(c.id));
    press(s->cardPage()->nextButton());
    ASSERT_EQ(s->state(), IllustratedScreen::State2);
    const auto& page = *s->chainPage();
    EXPECT_EQ(page.heads().size(), c.heads);
    EXPECT_EQ(page.arrowTips(), c.tips);
    EXPECT_EQ(page.heads().front()->_card->getInt32("Csv_Id"), s->cardPage()->chain()[6]);
    press(page.prevButton());
    EXPECT_EQ(s->state(), IllustratedScreen::State1);
  }
  // A mirrored arrow stands left of its slot: the card page's third arrow of a long chain points back between the
  // second row's heads, ending at x 725.
  game::IllustratedCtrl::getInstance().openCard(row(10101));
  advance(16);
  const auto back = s->cardPage()->arrows()[2]->getBounds(nullptr);
  EXPECT_NEAR(back.x + back.width, 725, 0.5);
  EXPECT_LE(back.x + back.width, s->cardPage()->heads()[2]->x()) << "clear of the head it leaves";
  EXPECT_NEAR(back.y, 340, 0.5);
  EXPECT_LT(s->cardPage()->arrows()[2]->scaleX(), 0);
  // The arrows of the card page carry the step tip of the member they leave.
  game::IllustratedCtrl::getInstance().openCard(row(10101));
  const auto& arrow = s->cardPage()->arrows()[1];
  auto bag = game::TipsBag::of(arrow.get());
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->intOr(game::TipsManager::PROP_TYPE, 0), game::TipsManager::ILLUSTRATEDEVLOUTIONTIPS);
  EXPECT_EQ(bag->intOr(game::TipsManager::PROP_DATA, 0), 10102);
  // A tap on it opens that tip, built for that card.
  advance(16);
  tapOn(*arrow);
  auto& tips = game::TipsManager::getIns();
  ASSERT_TRUE(tips.isTipOpen());
  ASSERT_TRUE(tips.callout());
  auto content = std::dynamic_pointer_cast<game::IllustratedItemTips>(tips.callout()->content());
  ASSERT_TRUE(content);
  EXPECT_EQ(content->heading()->text(), game::lan(794)) << "card 10102 needs cards only";
}

// The step tip: items first (at most five), else the first card, else "unknown".
TEST_F(HandbookScreen, TheStepTipTellsWhatTheStepConsumes) {
  struct Case {
    int32_t id;
    int text;
    std::vector<int32_t> cells;
  };
  const Case cases[] = {{10101, 795, {20101}},
                        {10102, 794, {1801}},
                        {10103, 796, {}},
                        {10105, 795, {20101, 20102, 20103, 20104, 20201}},
                        {99999, 796, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    game::IllustratedItemTips tip;
    tip.setEvolveNeedTips(c.id);
    EXPECT_EQ(tip.heading()->text(), game::lan(c.text));
    std::vector<int32_t> ids;
    for (const auto& cell : tip.cells()) ids.push_back(cell->id());
    EXPECT_EQ(ids, c.cells);
    tip.dispose();
  }
  game::IllustratedItemTips cardTip;
  cardTip.setEvolveNeedTips(10102);
  ASSERT_EQ(cardTip.cells().size(), 1u);
  EXPECT_EQ(cardTip.cells()[0]->x(), 30);
  EXPECT_EQ(cardTip.cells()[0]->y(), 47);
  cardTip.dispose();
  EXPECT_TRUE(game::TipsManager::getIns().hasView(game::TipsManager::ILLUSTRATEDEVLOUTIONTIPS));
}

// Ways to obtain: codes 1 and 3 plain, others links; an unknown code is left out, a single piece is shown, a fourth
// piece is not. The shop link leads to the badge shop, whose close opens this card's page again.
TEST_F(HandbookScreen, AvenuesAreTextOrLinksAndTheShopLeadsBack) {
  auto s = open();
  struct Case {
    int32_t id;
    std::vector<std::string> names;
    std::vector<bool> links;
  };
  const Case cases[] = {{10114, {"商店购买", "卡牌进化"}, {true, false}},
                        {16305, {"遗忘之塔", "卡牌进化"}, {true, false}},
                        {20601, {"商店购买"}, {true}},
                        {10106, {"卡牌进化", "商店购买", "官方福利"}, {false, true, false}},
                        {13997, {"活动", "战场"}, {true, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    game::IllustratedCtrl::getInstance().openCard(row(c.id));
    const auto& page = *s->cardPage();
    std::vector<std::string> names;
    std::vector<bool> links;
    for (const auto& l : page.avenues())
      if (l->visible()) {
        names.push_back(l->text());
        links.push_back(l->underline() && l->touchable());
      }
    std::vector<std::string> expected;
    for (const auto& n : c.names) expected.push_back("【" + n + "】");
    EXPECT_EQ(names, expected);
    EXPECT_EQ(links, c.links);
  }
  game::IllustratedCtrl::getInstance().openCard(row(10114));
  s->cardPage()->touchAvenue(1);
  EXPECT_TRUE(shopTabs.empty()) << "card evolution leads nowhere";
  const auto link = s->cardPage()->avenues()[0];
  tapOn(*link);
  EXPECT_EQ(shopTabs, (std::vector<int32_t>{2}));
  EXPECT_EQ(shopReturn, "IllustratedCtrl");
  const auto* card = std::any_cast<game::CsvRowPtr>(&shopCard);
  ASSERT_TRUE(card && *card);
  EXPECT_EQ((*card)->getInt32("Csv_Id"), 10114);
  // The shop's close, as the shop will make it.
  leave();
  auto back = open(shopCard);
  ASSERT_TRUE(back && back != s);
  EXPECT_EQ(back->state(), IllustratedScreen::State1);
  EXPECT_EQ(back->cardPage()->card()->getInt32("Csv_Id"), 10114);
}

// The card's own figures: the physical base and the larger growth, on gauges of 10000 and 60000; the skills, the
// buff icons 40 apart and an empty description.
TEST_F(HandbookScreen, TheCardPageShowsTheRowsFiguresSkillsAndBuffs) {
  auto figures = std::make_shared<game::CsvRow>();
  for (auto [k, v] : {std::pair{"Csv_Level", 10},
                      {"Csv_GrowPhysicalAttack", 120},
                      {"Csv_GrowSpellAttack", 150},
                      {"Csv_PhysicalAttack", 800},
                      {"Csv_SpellAttack", 5000},
                      {"Csv_GrowPhysicalDefense", 300},
                      {"Csv_GrowSpellDefense", 200},
                      {"Csv_PhysicalDefense", 50},
                      {"Csv_MaxHP", 70000}})
    figures->set(k, int64_t(v));
  const auto f = game::CardRowFigures::of(*figures);
  EXPECT_EQ(f.attack, 815);
  EXPECT_EQ(f.defense, 80);
  EXPECT_EQ(f.hp, 70000);
  game::IllustratedEvolitionItemBar bar("攻击:");
  bar.setBar(static_cast<double>(f.attack), game::CardRowFigures::ATTACK_SCALE);
  EXPECT_DOUBLE_EQ(bar.gauge()->ratio(), 0.0815);
  bar.setBar(static_cast<double>(f.hp), game::CardRowFigures::HP_SCALE);
  EXPECT_DOUBLE_EQ(bar.gauge()->ratio(), 1) << "never past full";

  auto s = open();
  game::IllustratedCtrl::getInstance().openCard(row(10114));
  const auto& page = *s->cardPage();
  EXPECT_EQ(page.nameLabel()->text(), row(10114)->getString("Csv_Name"));
  EXPECT_EQ(page.descLabel()->text(), "     " + row(10114)->getString("Csv_Desc"));
  auto& skills = game::CsvManager::Instance().skillCsv();
  EXPECT_EQ(page.skillLabel()->text(),
            skills.getRecord(row(10114)->getInt32("Csv_GeneralSkill"))->getString("Csv_Name") + "  " +
                skills.getRecord(row(10114)->getInt32("Csv_ActiveSkill"))->getString("Csv_Name"));
  ASSERT_EQ(page.buffIcons().size(), 2u);
  EXPECT_EQ(page.buffIcons()[0]->iconName(), "buff_icon_1");
  EXPECT_EQ(page.buffIcons()[1]->iconName(), "buff_icon_6");
  EXPECT_EQ(page.buffIcons()[1]->x(), 40);
  EXPECT_TRUE(page.buffIcons()[1]->icon()->texture());
  game::IllustratedCtrl::getInstance().openCard(row(10107));
  EXPECT_EQ(page.descLabel()->text(), "") << "no five spaces for an empty description";
  EXPECT_EQ(page.buffIcons().size(), 2u) << "the previous icons are replaced";
}

// The record panel: a fresh icon shows "61"; a row without buff skills shows none; a figure above its scale fills
// its gauge; an entry that is no number is left out.
TEST_F(HandbookScreen, TheRecordPanelSumsUpARow) {
  game::CardMessageBuffIcon fresh;
  EXPECT_EQ(fresh.iconName(), "61");
  EXPECT_TRUE(fresh.icon()->texture());
  fresh.dispose();
  auto card = std::make_shared<game::CsvRow>();
  card->set("Csv_Name", std::string("试"));
  card->set("Csv_Level", int64_t(99));
  card->set("Csv_PhysicalAttack", int64_t(20000));
  card->set("Csv_MaxHP", int64_t(1000));
  card->set("Csv_BuffSkill", game::TextList{});
  game::CardMessageScreen panel;
  panel.setData(card);
  EXPECT_EQ(panel.nameLabel()->text(), "试");
  EXPECT_TRUE(panel.buffIcons().empty());
  EXPECT_DOUBLE_EQ(panel.attack()->gauge()->ratio(), 1);
  EXPECT_DOUBLE_EQ(panel.hp()->gauge()->ratio(), 1000.0 / 60000);
  card->set("Csv_BuffSkill", game::TextList{"2", "x", "999"});
  panel.setData(card);
  ASSERT_EQ(panel.buffIcons().size(), 2u) << "the entry that is no number is left out";
  EXPECT_EQ(panel.buffIcons()[0]->iconName(), "buff_icon_2");
  EXPECT_EQ(panel.buffIcons()[1]->iconName(), "61") << "a buff skill without a row keeps the default";
  panel.dispose();
  // Registered under its screen id, though nothing opens it.
  auto shown = game::ScreenManager::getInstance().gotoScene(game::ScreenManager::CARDMESSAGE_SCREEN);
  EXPECT_TRUE(std::dynamic_pointer_cast<game::CardMessageScreen>(shown));
}

}  // namespace
}  // namespace cardstest
