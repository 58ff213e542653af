/*
 * Checks what the card, goods and buff tip views show for given data, and which tip types the tips
 * service can build. Most tests make a view, hand it data through setData (an id, a table row or a
 * live card) and read its labels, frames and icons back. Expected values lean on the dev tables
 * that the fixture loads before each test, so a change to those tables can fail a test with the
 * views untouched. Only the last test goes through TipsManager and a real touch.
 */
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "tables/csv/CsvManager.h"
#include "tables/managers/BuffMananger.h"
#include "uikit/tips/BuffTips.h"
#include "uikit/tips/CardTipsView.h"
#include "uikit/tips/GoodsTipsView.h"
#include "uikit/tips/TipsManager.h"

namespace {

using game::CardTipsView;

class TipViewsTest : public uikittest::UiKitFixture {
 protected:
  // Flattens a card view into strings, so that one EXPECT_EQ compares two views and a mismatch
  // prints both lists. Seven head fields come first, then title, name and description of the five
  // skill rows.
  static std::vector<std::string> contents(CardTipsView& v) {
    std::vector<std::string> out = {v.nameLabel()->text(),  v.careerLabel()->text(), v.levelFrame()->num(),
                                    v.leaderFrame()->num(), v.hpFrame()->num(),      v.attackFrame()->num(),
                                    v.obtainLabel()->text()};
    for (size_t i = 0; i < 5; ++i) {
      out.push_back(v.skillRow(i)->title()->text());
      out.push_back(v.skillRow(i)->name()->text());
      out.push_back(v.skillRow(i)->description()->text());
    }
    return out;
  }
};

TEST_F(TipViewsTest, ACardIdAndItsRowShowTheSameCardAtItsCap) {
  CardTipsView byId, byRow;
  byId.setData(1101);
  byRow.setData(game::Card::getRecord(1101));
  EXPECT_EQ(contents(byId), contents(byRow));
  auto row = game::Card::getRecord(1101);
  // A card shown from its table row has no level of its own, so it stands at its cap, level 30 of
  // 30, with the HP taken from the maximum column.
  EXPECT_EQ(byId.levelFrame()->num(), "30/30");
  EXPECT_EQ(byId.hpFrame()->num(), row->getString("Csv_MaxHP"));
  // Physical attack at the cap: (30 - 1) x 480 / 100 + 104 = 243.2, cut to 243.
  EXPECT_EQ(byId.attackFrame()->num(), "243");
  // A skill the card lacks keeps its row and shows this placeholder, so the layout has five rows
  // either way.
  EXPECT_EQ(byId.skillRow(3)->name()->text(), "无");
  EXPECT_EQ(byId.skillRow(4)->description()->text(), "无");
  EXPECT_EQ(byId.skillRow(0)->title()->text(), "普通技能");
  EXPECT_EQ(byId.careerLabel()->text().front(), '(');
  EXPECT_EQ(byId.stars()->numChildren(), 1);
  EXPECT_NE(byId.obtainLabel()->text().find(row->getString("Csv_ObtainAvenue")), std::string::npos);
  EXPECT_EQ(byId.skillRow(1)->y() - byId.skillRow(0)->y(), CardTipsView::SKILL_PITCH)
      << "rows keep their pitch however long a description is";
}

TEST_F(TipViewsTest, ASpellCardShowsTheMagicIconAndItsSpellAttack) {
  // Find a card whose active skill is a spell.
  auto& cards = game::CsvManager::Instance().cardCsv();
  // 0 stands for "none found"; the assertion after the loop ends the test there.
  int32_t spellCard = 0;
  for (int32_t id : {1101, 1201, 1301, 1401, 1501, 1601}) {
    auto row = cards.getRecord(id);
    auto skill = game::CsvManager::Instance().skillCsv().getRecord(row->getInt32("Csv_ActiveSkill"));
    // A card whose skill row is missing is passed over; a nonzero attribute is what makes the
    // skill a spell here.
    if (skill && skill->getInt32("Csv_Attribute") != 0) {
      spellCard = id;
      break;
    }
  }
  ASSERT_NE(spellCard, 0) << "the dev tables hold a spell card";
  CardTipsView v;
  v.setData(spellCard);
  auto row = cards.getRecord(spellCard);
  EXPECT_EQ(v.attackFrame()->icon->texture(), game::Assets::getTexture("card.MagicIcon"));
  // The same growth formula as for physical attack, fed from the spell columns. The fraction is
  // cut, not rounded.
  const double want = std::trunc((row->getNumber("Csv_Level") - 1) * row->getNumber("Csv_GrowSpellAttack") / 100 +
                                 row->getNumber("Csv_SpellAttack"));
  EXPECT_EQ(v.attackFrame()->num(), game::csv::numberToText(want));
}

TEST_F(TipViewsTest, AnOwnedCardShowsItsOwnFiguresAndSkills) {
  auto card = std::make_shared<game::Card>();
  card->Card_Id = 1104;
  card->pCsv = game::Card::getRecord(1104);
  card->Card_Level = 12;
  // These figures are set by hand so that they can't be mistaken for values worked out from the
  // table row.
  card->setCard_Server_Hp(4321);
  card->setCard_Attack(765);
  card->Card_CaptainSkill = 2;
  card->Card_BuffSkill = 999999;  // no such buff skill
  CardTipsView v;
  v.setData(card);
  EXPECT_EQ(v.levelFrame()->num(), "12/60");
  EXPECT_EQ(v.hpFrame()->num(), "4321");
  EXPECT_EQ(v.attackFrame()->num(), "765");
  EXPECT_EQ(v.skillRow(3)->name()->text(), "无");
  auto captain = game::BuffMananger::getInstance().getBuffInfoById(2);
  ASSERT_TRUE(captain);
  EXPECT_EQ(v.skillRow(4)->name()->text(), captain->getString("Csv_Name"));
  ASSERT_TRUE(v.portrait()->frame()) << "the big portrait is drawn";
  EXPECT_FALSE(v.portrait()->hasEventListener(platform::TouchEvent::TOUCH)) << "and opens no tip of its own";
}

TEST_F(TipViewsTest, ItemTipNameLevelAndObtainSection) {
  // Level 5 is below the book's limit of 10, which turns the level line red.
  game::PlayerCtrl::getInstance().playerData.Player_Level = 5;
  game::GoodsTipsView skillBook;
  skillBook.setData(20201);  // level limit 10
  EXPECT_EQ(skillBook.nameLabel()->htmlText(), "<font color='#7aee8a'>绿色技能书</font>");
  EXPECT_EQ(skillBook.typeLabel()->text(), "类型：技能材料");
  EXPECT_NE(skillBook.levelLabel()->htmlText().find("#ff0000"), std::string::npos);
  // text() gives the label without its font markup, htmlText() with it; the colour can be checked
  // only in the latter.
  EXPECT_EQ(skillBook.levelLabel()->text(), "使用等级: 10");
  EXPECT_TRUE(skillBook.showsObtain());
  EXPECT_EQ(skillBook.obtainLabel()->text(), "神秘商店");
  EXPECT_GT(skillBook.obtainHeading()->y(), skillBook.descLabel()->y() + skillBook.descLabel()->height());
  EXPECT_EQ(skillBook.icon()->texture(), game::Assets::getTexture("icon_skillbook_1"));
  EXPECT_EQ(skillBook.icon()->scaleX(), 0.5);

  // Exactly the limit, so this pins that reaching the level is enough and exceeding it isn't
  // needed.
  game::PlayerCtrl::getInstance().playerData.Player_Level = 10;
  game::GoodsTipsView later;
  later.setData(20201);
  EXPECT_NE(later.levelLabel()->htmlText().find("#13e71d"), std::string::npos) << "green once the level is reached";

  auto row = game::CsvManager::Instance().itemCsv().getRecord(20201);
  // The edit lands in the row the table hands out, so the next view built from that id reads "0"
  // and hides its obtain section.
  row->set("Csv_Obtain", std::string("0"));
  game::GoodsTipsView none;
  none.setData(20201);
  EXPECT_FALSE(none.showsObtain());

  // An id with no row must leave the view empty, not fail.
  game::GoodsTipsView unknown;
  unknown.setData(424242);
  EXPECT_EQ(unknown.nameLabel()->text(), "");
}

TEST_F(TipViewsTest, BuffTipWithAndWithoutARow) {
  // A null row is accepted: the labels stay empty and no icon is made.
  game::BuffTips empty;
  empty.setData(nullptr);
  EXPECT_EQ(empty.nameLabel()->text(), "");
  EXPECT_FALSE(empty.icon());
  auto buff = game::BuffMananger::getInstance().getBuffInfoById(1);
  ASSERT_TRUE(buff);
  game::BuffTips tip;
  tip.setData(buff);
  EXPECT_EQ(tip.nameLabel()->text(), "坚韧");
  EXPECT_EQ(tip.icon()->texture(), game::Assets::getTexture("buff_icon_1"));
  EXPECT_EQ(tip.icon()->x(), 10);
  EXPECT_EQ(tip.nameLabel()->x(), 65);
  EXPECT_EQ(tip.descLabel()->y() - tip.nameLabel()->y(), 25);
}

TEST_F(TipViewsTest, TheServiceBuildsTheViewOfEachTypeAndNothingForOthers) {
  auto& tips = game::TipsManager::getIns();
  EXPECT_TRUE(tips.hasView(game::TipsManager::GOODS_TIPS));
  EXPECT_TRUE(tips.hasView(game::TipsManager::CARD_TIPS));
  EXPECT_TRUE(tips.hasView(game::TipsManager::BUFF_TIPS));
  EXPECT_FALSE(tips.hasView(game::TipsManager::EQUIP_TIPS)) << "registered by equipment when it lands";
  auto icon = std::make_shared<platform::Quad>(60, 60);
  icon->setPosition(300, 300);
  stage().addChild(icon);
  auto bag = game::TipsBag::ensure(icon.get());
  // The type is set before any builder for it exists. It is looked up when the tip opens, so the
  // later registerView takes effect without another setUpTips.
  bag->set(game::TipsManager::PROP_TYPE, game::TipsManager::EQUIP_TIPS);
  tips.setUpTips(icon, "top");
  tap(330, 330);
  EXPECT_FALSE(tips.isTipOpen());
  int built = 0;
  // The counter shows that one opening calls the builder once.
  tips.registerView(game::TipsManager::EQUIP_TIPS, [&](const std::any&) -> platform::DisplayObjectPtr {
    ++built;
    return std::make_shared<platform::Quad>(100, 40);
  });
  advance(50);
  tap(330, 330);
  EXPECT_TRUE(tips.isTipOpen());
  EXPECT_EQ(built, 1);
}

}  // namespace
