#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DevPack.h"
#include "battle/BattlePack.h"
#include "battle/PlaybackFixture.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "battle/effects/SkillItemManager.h"
#include "battle/play/SkillManager.h"
#include "battle/replay/BattleReplay.h"
#include "platform/io/Files.h"
#include "tables/info/BuffSkillInfo.h"
#include "tables/info/SkillInfo.h"
#include "uikit/UiKitFixture.h"

namespace {

using game::BattleReplay;
using game::SkillManager;

// The sample fights replayed with the real effects on the dev pack's clips against the recording stand-ins.
class ReplayEffects : public battletest::PlaybackFixture {
 protected:
  void SetUp() override {
    PlaybackFixture::SetUp();
    platform::Files::instance().setAppDir(battletest::battlePack());
    // The fixture's skill and buff rows take the dev pack's clips of each kind.
    struct Clip {
      int32_t id;
      const char *my, *middle, *struck, *range;
    };
    // Skill 203 is the one row with a range clip and no middle clip; the other three have it the
    // other way round.
    for (const Clip& c : {Clip{201, "eff_cast_1", "eff_fly_4", "eff_struck_1", ""},
                          Clip{202, "eff_cast_2", "eff_fly_2", "eff_struck_2", ""},
                          Clip{203, "eff_cast_21", "", "eff_struck_21", "eff_area_21"},
                          Clip{205, "eff_cast_5", "eff_fly_8", "eff_struck_5", ""}}) {
      auto row = game::SkillInfo::getRecord(c.id);
      ASSERT_TRUE(row) << c.id;
      row->set("Csv_MyEffect", std::string(c.my));
      row->set("Csv_MiddleEffect", std::string(c.middle));
      row->set("Csv_StruckEffect", std::string(c.struck));
      row->set("Csv_RangeEffect", std::string(c.range));
      for (const char* times : {"Csv_MyEffectTimes", "Csv_StruckEffectTimes"}) row->set(times, int64_t{1});
      row->set("Csv_MiddleEffectTime", int64_t{300});
      for (const char* delay : {"MyEffectDelay", "MiddleEffectDelay", "StruckEffectDelay", "RangeEffectEffectDelay"})
        row->set(delay, int64_t{24});
    }
    for (int32_t buff : {44, 45}) {
      auto row = game::BuffSkillInfo::readConfigByBuffId(buff);
      ASSERT_TRUE(row) << buff;
      row->set("Csv_MyEffect", std::string(buff == 44 ? "eff_buff_2" : "BuffGuard"));
      row->set("Csv_MyEndEffect", std::string("eff_buff_end_2"));
      // Buff 44 gets one pass and buff 45 a pass count of 0, which SkillItemEffect treats as
      // looping.
      row->set("Csv_MyEffectTimes", int64_t{buff == 44 ? 1 : 0});
      row->set("Csv_MyEndEffectTimes", int64_t{1});
    }
  }
  BattleReplay::Result play(const std::string& name) {
    BattleReplay::Options o;
    o.screens = screens();
    BattleReplay replay(packFile(name), o);
    return replay.run();
  }
  // The trace without its times.
  static std::vector<std::string> lines(const BattleReplay::Result& r) {
    std::vector<std::string> out;
    // Cuts up to the first space, so "300 a b" becomes "a b". A line without a space stays whole,
    // since npos + 1 wraps to 0.
    for (const auto& l : r.trace) out.push_back(l.substr(l.find(' ') + 1));
    return out;
  }
  static std::vector<std::pair<int32_t, std::vector<uint8_t>>> sent(const BattleReplay::Result& r) {
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> out;
    for (const auto& s : r.sends) out.emplace_back(s.id, s.body);
    return out;
  }
};

TEST_F(ReplayEffects, EverySampleFightAppliesTheSameResultsAndSendsAndLeavesNoEffectBehind) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(testsupport::sourceDir() / "tools/devpack/battle/reports"))
    if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting keeps the order of the fights the same on every
  // machine.
  std::sort(names.begin(), names.end());
  // With no reports the loop below would pass without testing anything.
  ASSERT_FALSE(names.empty());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    // Each run from a clean process state: a run can leave state that changes the next one.
    auto recorded = play(name);
    TearDown();
    SetUp();
    game::SkillEffectsWiring::install();
    auto real = play(name);
    ASSERT_TRUE(recorded.completed);
    ASSERT_TRUE(real.completed);
    EXPECT_EQ(lines(real), lines(recorded));
    EXPECT_EQ(sent(real), sent(recorded));
    // Equal end times would mean that the second run never waited for a clip.
    EXPECT_GT(real.completedAt, recorded.completedAt) << "the clips take their time";
    EXPECT_EQ(game::GameLayerMgr::skillEffectLayer->numChildren(), 0);
    EXPECT_TRUE(game::SkillItemManager::getIns().requested().empty());
    for (const char* clip : {"eff_cast_1", "eff_struck_1", "eff_fly_2", "eff_area_21", "eff_buff_2"})
      EXPECT_FALSE(game::Assets::getTextureAtlas(clip)) << clip;
    TearDown();
    SetUp();
  }
}

}  // namespace
