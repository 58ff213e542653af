/*
 * Replays packed sample fights through their result screens and checks where the player ends up
 * and what was sent. Each test registers its own BarrierCtrl handler before playing, so an opening
 * of the campaign map is caught during the run.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/PlaybackFixture.h"
#include "battle/replay/BattleReplay.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace resulttest {
namespace {

using game::BattleReplay;

// The sample fights replayed on through their result screens, which close by themselves.
class ResultReplay : public battletest::PlaybackFixture {
 protected:
  BattleReplay::Result play(const std::string& name) {
    BattleReplay::Options o;
    o.screens = screens();
    o.throughResult = true;
    BattleReplay replay(packFile(name), o);
    return replay.run();
  }
  // Matches part of a line, so the rest of a trace line's text does not matter.
  static bool traced(const BattleReplay::Result& r, const std::string& text) {
    for (const auto& l : r.trace)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ResultReplay, TheCampaignResultReturnsToTheMapAndWithdrawsTheHelper) {
  std::vector<std::any> opens;
  game::CtrlRegistry::add("BarrierCtrl", [&](const std::any& data) {
    opens.push_back(data);
    // The handler has to change the scene itself, because it stands in the place of the real map
    // opening.
    game::ScreenManager::getInstance().gotoScene(game::ScreenManager::BARRIER_SCREEN);
  });
  auto r = play("campaign_three_waves");
  ASSERT_TRUE(r.completed);
  EXPECT_TRUE(traced(r, "result shown"));
  EXPECT_TRUE(traced(r, "result closed"));
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(opens[0]), "openFromBattle");
  // Must stop the test here, since back() on an empty list is undefined.
  ASSERT_FALSE(r.sends.empty());
  EXPECT_EQ(r.sends.back().id, 306);
  EXPECT_EQ(r.sends.back().body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ResultReplay, AStoredArenaReportsResultGoesBackToTheScreenBefore) {
  std::vector<std::any> opens;
  game::CtrlRegistry::add("BarrierCtrl", [&](const std::any& data) { opens.push_back(data); });
  auto r = play("stored_arena");
  ASSERT_TRUE(r.completed);
  EXPECT_TRUE(traced(r, "result closed"));
  EXPECT_TRUE(opens.empty());
  // Looks at every send, not just the last, as a stored report has no helper to withdraw.
  for (const auto& s : r.sends) EXPECT_NE(s.id, 306);
}

}  // namespace
}  // namespace resulttest
