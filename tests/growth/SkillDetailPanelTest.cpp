// The re-roll panel: free then paid captain re-rolls in both currencies under the spend rule, the order of the
// buff re-roll's checks, learning with its delayed redraw, and offers dropped with the panel.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/GrowthHooks.h"
#include "growth/SkillSysCardItem.h"
#include "growth/SkillSysDetailPanel.h"
#include "growth/SkillSystemCtrl.h"
#include "growth/SkillSystemScreen.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "tables/utils/Utils.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/tips/TipsManager.h"

namespace growthtest {
namespace {

using game::SkillSysDetailPanel;

class SkillDetail : public GrowthFixture {
 protected:
  void SetUp() override {
    GrowthFixture::SetUp();
    game::GrowthHooks::instance().kept = 0;
    game::GameConfig::ISNEEDCHANGE = false;
    auto& sys = game::SystemCtrl::getInstance();
    sys.setPromptOne(false);
    sys.setPromptTwo(false);
    sys.setPromptThree(false);
    cards().lastCaptainSkillId = cards().lastBuffSkillId = 0;
    fill({{1, 1104}, {2, 1705}});  // two learnable buffs, one
    record("ShortcutBuyCtrl");
    record("CardListCtrl");
  }
  void TearDown() override {
    game::GameConfig::ISNEEDCHANGE = false;
    GrowthFixture::TearDown();
  }
  std::shared_ptr<SkillSysDetailPanel> openOn(double guid) {
    cards().card = guid ? card(guid) : nullptr;
    game::CtrlRegistry::open("SkillSystemCtrl");
    waitFor(game::ScreenManager::CARDSKILL_SCREEN);
    auto s = screen<game::SkillSystemScreen>();
    EXPECT_TRUE(s && s->detailPanel());
    return s ? s->detailPanel() : nullptr;
  }
  static std::string html(const std::shared_ptr<game::MyLabel>& l) {
    return l->htmlText().empty() ? l->text() : l->htmlText();
  }
  static void freeUsed(int32_t n) { player().Player_FreeStudyCount = n; }
  // The lowest and highest opacity of a part over a second and a half of frames.
  std::pair<double, double> pulse(const platform::DisplayObjectPtr& part) {
    double low = 1, high = 0;
    for (int i = 0; i < 30; ++i) {
      advance(50);
      low = std::min(low, part->alpha());
      high = std::max(high, part->alpha());
    }
    return {low, high};
  }
};

// Free while the allowance lasts (no dialog); then diamonds behind the spend rule, or gold behind its dialog.
TEST_F(SkillDetail, CaptainReRollsAreFreeThenPaidInEitherCurrency) {
  player().Player_Money = 5;
  freeUsed(2);
  auto p = openOn(1);
  ASSERT_TRUE(p);
  EXPECT_NE(html(p->priceLabel()).find(game::lan(1384, 1)), std::string::npos) << html(p->priceLabel());
  p->onCaptainReroll();
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_FALSE(sent(212).empty());

  freeUsed(3);
  p->refresh();
  EXPECT_NE(html(p->priceLabel()).find("5/20"), std::string::npos);
  EXPECT_NE(html(p->priceLabel()).find("#ff0000"), std::string::npos) << "short of the price";
  p->onCaptainReroll();
  EXPECT_NE(dialog().find("您是否要消耗 20钻石来刷新技能"), std::string::npos) << "the stored price reads as before";
  EXPECT_NE(game::lan(1392, 35).find(" 35钻石"), std::string::npos) << "the dialog names the price it takes";
  pressCancel();
  EXPECT_TRUE(nothingSent(212));
  p->onCaptainReroll();
  pressOk();
  EXPECT_FALSE(sent(212).empty());

  game::SystemCtrl::getInstance().setPromptOne(true);  // no confirmation up to 100 diamonds
  p->onCaptainReroll();
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_FALSE(sent(212).empty());
}

TEST_F(SkillDetail, GoldPricedReRollsNameThePriceInTenThousands) {
  game::GameConfig::ISNEEDCHANGE = true;
  freeUsed(3);
  player().Player_Gold = 250000;
  auto p = openOn(1);
  ASSERT_TRUE(p);
  EXPECT_NE(html(p->priceLabel()).find("25万/20万"), std::string::npos) << html(p->priceLabel());
  p->onCaptainReroll();
  EXPECT_NE(dialog().find("20万金币"), std::string::npos) << dialog();
  pressOk();
  EXPECT_FALSE(sent(212).empty());
}

// Confirmation first; then fewer than two buffs stops silently; then stones; then gold.
TEST_F(SkillDetail, TheBuffReRollChecksInOrder) {
  auto p = openOn(2);
  ASSERT_TRUE(p);
  p->onBuffReroll();
  EXPECT_EQ(dialog(), "是否消耗1个魔石和3000金币刷新buff技能？") << "the price the re-roll takes";
  EXPECT_EQ(game::lan(276, game::Utils::getValueFormat(50000)), "是否消耗1个魔石和5万金币刷新buff技能？");
  pressOk();
  EXPECT_FALSE(game::Alert::isOpen()) << "one learnable buff: nothing more";
  EXPECT_TRUE(nothingSent(212));

  cards().card = card(1);
  p->seleCardChange();
  bag({{10026, 0}});
  p->onBuffReroll();
  pressOk();
  EXPECT_EQ(dialog(), game::lan(277));
  pressOk();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "ShortcutBuyCtrl");
  EXPECT_EQ(std::any_cast<int>(openedWith.back()), 7);

  bag({{10026, 2}});
  player().Player_Gold = 10;
  p->onBuffReroll();
  pressOk();
  EXPECT_EQ(dialog(), game::lan(148));
  game::Alert::close();
  EXPECT_TRUE(nothingSent(212));
  player().Player_Gold = 100000;
  p->onBuffReroll();
  pressOk();
  EXPECT_EQ(sent(212), Body().i32(1).i32(1).i32(0).bytes());
}

// Learning shows the offer as the current skill at once, redraws 300 ms later, and the offer is gone after.
TEST_F(SkillDetail, LearningRedrawsAfterTheDelayAndOffersGoWithThePanel) {
  auto p = openOn(1);
  ASSERT_TRUE(p);
  game::SkillSystemCtrl::getInstance().refreshSkill();
  dispatch(213, Body().i32(0).i32(1).i32(0).i32(2).bytes());
  ASSERT_TRUE(p->captainLearn()->isEnabled());
  p->onLearnCaptain();
  EXPECT_EQ(sent(214), Body().i32(0).i32(1).i32(0).bytes());
  EXPECT_NE(html(p->captainNow()).find("狂暴"), std::string::npos);
  EXPECT_NE(html(p->captainOffer()).find("狂暴"), std::string::npos) << "until the redraw";
  advance(299);
  EXPECT_NE(html(p->captainOffer()).find("狂暴"), std::string::npos);
  advance(2);
  EXPECT_EQ(html(p->captainOffer()), "");
  EXPECT_FALSE(p->captainLearn()->isEnabled());

  dispatch(213, Body().i32(1).i32(1).i32(0).i32(1).bytes());
  EXPECT_FALSE(p->buffLearn()->isEnabled()) << "no re-roll asked: the model only";
  game::SkillSystemCtrl::getInstance().refreshBuff();
  dispatch(213, Body().i32(1).i32(1).i32(0).i32(1).bytes());
  EXPECT_TRUE(p->buffLearn()->isEnabled());
  p->onLearnBuff();
  game::SkillSystemCtrl::getInstance().refreshSkill();
  dispatch(213, Body().i32(0).i32(1).i32(0).i32(3).bytes());
  auto s = screen<game::SkillSystemScreen>();
  s->tabBar()->setSelectedIndex(1);
  EXPECT_EQ(cards().lastCaptainSkillId, 0) << "dropped with the panel";
  advance(400);  // the cancelled learn timer does not run on the gone panel
  s->tabBar()->setSelectedIndex(0);
  EXPECT_FALSE(s->detailPanel()->captainLearn()->isEnabled());
}

// Without a card the cell, names and buttons hide and the labels still count; choosing goes to the list.
TEST_F(SkillDetail, TheNoCardStateAndChoosingACard) {
  bag({{10026, 0}});
  auto p = openOn(0);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->chooseButton()->visible());
  EXPECT_FALSE(p->cardItem()->visible());
  EXPECT_FALSE(p->captainReroll()->visible());
  EXPECT_NE(html(p->stoneLabel()).find("0/1"), std::string::npos);
  p->onCaptainReroll();
  EXPECT_TRUE(nothingSent(212));
  game::GrowthHooks::instance().kept = 1;
  p->chooseCard();
  EXPECT_EQ(game::GrowthHooks::instance().kept, 0);
  EXPECT_EQ(opened.back(), "CardListCtrl");
  EXPECT_EQ(std::any_cast<std::string>(openedWith.back()), "skill");
}

// What a touch shows: the card under the skill names, each learnable buff's own tip, the captain section's help
// to its right; the choose label and both expand controls pulse down to 0.1 and back; the background comes from
// the large-picture cache and goes back to it with the panel.
TEST_F(SkillDetail, TheTipsThePulsesAndTheBackground) {
  using game::TipsBag;
  using game::TipsManager;
  auto& tips = TipsManager::getIns();
  auto typeOf = [](const platform::DisplayObject* o) {
    auto bag = TipsBag::of(o);
    return bag ? bag->intOr(TipsManager::PROP_TYPE, -1) : -1;
  };
  auto p = openOn(1);
  ASSERT_TRUE(p);
  const auto row = card(1)->pCsv;
  for (const auto& name : p->names()) {
    EXPECT_EQ(typeOf(name.get()), TipsManager::CARD_TIPS);
    const auto* data = TipsBag::of(name.get())->get(TipsManager::PROP_DATA);
    ASSERT_TRUE(data && std::any_cast<game::CsvRowPtr>(data));
    EXPECT_EQ(std::any_cast<game::CsvRowPtr>(*data)->getInt32("Csv_Id"), row->getInt32("Csv_Id"));
    EXPECT_EQ(tips.directionOf(name.get()), "top");
  }
  ASSERT_EQ(p->buffIcons().size(), 2u);
  for (const auto& icon : p->buffIcons()) {
    ASSERT_TRUE(icon->row());
    EXPECT_EQ(typeOf(icon.get()), TipsManager::BUFF_TIPS);
    EXPECT_EQ(std::any_cast<game::CsvRowPtr>(*TipsBag::of(icon.get())->get(TipsManager::PROP_DATA)), icon->row());
    EXPECT_EQ(tips.directionOf(icon.get()), "top");
  }
  ASSERT_TRUE(p->captainHelp());
  EXPECT_EQ(typeOf(p->captainHelp().get()), TipsManager::TEXT_TIPS);
  const auto help = std::any_cast<game::TextTipData>(*TipsBag::of(p->captainHelp().get())->get(TipsManager::PROP_DATA));
  EXPECT_NE(help.text.find("【队长技能】相同"), std::string::npos) << help.text;
  EXPECT_NE(help.text.find("<br><br>（若5张上阵卡牌"), std::string::npos) << help.text;
  EXPECT_EQ(help.w, 450);
  EXPECT_EQ(tips.directionOf(p->captainHelp().get()), "right");

  EXPECT_FALSE(p->chooseLabel()->visible()) << "a chosen card covers the label";
  for (const auto& b : {p->captainExpand(), p->buffExpand()}) {
    const auto [low, high] = pulse(b);
    EXPECT_NEAR(low, 0.1, 0.05);
    EXPECT_NEAR(high, 1.0, 0.05);
  }
  EXPECT_TRUE(p->background()->texture()) << "the large picture arrived";
  const auto* node = game::CacheMgr::getInstance().node(SkillSysDetailPanel::BACKGROUND);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->_ref(), 1);

  cards().card = nullptr;
  p->seleCardChange();
  ASSERT_TRUE(p->chooseLabel());
  EXPECT_TRUE(p->chooseLabel()->visible());
  const auto [low, high] = pulse(p->chooseLabel());
  EXPECT_NEAR(low, 0.1, 0.05);
  EXPECT_NEAR(high, 1.0, 0.05);
  p->dispose();
  EXPECT_EQ(node->_ref(), 0) << "the panel gave its reference back";
}

}  // namespace
}  // namespace growthtest
