// The military rank screen: the honour text, gauge and promote button across the ranks, promotion and its
// effect, the list's selection, the salary button through its answers, and the top bar's salary query.
#include <gtest/gtest.h>

#include "arena/honor/HonorCtrl.h"
#include "arena/honor/HonorRankItem.h"
#include "arena/honor/HonorView.h"
#include "arena/rooms/RoomsFixture.h"
#include "platform/display/Texture.h"
#include "shell/ShellHooks.h"
#include "shell/resources/Assets.h"

namespace arenatest {
namespace {

using game::HonorView;

// Opens the rank screen for a given rank and honour and reads its labels and buttons through short
// helpers.
class Honor : public RoomsFixture {
 protected:
  void TearDown() override {
    if (view) view->dispose();
    view.reset();
    RoomsFixture::TearDown();
  }
  // The player's values are set before the view is made, as it draws them while being configured.
  // view is overwritten here, so a case that opens twice disposes the earlier one first.
  void open(int32_t rank, int32_t honour) {
    player().Player_Rank = rank;
    player().Player_Honour = honour;
    view = std::make_shared<HonorView>();
    stage().addChild(view);
    view->configUI();
    view->addEvent();
  }
  // Changes the player and then raises the update, which is what makes an open view redraw.
  void update(int32_t rank, int32_t honour) {
    player().Player_Rank = rank;
    player().Player_Honour = honour;
    playerUpdate();
  }
  std::string text() const { return view->honourText()->text(); }
  double ratio() const { return view->gauge()->ratio(); }
  bool promotable() const { return view->promoteButton()->isEnabled(); }
  std::string attr(size_t i) const { return view->attributeLabels()[i]->text(); }
  std::shared_ptr<HonorView> view;
};

TEST_F(Honor, TheHonourBarAndPromoteButtonFollowTheRankRequirement) {
  // In these rows rank 0 needs 100 honour and rank 5 needs 600. Rank 34 has no next rank, so its
  // gauge is full and promotion is closed whatever the honour.
  struct Case {
    int32_t rank, honour;
    std::string text;
    double ratio;
    bool promote;
  };
  const Case cases[] = {
      {0, 40, "40/100", 0.4, false},     // rank 0, below the requirement
      {5, 300, "300/600", 0.5, false},   // mid-way
      {5, 900, "900/600", 1.0, true},    // above: full gauge, the true honour
      {34, 0, "3400/3400", 1.0, false},  // top rank without honour: the previous requirement twice
      {34, 250, "250/0", 1.0, false},    // top rank with honour: honour over 0
  };
  for (const auto& c : cases) {
    // Puts rank and honour into one number for the failure message: rank 5 with 300 reads 50300.
    SCOPED_TRACE(c.rank * 10000 + c.honour);
    open(c.rank, c.honour);
    EXPECT_EQ(text(), c.text);
    EXPECT_DOUBLE_EQ(ratio(), c.ratio);
    EXPECT_EQ(promotable(), c.promote);
    EXPECT_EQ(view->salaryLabel()->text(), "每日工资：" + std::to_string(1000 + c.rank));
    EXPECT_EQ(view->rankList()->selectedIndex(), c.rank);
    // The table's first attribute is 10 * rank + 1, so rank 5 shows 51.
    EXPECT_EQ(attr(0), "物攻：" + std::to_string(10 * c.rank + 1));
    view->dispose();
  }
  // The last view is disposed but still held, so its labels can be read for rank 34.
  EXPECT_EQ(view->campLabel()->text(), "阵    营：联盟");
  EXPECT_EQ(view->rankLabel()->text(), "军    衔：A34");
}

TEST_F(Honor, PromotionSendsItsRequestsOrToastsAndASeveralRankRisePlaysTheEffectOnce) {
  // The four pictures must be registered before the rank rises, since the effect is built from
  // them.
  for (int i = 0; i < 4; ++i)
    game::Assets::addTexture("honourUpEff_0" + std::to_string(i), platform::Texture::fromColor(8, 8, 0xFFCC00));
  open(3, 100);
  view->onPromote();
  EXPECT_TRUE(toasted("升级军衔所需荣誉不足！"));
  // Rank 3 needs 400, so reaching the requirement exactly is enough.
  update(3, 400);
  EXPECT_TRUE(promotable());
  view->onPromote();
  flush();
  ASSERT_EQ(server.count(507), 1u);
  EXPECT_TRUE(peer::pumpUntil([&] { return server.count(501) >= 1; })) << "the room state follows the promotion";
  // Sending the promotion plays nothing; the effect waits until the player's rank has really
  // risen.
  EXPECT_FALSE(view->effect());

  update(6, 0);
  EXPECT_EQ(view->effectsPlayed(), 1) << "three ranks at once: one effect";
  ASSERT_TRUE(view->effect());
  EXPECT_DOUBLE_EQ(view->effect()->fps(), HonorView::EFFECT_FPS);
  EXPECT_EQ(view->rankList()->selectedIndex(), 6);
  update(6, 10);
  EXPECT_EQ(view->effectsPlayed(), 1) << "no new rank, no effect";
  advance(1000);
  EXPECT_FALSE(view->effect()) << "removed once played through";
}

TEST_F(Honor, ATappedRankShowsItsAttributesUntilTheNextUpdateMovesTheListBack) {
  open(4, 0);
  // Selecting a row only changes what is shown: row 20 gives 10 * 20 + 4 = 204, while the player
  // stays at rank 4.
  view->rankList()->setSelectedIndex(20);
  EXPECT_EQ(game::HonorCtrl::getInstance().indexs, 20);
  EXPECT_EQ(attr(3), "魔防：204");
  EXPECT_EQ(static_cast<int32_t>(player().Player_Rank), 4);
  view->rankList()->setSelectedIndex(-1);
  EXPECT_EQ(game::HonorCtrl::getInstance().indexs, -1);
  EXPECT_EQ(attr(3), "魔防：4") << "a cleared selection shows rank 0";
  // Any player update takes the list back to the real rank, where the first attribute is 10 * 4 +
  // 1 = 41.
  playerUpdate();
  EXPECT_EQ(view->rankList()->selectedIndex(), 4);
  EXPECT_EQ(attr(0), "物攻：41");
}

TEST_F(Honor, RankCellsColourReachedRanksAndGreyTheRest) {
  open(2, 0);
  // Made tall so that rows 2 and 3 are on show and have cells to inspect.
  view->rankList()->setSize(game::HonorRankItem::WIDTH, 2000);
  advance(16);
  auto cell = [&](int i) {
    return std::dynamic_pointer_cast<game::HonorRankItem>(view->rankList()->itemRendererAt(i));
  };
  ASSERT_TRUE(cell(2) && cell(3));
  EXPECT_EQ(cell(2)->nameLabel()->color(), game::HonorRankItem::REACHED);
  EXPECT_FALSE(cell(2)->icon()->filter());
  EXPECT_EQ(cell(3)->nameLabel()->color(), game::HonorRankItem::LOCKED);
  EXPECT_TRUE(cell(3)->icon()->filter());
  EXPECT_EQ(cell(3)->nameLabel()->text(), "A3");
  update(3, 0);
  EXPECT_EQ(cell(3)->nameLabel()->color(), game::HonorRankItem::REACHED) << "the cell redraws on the update";
}

TEST_F(Honor, TheSalaryButtonWaitsForTheAnswerAndARefusalGivesItBack) {
  auto& hooks = game::ShellHooks::instance();
  // Checked first, because calling an empty std::function would throw.
  ASSERT_TRUE(hooks.militarySalaryPending);
  EXPECT_FALSE(hooks.militarySalaryPending()) << "no arena data counts as taken";
  // The last argument is the gain flag: 0 means that the salary is still to be had, 1 that it is
  // taken.
  duel(3, 0, 0, 5, 0);
  EXPECT_TRUE(hooks.militarySalaryPending());
  open(1, 0);
  auto& btn = view->salaryButton();
  EXPECT_TRUE(btn->isEnabled());
  EXPECT_EQ(btn->label(), HonorView::SALARY_TEXT);

  view->onSalary();
  flush();
  EXPECT_EQ(server.count(505), 1u);
  EXPECT_FALSE(btn->isEnabled()) << "closed while the answer is out";
  EXPECT_EQ(btn->label(), HonorView::SALARY_TEXT) << "no success before the answer";
  dispatch(505, Body().i8(0).bytes());
  EXPECT_TRUE(btn->isEnabled());
  EXPECT_EQ(btn->label(), HonorView::SALARY_TEXT);
  EXPECT_TRUE(hooks.militarySalaryPending());

  view->onSalary();
  dispatch(505, Body().i8(1).bytes());
  EXPECT_FALSE(btn->isEnabled());
  EXPECT_EQ(btn->label(), HonorView::SALARY_TAKEN);
  EXPECT_TRUE(btn->filter());
  EXPECT_FALSE(hooks.militarySalaryPending());
  // Called directly, past the disabled button, so the handler's own check is what counts: it
  // toasts and sends nothing, and the number of 505 stays at 2.
  view->onSalary();
  EXPECT_TRUE(toasted("今天的工资已领取，请明天再来领！"));
  flush();
  EXPECT_EQ(server.count(505), 2u);

  // A new room state with the flag at 0 opens the button again on the view that is already open.
  duel(3, 0, 0, 5, 0);  // the next day's state
  EXPECT_TRUE(btn->isEnabled());
  EXPECT_EQ(btn->label(), HonorView::SALARY_TEXT);
  view->dispose();
  // The state arrives while no view is open, so the next one has to take it from the model.
  duel(3, 0, 0, 5, 1);
  open(1, 0);
  EXPECT_FALSE(view->salaryButton()->isEnabled());
  EXPECT_EQ(view->salaryButton()->label(), HonorView::SALARY_TAKEN);
}

TEST_F(Honor, AMissingRankRowShowsDashesAndZeros) {
  // The shorter table has no row for rank 31, so the view must fall back to its placeholders
  // instead of reading a row.
  loadTables({{"rankHonour", fullRankTable(29)}});
  open(31, 500);
  EXPECT_EQ(text(), "---");
  EXPECT_DOUBLE_EQ(ratio(), 0);
  EXPECT_FALSE(promotable());
  EXPECT_EQ(view->salaryLabel()->text(), "每日工资：0");
  EXPECT_EQ(attr(2), "魔攻：0");
}

}  // namespace
}  // namespace arenatest
