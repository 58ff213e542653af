// The halo and skill parts of the goddess screen: the halo walk, colours and header texts, the editor's drags by
// scripted touches with the 833 body, the popup's default layout, the skill choice's list, its 838 and its mark.
#include <gtest/gtest.h>

#include "GoddessScreenFixture.h"
#include "goddess/BuffInfoView.h"
#include "goddess/ChooseSkillItem.h"
#include "goddess/ChooseSkillView.h"
#include "goddess/GoddLayout.h"
#include "goddess/GoddessHalo.h"
#include "goddess/SingleBuff.h"
#include "goddess/SingleSkill.h"
#include "platform/controls/DragDropManager.h"
#include "tables/text/KeyWord.h"

namespace goddesstest {
namespace {

using game::SingleBuffSkillIcon;

class HaloSkill : public GoddessScreenFixture {
 protected:
  // One goddess (90011, halo pairs 1|1|30|5|60|9) on the screen, with a halo of buffs 1 and 2 in slots 1 and 2.
  std::shared_ptr<game::GoldnessSysScreen> withHalo(int32_t level = 5) {
    gods({{701, 90011, level, 3}});
    dispatch(834, halo(haloBody_, 701, 1, {1, 2}).bytes());
    return open();
  }
  std::shared_ptr<game::GoddLayout> editor(const game::GoldnessSysScreen& s) {
    model().dispatchEventWith(game::GoddessModel::UNLOAD_SCREEN, false, 1);
    return std::dynamic_pointer_cast<game::GoddLayout>(s.subView());
  }
  // A drag from one slot to another by touches: began on the source, moved and ended over the target.
  void drag(const SingleBuffSkillIcon& from, const SingleBuffSkillIcon& to) {
    const auto a = from.localToGlobal({40, 40}), b = to.localToGlobal({40, 40});
    touch(1, platform::TouchPhase::Began, a.x, a.y);
    touch(1, platform::TouchPhase::Moved, (a.x + b.x) / 2, (a.y + b.y) / 2);
    touch(1, platform::TouchPhase::Moved, b.x, b.y);
    touch(1, platform::TouchPhase::Ended, b.x, b.y);
  }
  static std::vector<int32_t> ids(const game::GoddLayout& l) {
    std::vector<int32_t> out;
    for (const auto& s : l.slots()) out.push_back(s->buffId());
    return out;
  }
  Body haloBody_;
};

TEST(HaloRules, ColoursHeadersAndTheHaloWalk) {
  const std::vector<std::pair<int32_t, std::string>> colours = {
      {40001, "#7AEE8A"}, {40006, "#7AEE8A"}, {40007, "#E94FCD"}, {40011, "#E94FCD"}, {40010, "#EEFF66"},
      {40030, "#EEFF66"}, {40021, "#FF0000"}, {40025, "#ECA014"}, {40031, "#ECA014"}, {5, "#EEFF66"}};
  for (const auto& [id, colour] : colours) EXPECT_EQ(SingleBuffSkillIcon::colourOf(id), colour) << id;
  for (int32_t id : {90070, 90080, 90090, 90100}) EXPECT_FALSE(game::goddesshalo::weakensEnemy(id)) << id;
  for (int32_t id : {90071, 90079, 90091, 90099}) EXPECT_TRUE(game::goddesshalo::weakensEnemy(id)) << id;
  EXPECT_EQ(game::SingleSkill::iconName("skillicon_goddess"), "Skillicon_goddess");
  EXPECT_EQ(game::SingleSkill::iconName("Aas_s"), "AaS_s") << "only the first lower-case s";
  EXPECT_EQ(game::SingleSkill::iconName("ICON"), "ICON");
}

// The icon's halo skill is the last pair reached (the first below it); the popup's default layout is that of
// the pair after it, the icon's own once no pair follows.
TEST_F(HaloSkill, TheHaloOfTheLevelAndThePopupsDefaultLayout) {
  gods({{701, 90011, 1, 1}, {702, 90011, 45, 1}, {703, 90011, 60, 1}});
  const std::vector<std::pair<double, int32_t>> current = {{701, 1}, {702, 5}, {703, 9}};
  for (const auto& [guid, skill] : current) {
    game::SingleBuff icon(true, false);
    icon.setData(model().getGodCardByGuid(guid));
    EXPECT_EQ(icon.skillId(), skill) << guid;
  }
  const std::vector<std::pair<double, std::vector<int32_t>>> popup = {{701, {5, 6, 7}}, {703, {9, 10, 11}}};
  for (const auto& [guid, first] : popup) {
    model().getGodCardByGuid(guid)->CardGoddess_Buff = game::Goddess{};
    game::BuffInfoView view;
    view.setData(model().getGodCardByGuid(guid));
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(view.slots()[i]->buffId(), first[i]) << guid << " " << i;
    EXPECT_EQ(view.slots()[3]->buffId(), 0);
    EXPECT_EQ(view.slots()[3]->haloState(), 1);
    EXPECT_EQ(view.header()->text(), game::lan(753));
  }
}

// The halo icon of the detail panel opens the editor; it shows the saved layout; an empty slot cannot be dragged
// but takes a drop; a drop on a filled slot swaps; a drop on the source changes nothing; closing sends 833.
TEST_F(HaloSkill, TheEditorSwapsDraggedHalosAndSavesAtClose) {
  auto s = withHalo();
  ASSERT_TRUE(s);
  auto l = editor(*s);
  ASSERT_TRUE(l);
  EXPECT_TRUE(s->list()) << "the main view stays under the editor";
  EXPECT_EQ(ids(*l), (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_NE(l->slots()[0]->label()->text().find("坚韧"), std::string::npos);
  EXPECT_EQ(l->slots()[2]->haloState(), 1);
  EXPECT_NE(l->header()->text().find(game::lan(753)), std::string::npos);
  // Slot 1 stands in the right column, slot 7 in the left one.
  EXPECT_GT(l->slots()[0]->x(), l->slots()[6]->x());

  drag(*l->slots()[4], *l->slots()[0]);
  EXPECT_EQ(ids(*l), (std::vector<int32_t>{1, 2, 0, 0, 0, 0, 0, 0, 0})) << "an empty slot is not dragged";
  drag(*l->slots()[0], *l->slots()[4]);
  EXPECT_EQ(ids(*l), (std::vector<int32_t>{0, 2, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(l->slots()[0]->haloState(), 1);
  EXPECT_EQ(l->slots()[0]->theInfos(), "");
  drag(*l->slots()[1], *l->slots()[4]);
  EXPECT_EQ(ids(*l), (std::vector<int32_t>{0, 1, 0, 0, 2, 0, 0, 0, 0}));
  drag(*l->slots()[1], *l->slots()[1]);
  EXPECT_EQ(ids(*l), (std::vector<int32_t>{0, 1, 0, 0, 2, 0, 0, 0, 0}));

  press(l->closeButton());
  Body b;
  b.i32(701).i32(0).i32(1);
  for (int32_t v : {0, 1, 0, 0, 2, 0, 0, 0, 0}) b.i32(v);
  EXPECT_EQ(sent(833), b.bytes());
  EXPECT_FALSE(l->parent()) << "the editor is gone";
  EXPECT_EQ(model().seleCard->CardGoddess_Buff.God_BuffId2, 2) << "the card's layout waits for the server";
}

// A goddess whose halo record has not arrived (as after a promotion): nine empty slots, and closing sends nothing;
// her card id names a halo that weakens the enemy.
TEST_F(HaloSkill, WithoutTheHaloRecordClosingSendsNothing) {
  gods({{701, 90071, 5, 3}});
  model().getGodCardByGuid(701)->CardGoddess_Buff = game::Goddess{};
  auto s = open();
  ASSERT_TRUE(s);
  auto l = editor(*s);
  ASSERT_TRUE(l);
  EXPECT_EQ(ids(*l), std::vector<int32_t>(9, 0));
  EXPECT_NE(l->header()->text().find(game::lan(742)), std::string::npos) << "90071 weakens the enemy";
  press(l->closeButton());
  EXPECT_TRUE(nothingSent(833));
}

// The skill choice: her own skill, then the skills of the lit stars; the current one sends nothing, another 838;
// the server's 1001 moves the mark to it.
TEST_F(HaloSkill, TheSkillChoiceSendsAnotherSkillAndMovesTheMarkOn1001) {
  player().Player_GoddessStarId = 1006;
  gods({{701, 90011, 5, 3}});
  dispatch(1001, Body().i8(1).i32(1).i32(701).i32(0).i32(301).bytes());
  auto s = open();
  ASSERT_TRUE(s);
  model().dispatchEventWith(game::GoddessModel::UNLOAD_SCREEN, false, 3);
  auto v = std::dynamic_pointer_cast<game::ChooseSkillView>(s->subView());
  ASSERT_TRUE(v);
  EXPECT_EQ(v->skills(), (std::vector<int32_t>{301, 401}));
  ASSERT_TRUE(v->nowSkill()->tskill());
  EXPECT_EQ(v->nowSkill()->tskill()->getInt32("Csv_Id"), 301);
  EXPECT_FALSE(v->description()->text().empty());
  v->grid()->validate();
  auto cell = [&](int i) { return std::dynamic_pointer_cast<game::ChooseSkillItem>(v->grid()->itemRendererAt(i)); };
  ASSERT_TRUE(cell(0) && cell(1));
  EXPECT_TRUE(cell(0)->mark()->visible());
  EXPECT_FALSE(cell(1)->mark()->visible());
  v->grid()->setSelectedIndex(0);
  EXPECT_TRUE(nothingSent(838));
  v->grid()->setSelectedIndex(1);
  EXPECT_EQ(sent(838), Body().i32(701).i32(0).i32(401).bytes());
  EXPECT_TRUE(cell(0)->mark()->visible()) << "the window waits for the server";
  dispatch(1001, Body().i8(0).i32(1).i32(701).i32(0).i32(401).bytes());
  EXPECT_EQ(v->nowSkill()->tskill()->getInt32("Csv_Id"), 401);
  EXPECT_FALSE(cell(0)->mark()->visible());
  EXPECT_TRUE(cell(1)->mark()->visible());
  press(v->closeButton());
  EXPECT_FALSE(v->parent());
  EXPECT_FALSE(model().nowSkill);
}

}  // namespace
}  // namespace goddesstest
