// The skill-effect tuner: its switch, the lookups answering the tuned rows, writes with empty fields and the
// struck-effect switch, its dialogs, the sides of attacker and targets with the centre figure, buff mode.
#include <gtest/gtest.h>

#include "DevtoolsFixture.h"
#include "battle/figures/IActiveObject.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/play/SkillManager.h"
#include "devtools/testtool/TestFormation.h"
#include "devtools/testtool/TestSkillView.h"
#include "tables/info/BuffSkillInfo.h"
#include "tables/info/SkillInfo.h"
#include "uikit/alert/Alert.h"

namespace devtoolstest {
namespace {

using game::Alert;
using game::GameConfig;
using game::IActiveObject;
using game::SkillManager;
using game::TestSkillView;

// What the skill manager was asked to play.
struct Played {
  // The type, source, targets and side are filled in when the factory is called. The centre starts
  // as null and is written later through setCenterDes, so a null centre after an attack means that
  // the manager never set one.
  std::string type;
  IActiveObject* src = nullptr;
  std::vector<IActiveObject*> targets;
  IActiveObject* centre = nullptr;
  bool isLeft = true;
};

class RecordedSkill : public game::ISkillEffect {
 public:
  explicit RecordedSkill(Played* p) : p_(p) {}
  void setNeedFlipEffect(bool) override {}
  void setStructCallback(std::function<void()>) override {}
  void setMyEffectCallback(std::function<void()>) override {}
  void setCenterDes(IActiveObject* c) override { p_->centre = c; }
  void play() override {}
  void setNeedCallback(bool) override {}
  // The effect takes itself out of the manager's cache here. Nothing else in this class does that,
  // because play() is empty and no end of the effect is ever reported.
  void dispose() override { SkillManager::getInstance().popSkillCache(this); }

 private:
  Played* p_;
};

class Tuner : public DevtoolsFixture {
 protected:
  void SetUp() override {
    DevtoolsFixture::SetUp();
    view = std::make_shared<TestSkillView>();
    stage().addChild(view);
  }
  // The view is removed and disposed before the base fixture takes down the stage and services
  // beneath it. The check is needed because a test may already have dropped the view itself.
  void TearDown() override {
    if (view) view->removeFromParent(true);
    view.reset();
    DevtoolsFixture::TearDown();
  }
  void record() {
    // Call record() before the first attack of a test. The factory then adds one entry for each
    // effect the manager asks for, in order, so played[0] belongs to the first attack that got
    // through.
    SkillManager::getInstance().setSkillFactory([this](const std::string& type, SkillManager::SkillArgs a) {
      played.push_back({type, a.src, a.targets, nullptr, a.isLeft});
      return std::make_shared<RecordedSkill>(&played.back());
    });
    // Each RecordedSkill keeps a pointer to its entry in this vector. Reserving room for 16 stops
    // the vector from moving its entries as it grows; a seventeenth effect in one test would leave
    // the earlier pointers dangling.
    played.reserve(16);
  }
  // Typing the id alone changes nothing in the view's mode; the press on the test button looks the
  // id up and builds the fields and formations again. Pointers to figures or fields taken before
  // this call must be fetched anew.
  void tune(const std::string& id) {
    view->idField()->setText(id);
    press(view->testButton());
  }
  void attack() { press(view->attackButton()); }
  // An empty text means that no dialog is open, so comparing with one of the view's message
  // constants also proves that a dialog came up.
  static std::string dialog() { return Alert::isOpen() ? Alert::message()->text() : ""; }

  std::shared_ptr<TestSkillView> view;
  std::vector<Played> played;
};

TEST_F(Tuner, TheSwitchIsOnWhileItLivesAndLookupsAnswerTheTunedRowsThen) {
  EXPECT_TRUE(GameConfig::isTestSkill);
  EXPECT_EQ(view->idField()->text(), "1005");
  EXPECT_FALSE(view->skillList()->visible());
  auto label = view->idFieldBox()->getBounds(nullptr);
  // The caption belongs to the field's box, not to the input inside it, so the tap is placed 20 to
  // the right of and 15 below the box's corner.
  tap(label.x + 20, label.y + 15);  // on the caption
  ASSERT_TRUE(view->skillList()->visible());
  const auto& rows = *view->skillList()->dataProvider();
  ASSERT_GT(rows.length(), 20);
  // Choosing a row does two things at once: it writes the row's Csv_Id into the id field and
  // closes the list. The mode is only set by the press on the test button that follows.
  view->skillList()->setSelectedIndex(0);
  EXPECT_EQ(view->idField()->text(), rows.getItemAt(0).object<game::CsvRow>()->getString("Csv_Id"));
  EXPECT_FALSE(view->skillList()->visible());
  view->idField()->setText("1005");
  tune("1005");
  ASSERT_EQ(view->mode(), TestSkillView::Mode::Skill);
  for (const char* key : {"MyEffectOffsetX", "MiddleEffectTime", "MiddleEffectDelay", "StruckEffectDelay",
                          "RangeEfffectOffsetY", "AttPos", "DesPos", "structEffecIsShow"})
    EXPECT_TRUE(view->field(key)) << key;
  EXPECT_EQ(view->field("MyEffectOffsetX")->text(), "10");
  EXPECT_EQ(view->field("MiddleEffectTime")->text(), "400");
  ASSERT_TRUE(view->leftFormation() && view->rightFormation());
  EXPECT_EQ(view->rightFormation()->x(), 560);
  EXPECT_EQ(view->leftFormation()->getCardDic().size(), 9u);
  auto* fig = dynamic_cast<game::SceneCardObject*>(view->rightFormation()->getCardObjByPos(13));
  ASSERT_TRUE(fig);

  // One attacker on the left and one target on the right are the least an attack needs to go
  // through without a dialog.
  view->setField("AttPos", "4");
  view->setField("DesPos", "13");
  attack();
  const auto tuned = game::SkillInfo::getRecord(1005);
  // The lookup is asked for 101 on purpose: getting the row of 1005 shows that the id is
  // disregarded while the tuner is alive. The same question after its removal must give another
  // row.
  EXPECT_EQ(SkillManager::getInstance().getSkillInfoById(101), tuned) << "every id answers with the tuned row";
  // Leaving the stage with dispose ends the switch, not merely the release of the pointer. The row
  // in GameConfig::testSkillObj is not withdrawn along with it.
  view->removeFromParent(true);
  view.reset();
  EXPECT_FALSE(GameConfig::isTestSkill);
  EXPECT_NE(SkillManager::getInstance().getSkillInfoById(101), tuned);
  EXPECT_EQ(std::any_cast<game::CsvRowPtr>(GameConfig::testSkillObj), tuned) << "the published row stays";
}

TEST_F(Tuner, EmptyFieldsKeepTheRowsValuesAndTheStruckSwitchWorksBothWaysUntilItsNameIsLost) {
  tune("1005");
  // This is the table's own row, which the view writes into on every attack, so the changes can be
  // read from it directly and are still there when the id is tuned again.
  auto row = game::SkillInfo::getRecord(1005);
  // Three kinds of input are told apart. A number is written, an empty field keeps the row's value
  // and a text that is no number is written as 0. With 7 typed for x and nothing for y, the point
  // (10, -30) becomes (7, -30), while the emptied delay stays at 200.
  view->setField("MyEffectOffsetX", "7");
  view->setField("MyEffectOffsetY", "");
  view->setField("MiddleEffectTime", "abc");
  view->setField("StruckEffectDelay", "");
  // A 1 in this field empties the row's struck effect, and a 0 puts back the name that the view
  // saved when it was tuned. The 2 tried below is neither, so the row keeps what it had.
  view->setField("structEffecIsShow", "1");
  attack();
  EXPECT_EQ(dialog(), TestSkillView::NO_ATTACKER) << "the row is written before the dialog";
  EXPECT_EQ(row->getPoint("Skill_MyEffectOffset"), (game::IntPoint{7, -30}));
  EXPECT_EQ(row->getInt("Csv_MiddleEffectTime"), 0) << "no number is 0";
  EXPECT_EQ(row->getInt("StruckEffectDelay"), 200);
  EXPECT_EQ(row->getString("Csv_StruckEffect"), "");

  view->setField("structEffecIsShow", "0");
  attack();
  EXPECT_EQ(row->getString("Csv_StruckEffect"), "eff_struck_4");
  view->setField("structEffecIsShow", "2");
  attack();
  EXPECT_EQ(row->getString("Csv_StruckEffect"), "eff_struck_4") << "other texts leave it";

  // The attack empties the name in the row and the view is then built again from that row, so the
  // name it saves this time is the empty one. A later 0 therefore restores an empty text.
  view->setField("structEffecIsShow", "1");
  attack();
  tune("1005");
  EXPECT_FALSE(view->field("StruckEffectOffsetX")) << "no struck group without a struck effect";
  view->setField("structEffecIsShow", "0");
  attack();
  EXPECT_EQ(row->getString("Csv_StruckEffect"), "") << "the saved name is empty now";
}

TEST_F(Tuner, EmptyPositionsUnknownIdsAndEmptyPlacesGiveDialogsAndPlayNothing) {
  record();
  tune("1005");
  // With the attacker given, the check for an attacker is passed and the missing targets are
  // reported next.
  view->setField("AttPos", "4");
  attack();
  EXPECT_EQ(dialog(), TestSkillView::NO_TARGETS);
  // Both fields are filled now, so what remains to fail is the figure itself: no figure stands at
  // place 25.
  view->setField("AttPos", "25");
  view->setField("DesPos", "13");
  attack();
  EXPECT_EQ(dialog(), TestSkillView::NO_FIGURE);
  EXPECT_TRUE(played.empty());

  // An id found in no table clears what the previous tune had built. The formations and the attack
  // button are gone, so code that uses them must check the mode or the pointers first.
  tune("99999");
  EXPECT_EQ(dialog(), TestSkillView::UNKNOWN_ID);
  EXPECT_EQ(view->mode(), TestSkillView::Mode::None);
  EXPECT_FALSE(view->leftFormation());
  EXPECT_FALSE(view->attackButton());

  // Id 23 leads to the buff mode, which needs a target but no attacker, so an attack with empty
  // fields gives the buff's own message.
  tune("23");
  ASSERT_EQ(view->mode(), TestSkillView::Mode::Buff);
  attack();
  EXPECT_EQ(dialog(), TestSkillView::NO_BUFF_TARGET);
}

TEST_F(Tuner, SidesFollowThePositionsAndTheCentreIsTheRightsThirteen) {
  record();
  tune("1005");
  // The row's magic type is what the manager hands to the factory as the type. It is set here so
  // that the recorded text can be compared with a known one.
  game::SkillInfo::getRecord(1005)->set("Csv_MagicType", std::string("skill_type_cross"));
  auto* left4 = view->leftFormation()->getCardObjByPos(4);
  auto* right13 = view->rightFormation()->getCardObjByPos(13);
  auto* right9 = view->rightFormation()->getCardObjByPos(9);
  view->setField("AttPos", "13");
  // The list is split at its commas and keeps its order and length: 4 is found on the left, 9 on
  // the right, and 40 stays in the list as a null. Effects must therefore expect null among their
  // targets.
  view->setField("DesPos", "4,9,40");
  attack();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].type, "skill_type_cross");
  EXPECT_EQ(played[0].src, right13);
  EXPECT_FALSE(played[0].isLeft);
  ASSERT_EQ(played[0].targets.size(), 3u);
  EXPECT_EQ(played[0].targets[0], left4);
  EXPECT_EQ(played[0].targets[1], right9);
  EXPECT_EQ(played[0].targets[2], nullptr) << "a place without a figure gets no effect";
  EXPECT_EQ(played[0].centre, right13) << "also with the attacker on the right";

  // With the sides swapped, the source and the side flag follow the attacker, but the centre is
  // still the figure at 13. It depends neither on the attacker nor on the targets.
  view->setField("AttPos", "4");
  view->setField("DesPos", "13");
  attack();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1].src, left4);
  EXPECT_TRUE(played[1].isLeft);
  EXPECT_EQ(played[1].centre, right13);
}

TEST_F(Tuner, BuffModeWritesTheSharedPointsAndShowsAFreshEffectEachPress) {
  // The shared point is static and may hold values from earlier use. Clearing it first proves that
  // the 10 read below came from the row during tuning.
  game::BuffSkillInfo::Buff_MyEffectOffset = {};
  tune("23");
  ASSERT_EQ(view->mode(), TestSkillView::Mode::Buff);
  auto row = view->record();
  EXPECT_EQ(row->getInt32("Csv_BuffId"), 23);
  EXPECT_EQ(view->field("buffOffsetX")->text(), "10") << "the row's offsets are read into the shared points";
  EXPECT_EQ(view->field("buffEndOffsetY")->text(), "-10");
  EXPECT_EQ(view->field("buffOffdelay")->text(), "12");
  // Only some fields are filled, to show that each is handled alone. The start offset becomes (5,
  // -30), because 5 is typed and the empty y keeps -30, and the end offset keeps its row value of
  // (5, -10). The emptied delay stays at 12, while the end delay becomes 30.
  view->setField("DesPos", "13");
  view->setField("buffOffsetX", "5");
  view->setField("buffOffsetY", "");
  view->setField("buffOffdelay", "");
  view->setField("buffOffEnddelay", "30");
  attack();
  EXPECT_EQ(game::BuffSkillInfo::Buff_MyEffectOffset, (game::IntPoint{5, -30}));
  EXPECT_EQ(game::BuffSkillInfo::Buff_MyEndEffectOffset, (game::IntPoint{5, -10}));
  EXPECT_EQ(row->getInt("Csv_MyEffectInterval"), 12);
  EXPECT_EQ(row->getInt("Csv_MyEndEffectInterval"), 30);
  EXPECT_EQ(std::any_cast<game::CsvRowPtr>(GameConfig::testBuffSkillObj), row);
  ASSERT_EQ(SkillManager::getInstance().buffEffects(13).size(), 1u);
  auto firstEffect = SkillManager::getInstance().buffEffects(13)[0];
  // The second press has to replace the effect at this place and not add to it, so the count stays
  // at one while the object is a different one.
  attack();
  ASSERT_EQ(SkillManager::getInstance().buffEffects(13).size(), 1u);
  EXPECT_NE(SkillManager::getInstance().buffEffects(13)[0], firstEffect) << "a fresh effect";
  tune("23");
  EXPECT_TRUE(SkillManager::getInstance().buffEffects(13).empty()) << "a rebuild takes them off with the figures";
}

}  // namespace
}  // namespace devtoolstest
