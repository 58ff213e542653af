// The detail popup and the tooltip on the dev pack and tables: level and energy by quality and level, base
// lines with the refine gain, the recast line, the buttons by place, lock and selected card, and the tooltip's
// decompose energy.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/CardsHooks.h"
#include "cards/FormationFixture.h"
#include "equipment/EquipInfoView.h"
#include "equipment/EquipmentModel.h"
#include "equipment/EquipmentTipsView.h"
#include "equipment/EquipmentWiring.h"
#include "session/records/EquipmentInfo.h"
#include "tables/utils/Utils.h"
#include "uikit/tips/TipsManager.h"

namespace equiptest {
namespace {

using game::EquipInfoView;
using game::EquipmentInfo;
using game::EquipmentTipsView;

// Runs on the card fixture with the equipment features installed on top, because the views need
// the model, the tips registry and the cards hooks as well as the tables.
class EquipInfoViews : public cardstest::FormationFixture {
 protected:
  void SetUp() override {
    FormationFixture::SetUp();
    game::EquipmentWiring::install();
  }
  void TearDown() override {
    // The model is a singleton that outlives the test. The card chosen by the button cases would
    // otherwise stay selected for whichever test runs next.
    game::ModenManager::getInstance().initEquipmentModel().defaultCard.reset();
    FormationFixture::TearDown();
  }
  // An item of the dev tables: 30301 blue weapon (max level 40), 30001 grey dagger, 30606 red boots.
  static std::shared_ptr<EquipmentInfo> item(int32_t id, int32_t level = 1, int32_t pos = 2) {
    // The record goes straight to the views and into none of the model's lists, so one fixed guid
    // serves all tests here. Place 2 is the box and 3 is worn.
    auto e = std::make_shared<EquipmentInfo>(id);
    e->guid = 77;
    e->level = level;
    e->pos = pos;
    return e;
  }
  // Compares whole texts, not parts of them: "法攻：9" does not match a line reading "法攻：90".
  static bool says(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

// Three items cover the three forms: level 3 of 40 shows numbers, level 40 of 40 shows the
// maximum, and the grey dagger shows dashes even at level 1.
TEST_F(EquipInfoViews, LevelAndEnergyByQualityAndLevel) {
  auto below = item(30301, 3);
  below->power = 12345;
  const int64_t total = EquipInfoView::energyTotal(*below);
  ASSERT_GT(total, 0);
  EXPECT_EQ(EquipInfoView::levelText(*below), "3/40");
  EXPECT_EQ(EquipInfoView::energyText(*below),
            game::Utils::getValueFormat(12345) + "/" + game::Utils::getValueFormat(static_cast<double>(total)));
  // Pins the short form used by the popup: 12345 is 1.2345 times 万 (ten thousand) and reads
  // "1.2万". The tooltip below prints the same energy in full as 12345.
  EXPECT_EQ(game::Utils::getValueFormat(12345), "1.2万");
  auto top = item(30301, 40);
  EXPECT_EQ(EquipInfoView::levelText(*top), "max");
  EXPECT_EQ(EquipInfoView::energyText(*top), "max");
  auto grey = item(30001, 1);
  EXPECT_EQ(EquipInfoView::levelText(*grey), "---");
  EXPECT_EQ(EquipInfoView::energyText(*grey), "---");

  // One tooltip takes all three items in turn, so each setEquipTips must also replace the lines of
  // the item before it.
  EquipmentTipsView tip;
  tip.setEquipTips(below);
  EXPECT_TRUE(says(tip.texts(), "等级：3/40"));
  EXPECT_TRUE(says(tip.texts(), "能量：12345/" + std::to_string(total)));
  tip.setEquipTips(top);
  EXPECT_TRUE(says(tip.texts(), "等级：满"));
  EXPECT_TRUE(says(tip.texts(), "能量：满"));
  tip.setEquipTips(grey);
  EXPECT_TRUE(says(tip.texts(), "等级：---"));
  tip.dispose();
}

TEST_F(EquipInfoViews, BaseLinesCarryTheRefineGainAndTheRecastLineTheRawValue) {
  auto plain = item(30201, 1);
  auto lines = EquipInfoView::baseLines(*plain);
  ASSERT_FALSE(lines.empty());
  // Same table id and level as the plain item, so a difference in the base lines can come only
  // from the refine level or the recast.
  auto refined = item(30201, 1);
  refined->rushLevel = 1;  // +10 % for green in the dev refine table
  // Recast type 3 is spell attack (法攻). The refine level is set too, yet the recast line must
  // still read 9: the gain applies to base values alone.
  refined->attrType = 3;
  refined->setRecastVal(9);
  auto gained = EquipInfoView::baseLines(*refined);
  // The gain changes values inside the lines and adds no line, hence equal counts but unequal
  // contents.
  ASSERT_EQ(gained.size(), lines.size());
  EXPECT_NE(gained, lines);

  EquipInfoView popup(refined, 2, false);
  EXPECT_EQ(popup.recastLines(), std::vector<std::string>{"法攻：9"});
  EXPECT_TRUE(says(popup.texts(), "法攻：9"));
  EquipInfoView none(plain, 2, false);
  EXPECT_TRUE(says(none.texts(), "无"));
  EXPECT_TRUE(says(none.texts(), "类型：武器"));

  EquipmentTipsView tip;
  tip.setEquipTips(refined);
  EXPECT_TRUE(says(tip.texts(), "法攻：9"));
  EXPECT_TRUE(says(tip.texts(), gained.front()));
  // Going back to the plain item must remove the recast line that the refined one left in the same
  // tooltip.
  tip.setEquipTips(plain);
  EXPECT_FALSE(says(tip.texts(), "法攻：9"));
  tip.dispose();
  popup.dispose();
  none.dispose();
}

TEST_F(EquipInfoViews, ButtonsFollowThePlaceTheLockAndTheSelectedCard) {
  // A null label means that the popup has no such button. The wear label follows the place (装备 in
  // the box, 卸下 when worn) and is absent when no card is chosen or the popup is built without
  // buttons.
  struct Case {
    const char* what;
    int32_t pos, lock;
    bool buttons, card;
    const char* lockLabel;
    bool decompose;
    const char* wearLabel;
  };
  const Case cases[] = {
      {"a locked box item", 2, 1, true, true, "解锁", false, "装备"},
      {"an unlocked worn item", 3, 0, true, true, "锁定", false, "卸下"},
      {"an unlocked box item, no card chosen", 2, 0, true, false, "锁定", true, nullptr},
      {"from the card detail", 3, 0, false, true, nullptr, false, nullptr},
  };
  fill({{11, 10204}});
  auto& model = game::ModenManager::getInstance().initEquipmentModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model.defaultCard = c.card ? card(11) : nullptr;
    auto e = item(30301, 2, c.pos);
    e->lock = c.lock;
    // A worn item names its card; 11 is the guid filled above. A box item carries 0.
    e->card_guid = c.pos == 3 ? 11 : 0;
    EquipInfoView popup(e, c.pos, c.buttons);
    // A missing button and a null expected label fall back to the same text, so presence and
    // wording are checked in one comparison.
    EXPECT_EQ(popup.lockButton() ? popup.lockButton()->label() : "", c.lockLabel ? c.lockLabel : "");
    EXPECT_EQ(popup.decomposeButton() != nullptr, c.decompose);
    EXPECT_EQ(popup.wearButton() ? popup.wearButton()->label() : "", c.wearLabel ? c.wearLabel : "");
    popup.dispose();
  }
}

TEST_F(EquipInfoViews, TheTooltipIsTipType12AndCountsTheDecomposeEnergy) {
  auto e = item(30606, 5);
  e->power = 40;
  e->rushLevel = 1;
  const int64_t base = e->pCsv->getInt("Csv_Power");
  // A refine level may add energy of its own, so this is a lower bound. The exact sum, table power
  // plus the 40 charged, is checked at refine level 0.
  EXPECT_GE(EquipmentTipsView::decomposePower(*e), base + 40);
  e->rushLevel = 0;
  EXPECT_EQ(EquipmentTipsView::decomposePower(*e), base + 40);

  ASSERT_TRUE(game::TipsManager::getIns().hasView(game::TipsManager::EQUIP_TIPS));
  auto& hooks = game::CardsHooks::instance();
  // The cards features reach the popup through this hook, which is checked before the call.
  ASSERT_TRUE(hooks.equipInfoView);
  auto popup = std::dynamic_pointer_cast<EquipInfoView>(hooks.equipInfoView(e));
  ASSERT_TRUE(popup);
  // A popup opened through the hook has no lock button, like the "from the card detail" case
  // above.
  EXPECT_FALSE(popup->lockButton());
  popup->dispose();

  EquipmentTipsView byId;
  // With an id and no record the tooltip makes its own item at level 1 with no charged energy, so
  // the decompose energy equals the table's power.
  byId.setData(EquipmentTipsView::Data{30606, nullptr});
  ASSERT_TRUE(byId.shown());
  EXPECT_EQ(byId.shown()->level, 1);
  EXPECT_TRUE(says(byId.texts(), "分解能量: " + std::to_string(base)));
  // Data that holds nothing leaves the item from the previous call on show.
  byId.setData(std::any());  // nothing
  EXPECT_TRUE(byId.shown());
  byId.dispose();
}

}  // namespace
}  // namespace equiptest
