/*
 * Runs skill and buff effects on the dev pack's clips instead of atlases written by the test. The
 * asset and buff tests take their names and ids from the tables through devValues, while the
 * playing test has a fixed list of skill ids. Skills and buffs go through SkillManager, and
 * afterwards the tests look for clips, atlases or figure changes left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "PackEffectsFixture.h"
#include "battle/play/SkillManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace {

using game::SkillManager;

class DevPackEffectsTest : public effectstest::PackEffectsFixture {};

TEST_F(DevPackEffectsTest, EveryClipAndSoundTheDevTablesNameIsInThePack) {
  auto clips = devValues("skill", {"MyEffect", "MiddleEffect", "StruckEffect", "RangeEffect"});
  for (const auto& c : devValues("buffSkill", {"MyEffect", "MyEndEffect"})) clips.push_back(c);
  bool buffClip = false;
  for (const auto& name : clips) {
    preload(name);
    auto clip = game::ComponentsFactory::createSkillMC(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GE(clip->numFrames(), 4) << name;
    auto atlas = game::Assets::getTextureAtlas(name);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(clip->getFrameTexture(0), atlas->getTexture(name + "_00")) << "frames in name order";
    EXPECT_EQ(clip->getFrameTexture(1), atlas->getTexture(name + "_01"));
    // True once a name starts with "Buff": "BuffRing" counts, "bstart" does not.
    buffClip = buffClip || name.rfind("Buff", 0) == 0;
  }
  EXPECT_TRUE(buffClip) << "a clip shown at scale 1";
  for (const auto& sound : devValues("skill", {"MySound", "MiddleSound", "StruckSound", "RangeSound"}))
    EXPECT_TRUE(std::filesystem::exists(appFolder() / "res/sound/skill" / (sound + ".mp3"))) << sound;
}

TEST_F(DevPackEffectsTest, EveryKindPlaysToItsEndOnTheDevClipsAndLeavesNothingBehind) {
  // Normal attack, projectile, beam, projectile with a range clip, formation centre, hopping, single clip, goddess.
  for (int32_t id : {101, 201, 202, 204, 221, 222, 223, 301}) {
    for (int32_t level : {1, 3}) {
      setSpeed(level);
      std::vector<std::string> moments;
      // Each callback appends its label to moments, so the vector holds the order of firing as
      // well as the number of calls.
      auto note = [&moments](const char* m) { return [&moments, m] { moments.emplace_back(m); }; };
      SkillManager::getInstance().playSkill(id, caster.get(), all(), note("finished"), note("struck"), note("caster"),
                                            targets[1].get(), level == 3);
      // Stops at the third callback, or after 400 x 16 = 6400 ms, so a callback that never comes
      // fails the comparison below instead of hanging the test.
      for (int i = 0; i < 400 && moments.size() < 3; ++i) advance(16);
      EXPECT_EQ(moments, (std::vector<std::string>{"caster", "struck", "finished"})) << id << " at level " << level;
      EXPECT_EQ(layer().numChildren(), 0) << id;
    }
  }
  // A copy taken before removeAllEffect, so clearing the effects cannot shorten the list checked
  // below.
  const auto requested = game::SkillItemManager::getIns().requested();
  // With an empty list the loop below would pass without checking anything.
  EXPECT_FALSE(requested.empty());
  SkillManager::getInstance().removeAllEffect(false);
  const auto left = game::Assets::atlasNames();
  for (const auto& name : requested)
    EXPECT_EQ(std::count(left.begin(), left.end(), name), 0) << name << " is still loaded";
}

TEST_F(DevPackEffectsTest, EveryDevBuffComesAndGoesLeavingTheFigureAsItWas) {
  auto& card = *targets[0];
  for (const auto& id : devValues("buffSkill", {"BuffId"})) {
    const int32_t buff = std::stoi(id);
    SkillManager::getInstance().addBuff(buff, &card, card.getPos());
    advance(1000);
    SkillManager::getInstance().removeBuff(buff, card.getPos());
    EXPECT_TRUE(card.visible()) << buff;
    EXPECT_EQ(card.shade, "") << buff;
    EXPECT_TRUE(clipsOn(&card).empty()) << buff;
  }
  SkillManager::getInstance().removeAllBuff();
}

}  // namespace
