#include <gtest/gtest.h>

#include "battle/PlaybackFixture.h"
#include "battle/figures/GoddesSkillEffect.h"
#include "battle/figures/SceneFormationObject.h"
#include "battle/replay/BattleReplay.h"
#include "battle/screens/BattleSceneView.h"
#include "battle/screens/SceneMap.h"

namespace screenstest {
namespace {

using game::BattleReplay;

// The sample fights on the real battle screens, against the same fights on the stand-in.
class ScreensReplay : public battletest::PlaybackFixture {
 protected:
  void TearDown() override {
    game::GoddesSkillEffect::dispose();
    PlaybackFixture::TearDown();
  }
  BattleReplay::Result play(const std::string& name, bool real, bool rest = false) {
    BattleReplay::Options o;
    o.rest = rest;
    if (real) {
      o.screens = [this](const std::string& id) -> platform::DisplayObjectPtr {
        auto view = game::BattleSceneView::makeScreen(id);
        // A null view is not recorded, because its weak pointer would count as expired and prove
        // nothing.
        if (view) views.push_back(view);
        return view;
      };
    } else {
      o.screens = screens();
    }
    BattleReplay replay(packFile(name), o);
    auto result = replay.run();
    nav->clearScreen();
    return result;
  }
  static std::vector<std::string> steps(const BattleReplay::Result& r) {
    std::vector<std::string> out;
    for (const auto& l : r.trace) {
      // Drops everything up to the first space; without a space, npos + 1 wraps to 0 and the whole
      // line stays.
      auto text = l.substr(l.find(' ') + 1);
      if (text.rfind("step", 0) == 0 || text.rfind("send", 0) == 0) out.push_back(text);
    }
    return out;
  }
  std::vector<std::weak_ptr<game::BattleSceneView>> views;
};

TEST_F(ScreensReplay, TheSampleFightsGiveTheStandInsTraceOnTheRealScreens) {
  for (const char* name : {"campaign_three_waves", "lost_wave", "world_boss", "stored_arena", "tower_floor"}) {
    // For tower_floor both values are false, so that fight is never played with rest.
    for (bool rest : {false, std::string(name) != "tower_floor"}) {
      SCOPED_TRACE(std::string(name) + (rest ? " rest" : ""));
      auto expected = play(name, false, rest);
      screenLog = {};
      // Emptied so that the checks below see this fight's screens alone.
      views.clear();
      auto got = play(name, true, rest);
      ASSERT_TRUE(expected.completed);
      ASSERT_TRUE(got.completed);
      EXPECT_EQ(steps(got), steps(expected));
      ASSERT_FALSE(views.empty());
      // Closed with the fight: nothing of the screen stays alive.
      for (const auto& v : views) EXPECT_TRUE(v.expired());
    }
  }
}

}  // namespace
}  // namespace screenstest
