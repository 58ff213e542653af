#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include "CardsFixture.h"
#include "cards/CardInfoCtrl.h"
#include "cards/CardInfoView.h"
#include "cards/CardPartModen.h"
#include "platform/io/Files.h"
#include "shell/ResourceFiles.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/CacheMgr.h"
#include "support/Paths.h"

namespace cardstest {
namespace {

using game::AtlasNode;
using game::CacheMgr;
using game::CardInfoView;

// The detail screen built headlessly over an application folder that holds its two large pictures.
class CardInfo : public CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    const auto app = dir.path() / "app";
    for (auto [name, w, h] : {std::tuple{CardInfoView::CON_BG, 555, 597}, {CardInfoView::SKILL_BG, 382, 568}}) {
      const auto p = app / "res/textures/1x/cache/bigImage" / (std::string(name) + ".png");
      std::filesystem::create_directories(p.parent_path());
      std::ofstream(p, std::ios::binary) << shelltest::pngBytes(w, h);
    }
    pointApp();
  }
  // Loading tables points the files elsewhere; the pictures' folder comes back after.
  void pointApp() { platform::Files::instance().setAppDir(dir.path() / "app"); }
  void TearDown() override {
    if (view && !view->isDisposed()) view->dispose();
    view.reset();
    CardsFixture::TearDown();
  }
  std::shared_ptr<CardInfoView> open(double guid) {
    auto& ctrl = game::CardInfoCtrl::getInstance(card(guid));
    view = std::make_shared<CardInfoView>();
    view->setupctrl(&ctrl, {});
    return view;
  }
  static const AtlasNode* node(const char* name) { return CacheMgr::getInstance().node(name); }
  static int refs(const char* name) { return node(name) ? node(name)->_ref() : -1; }
  // Steps the clock until the condition holds, a millisecond at a time.
  bool stepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) advance(1, 1);
    return done();
  }

  testsupport::TempDir dir;
  std::shared_ptr<CardInfoView> view;
};

// The skill picture is asked for only once the figure picture has come; the screen is built after both.
TEST_F(CardInfo, ThePicturesAreAskedForInTurn) {
  fill({{1, 101, 20}});
  auto v = open(1);
  ASSERT_TRUE(node(CardInfoView::CON_BG));
  EXPECT_EQ(node(CardInfoView::SKILL_BG), nullptr) << "asked before the first picture arrived";
  EXPECT_FALSE(v->contentBuilt());
  ASSERT_TRUE(stepUntil([] { return node(CardInfoView::SKILL_BG) != nullptr; }));
  EXPECT_EQ(node(CardInfoView::CON_BG)->loadState, AtlasNode::LoadState_Finished);
  ASSERT_TRUE(stepUntil([&] { return v->contentBuilt(); }));
  EXPECT_EQ(refs(CardInfoView::CON_BG), 1);
  EXPECT_EQ(refs(CardInfoView::SKILL_BG), 1);
  v->dispose();
  EXPECT_EQ(refs(CardInfoView::CON_BG), 0) << "leaving gives both pictures back";
  EXPECT_EQ(refs(CardInfoView::SKILL_BG), 0);
}

// Left before the first picture, or between the two, the screen builds nothing and holds no picture.
TEST_F(CardInfo, AnEarlyLeaveBuildsNothing) {
  fill({{1, 101, 20}});
  auto v = open(1);
  v->dispose();
  advance(200, 1);
  EXPECT_FALSE(v->contentBuilt());
  EXPECT_EQ(node(CardInfoView::SKILL_BG), nullptr);
  EXPECT_EQ(refs(CardInfoView::CON_BG), 0);

  auto w = open(1);  // the first picture is in the cache now: the second is asked for at once
  ASSERT_TRUE(node(CardInfoView::SKILL_BG));
  ASSERT_FALSE(w->contentBuilt()) << "built before the second picture came";
  w->dispose();
  advance(200, 1);
  EXPECT_FALSE(w->contentBuilt());
  EXPECT_EQ(refs(CardInfoView::CON_BG), 0);
  EXPECT_EQ(refs(CardInfoView::SKILL_BG), 0);
}

// One mark per round of the active skill's cycle, the firing round alone in colour.
TEST_F(CardInfo, TheRoundMarksFollowTheActiveSkillsCycle) {
  loadTables({{"card", kCardTable},
              {"exp", expTable()},
              {"skill", "Id,Name,Attribute,CdCycle,CdFire\nkey,nstr,i8,i8,i8\n201,斩,0,4,3\n202,火球,1,1,1\n"}});
  pointApp();
  fill({{1, 101, 20}, {3, 103, 20}});
  struct Case {
    double guid;
    std::vector<bool> marks;
  };
  const Case cases[] = {{1, {false, false, true, false}}, {3, {true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guid);
    auto v = open(c.guid);
    ASSERT_TRUE(stepUntil([&] { return v->contentBuilt(); }));
    EXPECT_EQ(v->roundMarks(), c.marks);
    v->dispose();
  }
}

// Six slot backgrounds, one per equipment type, all shown for a card that wears nothing, each in its own place.
TEST_F(CardInfo, SixSlotsShowTheirTypeBackgrounds) {
  fill({{1, 101, 20}});
  auto v = open(1);
  ASSERT_TRUE(stepUntil([&] { return v->contentBuilt(); }));
  std::set<std::pair<double, double>> places;
  for (const auto& slot : v->slotBackgrounds()) {
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->visible());
    EXPECT_EQ(slot->parent(), v.get());
    places.emplace(slot->x(), slot->y());
  }
  EXPECT_EQ(places.size(), static_cast<size_t>(CardInfoView::SLOTS));
}

// The lock button switches its skin at the press; the card's flag moves only with the server's update, so
// presses before it ask for the same state, and an update leaves the requested skin standing.
TEST_F(CardInfo, TheLockSkinSwitchesAtThePress) {
  fill({{1, 101, 20}});
  card(1)->CardLockFlags_Protect = 1;
  auto v = open(1);
  ASSERT_TRUE(stepUntil([&] { return v->contentBuilt(); }));
  EXPECT_TRUE(v->lockSkinLocked()) << "a locked card shows the unlock skin";
  v->lockButton()->press();
  EXPECT_FALSE(v->lockSkinLocked()) << "the lock skin at once";
  v->lockButton()->press();
  EXPECT_FALSE(v->lockSkinLocked()) << "the same state asked again";
  game::GameDispatcher::getInstance().dispatch(game::CardPartModen::UPDATE_SINGLE_CARD, card(1));
  EXPECT_FALSE(v->lockSkinLocked()) << "an update keeps the requested skin";
  v->dispose();
}

}  // namespace
}  // namespace cardstest
