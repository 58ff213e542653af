#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "FakeFigure.h"
#include "battle/effects/FireSkillObject.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "battle/play/SkillManager.h"
#include "platform/display/Sprite.h"

namespace {

using effectstest::FakeFigure;
using game::SkillManager;

// Clip frame value 10 (100 ms a frame at level 1), two frames: a one-pass clip lasts 300 ms at level 1.
const char* kSkills =
    "Id,Name,MagicType,MyEffect,MiddleEffect,StruckEffect,RangeEffect,MyEffectOffset,StruckEffectOffset,"
    "MiddleEffectBeginOffset,RangeEffectOffset,MyEffectDelay,MiddleEffectDelay,StruckEffectDelay,"
    "RangeEffectEffectDelay,MiddleEffectTime,MyEffectTimes,StruckEffectTimes,RangeEffectTimes,StruckNeedFlip,"
    "MySound,MiddleSound,StruckSound,RangeSound\n"
    "key,nstr,str,str,str,str,str,str,str,str,str,str,str,str,str,i32,i32,i32,i32,str,str,str,str,str\n"
    "1,fire,skill_type_fire,cast,fly,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "2,chain,skill_type_chain,cast,beam,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "3,hop,skill_type_continuity,cast,beam,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "4,cross,skill_type_cross,cast,0,hit,area,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "5,ordinate,skill_type_ordinate,cast,fly,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,0,0,0,true,,,,\n"
    "6,fire-noflip,skill_type_fire,cast,fly,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,false,,,,\n"
    "8,hop-late,skill_type_continuity,cast,late,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "7,buff,skill_type_buff,cast,fly,hit,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "11,fire-empty,skill_type_fire,0,0,0,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "12,chain-empty,skill_type_chain,skip,0,,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "13,hop-empty,skill_type_continuity,0,0,0,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "14,cross-empty,skill_type_cross,0,0,0,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n"
    "15,ordinate-empty,skill_type_ordinate,0,0,0,0,0|0,0|0,0|0,0|0,10,10,10,10,500,1,1,0,true,,,,\n";

class SkillKindsTest : public effectstest::EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    loadTables({{"skill", kSkills}});
    game::SkillEffectsWiring::install();
    for (const char* n : {"cast", "fly", "hit", "area"}) {
      writeClip(n, 2);
      preload(n);
    }
    writeClip("beam", 2, 40, 10);
    preload("beam");
    caster = figure(3, 100, 300);
    for (int i = 0; i < 3; ++i) targets.push_back(figure(12 + i, 600, 100 + 150 * i));
    setSpeed(1);
  }
  std::vector<game::IActiveObject*> all() const { return figures(targets); }
  // Plays a skill and records its three moments, in ms from now.
  void cast(int32_t id, game::IActiveObject* src, std::vector<game::IActiveObject*> des,
            game::IActiveObject* centre = nullptr, bool flip = false) {
    events.clear();
    const int64_t t0 = clock->appMs();
    auto note = [this, t0](const char* what) {
      return [this, t0, what] { events.emplace_back(what, clock->appMs() - t0); };
    };
    SkillManager::getInstance().playSkill(id, src, std::move(des), note("finished"), note("struck"), note("caster"),
                                          centre, flip);
  }
  int64_t at(const std::string& what) const {
    for (const auto& [w, t] : events)
      if (w == what) return t;
    return -1;
  }
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.first);
    return out;
  }
  // Every clip on the effect layer, inside beams too.
  size_t clipsShown() {
    size_t n = clipsOn().size();
    for (int i = 0; i < layer().numChildren(); ++i)
      if (auto* s = dynamic_cast<platform::Sprite*>(layer().getChildAt(i).get())) n += clipsOn(s).size();
    return n;
  }

  std::shared_ptr<FakeFigure> caster;
  std::vector<std::shared_ptr<FakeFigure>> targets;
  std::vector<std::pair<std::string, int64_t>> events;
};

const std::vector<std::string> kInOrder = {"caster", "struck", "finished"};

TEST_F(SkillKindsTest, EachKindStrikesAndEndsOnItsOwnStages) {
  struct Case {
    int32_t id;
    int32_t level;
    int64_t caster, struck, finished;  // ms from play; -1: not checked
    int64_t flight;                    // ms from the caster moment to the struck one; -1: not checked
  };
  const Case cases[] = {
      {1, 1, 300, 801, 1101, 501},  // projectile: caster clip, then T = 500 ms, then the struck clips
      {1, 2, 150, 401, 551, 251},   // level 2: T = 500 / 2
      {1, 3, -1, -1, -1, 72},       // level 3: T = 500 / 7, not 500 / 7.3
      {2, 1, 300, 801, 1101, 501},  // beams held for T
      {3, 1, 300, 300, 801, 0},     // hopping: struck as the beams appear, the end T later
      {4, 1, 300, 600, 900, 300},   // formation centre: the range clip of pass count 0 plays one pass
      {5, 1, 300, 600, 900, 300},   // single clip; caster and struck pass counts 0 play one pass
  };
  for (const auto& c : cases) {
    setSpeed(c.level);
    cast(c.id, caster.get(), all(), targets[1].get());
    advance(1500, 1);
    SCOPED_TRACE("skill " + std::to_string(c.id) + " at level " + std::to_string(c.level));
    EXPECT_EQ(order(), kInOrder);
    if (c.caster >= 0) {
      EXPECT_EQ(at("caster"), c.caster);
    }
    if (c.struck >= 0) {
      EXPECT_EQ(at("struck"), c.struck);
    }
    if (c.finished >= 0) {
      EXPECT_EQ(at("finished"), c.finished);
    }
    EXPECT_EQ(at("struck") - at("caster"), c.flight);
    EXPECT_EQ(clipsShown(), 0u);
    EXPECT_TRUE(SkillManager::getInstance().skillCache().empty());
  }
}

TEST_F(SkillKindsTest, StagesShowTheirClipsOnTheEffectLayer) {
  // Projectile: one per target, flying; struck: one per target.
  cast(1, caster.get(), all());
  EXPECT_EQ(clipsOn().size(), 1u);  // the caster clip
  advance(400, 1);
  EXPECT_EQ(clipsOn().size(), 3u);
  advance(500, 1);
  EXPECT_EQ(clipsOn().size(), 3u);  // struck clips
  advance(400, 1);
  // Beam: three stretched lists from the caster centre.
  cast(2, caster.get(), all());
  advance(301, 1);
  ASSERT_EQ(layer().numChildren(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* beam = dynamic_cast<platform::Sprite*>(layer().getChildAt(i).get());
    ASSERT_TRUE(beam);
    EXPECT_DOUBLE_EQ(beam->x(), 150);
    EXPECT_DOUBLE_EQ(beam->y(), 362.5);
  }
  advance(1000, 1);
  EXPECT_EQ(layer().numChildren(), 0);
}

TEST_F(SkillKindsTest, HoppingBeamsRunAlongTheChainAndAppearWithTheStruckMoment) {
  cast(3, caster.get(), all());
  advance(300, 1);
  EXPECT_EQ(order(), (std::vector<std::string>{"caster", "struck"}));
  std::vector<platform::Sprite*> beams;
  for (int i = 0; i < layer().numChildren(); ++i)
    if (auto* s = dynamic_cast<platform::Sprite*>(layer().getChildAt(i).get())) beams.push_back(s);
  ASSERT_EQ(beams.size(), 3u);
  const platform::Point from[] = {{150, 362.5}, {650, 162.5}, {650, 312.5}};
  const platform::Point to[] = {{650, 162.5}, {650, 312.5}, {650, 462.5}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(beams[i]->x(), from[i].x) << i;
    EXPECT_DOUBLE_EQ(beams[i]->y(), from[i].y) << i;
    const double len = std::hypot(to[i].x - from[i].x, to[i].y - from[i].y);
    EXPECT_NEAR(beams[i]->scaleX(), len / 80, 1e-9) << i;  // the 40 px beam at scale 2
    EXPECT_NEAR(beams[i]->rotation(), std::atan2(std::trunc(to[i].y - from[i].y), std::trunc(to[i].x - from[i].x)),
                1e-9);
  }
  EXPECT_EQ(clipsOn().size(), 3u);  // the struck clips beside the beams
}

TEST_F(SkillKindsTest, HoppingBeamsWaitForTheirAtlasAndADisposeMeanwhileEndsThem) {
  writeClip("late", 2, 40, 10);
  cast(8, caster.get(), all());
  advance(300, 1);
  EXPECT_EQ(order(), std::vector<std::string>{"caster"});  // the beams' atlas is on its way
  advance(100, 1);
  ASSERT_EQ(order(), (std::vector<std::string>{"caster", "struck"}));
  EXPECT_GT(at("struck"), 300);
  EXPECT_EQ(layer().numChildren(), 6);  // three beams, three struck clips
  advance(1000, 1);
  EXPECT_EQ(order(), kInOrder);

  game::SkillItemManager::getIns().removeAllSkillCache();
  preload("cast");
  preload("hit");
  cast(8, caster.get(), all());
  advance(300, 1);
  SkillManager::getInstance().clearSkillCache(false);
  advance(1000, 1);
  EXPECT_EQ(order(), std::vector<std::string>{"caster"});
  EXPECT_EQ(layer().numChildren(), 0);
}

TEST_F(SkillKindsTest, TheProjectileAcceleratesToReachItsTargetAtTheEndOfTheFlight) {
  const double T = 500, d = 400;
  const std::pair<double, double> along[] = {{0, 0},        {125, 25.94}, {250, 101.25},
                                             {375, 225.94}, {500, 400},   {600, 400}};
  for (auto [t, s] : along) EXPECT_NEAR(game::FireSkillObject::flightDistance(d, t, T), s, 0.01) << t;
  EXPECT_DOUBLE_EQ(game::FireSkillObject::flightDistance(d, 10, 0), d);

  // On the field: the projectile to a target straight right of the caster, half way through the flight.
  auto ahead = figure(13, 500, 300);
  cast(1, caster.get(), {ahead.get()});
  advance(300 + 250, 1);
  auto clips = clipsOn();
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_NEAR(clips[0]->x(), 150 + game::FireSkillObject::flightDistance(400, 250, 500), 1e-6);
  EXPECT_DOUBLE_EQ(clips[0]->y(), 362.5);
}

TEST_F(SkillKindsTest, MirroringFollowsTheKindTheFlagAndTheCastersSide) {
  auto mirrored = [](const platform::MovieClip* c) { return c->scaleX() < 0; };
  // Projectile from the right: caster clip mirrored; struck clips only with StruckNeedFlip.
  for (auto [id, struckFlip] : {std::pair{1, true}, std::pair{6, false}}) {
    cast(id, caster.get(), {targets[0].get()}, nullptr, true);
    ASSERT_EQ(clipsOn().size(), 1u);
    EXPECT_TRUE(mirrored(clipsOn()[0]));
    advance(802, 1);
    ASSERT_EQ(clipsOn().size(), 1u) << id;
    EXPECT_EQ(mirrored(clipsOn()[0]), struckFlip) << id;
    advance(500, 1);
  }
  // Beam kind: never mirrored.
  cast(2, caster.get(), {targets[0].get()}, nullptr, true);
  EXPECT_FALSE(mirrored(clipsOn()[0]));
  advance(1500, 1);
  // Single clip: mirrored by the caster's side, not by the flag; a goddess keeps it as drawn.
  auto right = figure(12, 800, 300);
  auto goddess = std::make_shared<effectstest::FakeGoddess>(20);
  field->addChild(goddess);
  for (auto [src, want] : {std::pair<game::IActiveObject*, bool>{right.get(), true},
                           std::pair<game::IActiveObject*, bool>{caster.get(), false},
                           std::pair<game::IActiveObject*, bool>{goddess.get(), false}}) {
    cast(5, src, {targets[0].get()}, nullptr, !want);
    advance(301, 1);
    ASSERT_EQ(clipsOn().size(), 1u);
    EXPECT_EQ(mirrored(clipsOn()[0]), want) << src->getPos();
    advance(1000, 1);
  }
}

TEST_F(SkillKindsTest, EmptyClipsRunTheThreeMomentsInOrderBeforePlayReturns) {
  for (int32_t id : {11, 12, 13, 14, 15}) {
    cast(id, caster.get(), all(), targets[1].get());
    EXPECT_EQ(order(), kInOrder) << id;
    EXPECT_EQ(clipsShown(), 0u);
  }
  // A type that names no kind skips every stage.
  cast(7, caster.get(), all());
  EXPECT_EQ(order(), kInOrder);
}

TEST_F(SkillKindsTest, NoTargetOrNoCentreStillStrikesAndEndsWithoutStruckClips) {
  struct Case {
    int32_t id;
    bool withTargets, withCentre;
  };
  for (auto c : {Case{1, false, true}, Case{2, false, true}, Case{3, false, true}, Case{5, false, true},
                 Case{4, true, false}, Case{4, false, true}}) {
    std::vector<game::IActiveObject*> des;
    if (c.withTargets) des = all();
    des.push_back(nullptr);  // a missing figure is skipped
    cast(c.id, caster.get(), des, c.withCentre ? targets[1].get() : nullptr);
    advance(301, 1);
    EXPECT_EQ(order(), kInOrder) << c.id;
    EXPECT_EQ(at("finished"), 300) << c.id;
    EXPECT_EQ(clipsShown(), 0u);
  }
  // Without a caster the finished callback runs at once and nothing else does.
  cast(1, nullptr, all());
  EXPECT_EQ(order(), std::vector<std::string>{"finished"});
  advance(1500, 1);
  EXPECT_EQ(order(), std::vector<std::string>{"finished"});
  EXPECT_TRUE(SkillManager::getInstance().skillCache().empty());
}

TEST_F(SkillKindsTest, AMissingTargetGetsNoClip) {
  cast(1, caster.get(), {targets[0].get(), nullptr, targets[2].get()});
  advance(301, 1);
  EXPECT_EQ(clipsOn().size(), 2u);
  advance(501, 1);
  EXPECT_EQ(clipsOn().size(), 2u);
}

TEST_F(SkillKindsTest, StoppingWithoutCallbacksSilencesEveryLaterStage) {
  for (int32_t id : {1, 2, 3, 4, 5}) {
    for (int64_t when : {100, 450, 700, 950}) {
      cast(id, caster.get(), all(), targets[1].get());
      advance(when, 1);
      const auto before = events;
      SkillManager::getInstance().clearSkillCache(false);
      EXPECT_EQ(clipsShown(), 0u) << id << " stopped at " << when;
      advance(1500, 1);
      EXPECT_EQ(events, before) << id << " stopped at " << when;
      EXPECT_EQ(clipsShown(), 0u);
    }
  }
  // The end of a battle also forgets every clip atlas.
  cast(1, caster.get(), all());
  advance(100, 1);
  SkillManager::getInstance().removeAllEffect(false);
  EXPECT_EQ(layer().numChildren(), 0);
  EXPECT_FALSE(game::Assets::getTextureAtlas("cast"));
  EXPECT_TRUE(game::SkillItemManager::getIns().requested().empty());
}

}  // namespace
