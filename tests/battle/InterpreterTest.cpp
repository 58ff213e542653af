#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "battle/play/SkillManager.h"
#include "shell/config/GameConfig.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/settings/CookiesManager.h"
#include "tables/info/SkillInfo.h"

namespace battletest {
namespace {

using game::ActionMananger;
using game::SkillManager;

// A campaign wave with both centre figures, the cards at 0 and 12, and the records given.
std::string wave(const std::string& records) {
  return "header ver=7 result=1 barrierId=10001\n"
         "card pos=0 id=101 hp=500 maxHp=500\ncard pos=4 id=101 hp=500 maxHp=500\n"
         "card pos=12 id=110 hp=500 maxHp=500\ncard pos=13 id=110 hp=500 maxHp=500\n" +
         records;
}

class Interpreter : public PlaybackFixture {
 protected:
  void SetUp() override {
    PlaybackFixture::SetUp();
    ActionMananger::getInstance().onStruck = [this](const ActionMananger::StruckStep& s) { steps.push_back(s); };
  }
  // Plays a report to its completion from the main screen.
  void play(const std::string& records) {
    nav->showScreen("MAINUI_SCREEN");
    game::GameConfig::preScreen.reset();
    screenLog = {};
    steps.clear();
    arrive(wave(records));
    ASSERT_TRUE(stepUntil([&] { return ctrl() && ctrl()->completed(); }));
  }
  // Ms from the end of the entrance (the enemy shown) to the first call that is line.
  int64_t afterEntrance(const std::string& line) const {
    return screenLog.timeOf(line) - screenLog.timeOf("showEnemy");
  }
  std::vector<ActionMananger::StruckStep> steps;
};

// A bout record first sets its bout and starts the first skill at once; another first record (an add-buff)
// is passed over, shows nothing and the first skill follows after one gap.
TEST_F(Interpreter, TheFirstRecordIsABoutOrPassedOver) {
  play("bout n=3\nskill src=4 id=203\ndamage src=13 hp=-10 flags=0\n");
  EXPECT_EQ(model().getCurBout(), 3);
  const int64_t atOnce = afterEntrance("anim 4 7");
  play("addbuff src=4 id=44\nskill src=4 id=203\ndamage src=13 hp=-10 flags=0\n");
  EXPECT_FALSE(screenLog.has("addBuff 4 44"));
  EXPECT_TRUE(SkillManager::getInstance().buffEffects(4).empty());
  EXPECT_GE(afterEntrance("anim 4 7") - atOnce, 100);  // 200 / level 2
  EXPECT_LT(afterEntrance("anim 4 7") - atOnce, 100 + 17);
}

// Steps without a cast: only buff records, a caster position without a figure, a skill without a table row.
// Each shows its results and the loop goes on after the gap; nothing walks.
TEST_F(Interpreter, StepsWithoutACastStillShowTheirResults) {
  play(
      "skill src=4 id=203\naddbuff src=13 id=44\naddbuff src=13 id=45\nskill src=4 id=203\ndamage src=13 hp=-10 "
      "flags=0\n");
  EXPECT_TRUE(screenLog.has("addBuff 13 44"));
  EXPECT_TRUE(steps.at(0).targets.empty());
  // Nobody moved for the buffs; the next cast came one gap (200 / level 2) after them.
  EXPECT_GE(screenLog.timeOf("anim 4 7") - screenLog.timeOf("addBuff 13 44"), 100);
  EXPECT_LT(screenLog.timeOf("anim 4 7") - screenLog.timeOf("addBuff 13 44"), 100 + 17);
  EXPECT_EQ(steps.size(), 2u);

  // No goddess stands at 20: a skill record from there shows its results at once.
  play("skill src=20 id=201\ndamage src=4 hp=-30 flags=0\nskill src=4 id=203\ndamage src=13 hp=-10 flags=0\n");
  EXPECT_TRUE(screenLog.has("hp 4 -30"));
  EXPECT_FALSE(screenLog.has("anim 4 8"));  // no struck animation without a cast
  EXPECT_EQ(steps.size(), 2u);

  // Skill 999 has no row: struck and finished at once, the caster walks nowhere.
  play("skill src=4 id=999\ndamage src=13 hp=-40 flags=0\n");
  EXPECT_TRUE(screenLog.has("hp 13 -40"));
  EXPECT_FALSE(screenLog.has("walk single 4>13"));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].targets, (std::vector<int32_t>{13}));
}

// What one step's results make of HP records, words and revives.
TEST_F(Interpreter, HpRecordsWordsAndRevivesOfAStep) {
  auto& revived = listenOn(model(), game::BattleSceneModel::CARD_REVIVE);
  play(
      "skill src=4 id=203\n"
      "damage src=13 hp=-10 flags=2\n"                                // per bout: no target, big number
      "damage src=12 hp=-20 flags=0\ndamage src=12 hp=-30 flags=1\n"  // two records: one target, two rows
      "death src=0\nrevive src=0 hp=120\n"                            // a revive ending its list
      "revive src=4 hp=50\ndodge src=4\n");                           // a revive followed by a dodge
  ASSERT_EQ(steps.size(), 1u);
  const auto& s = steps[0];
  EXPECT_EQ(s.targets, (std::vector<int32_t>{4, 12}));
  EXPECT_FALSE(screenLog.has("anim 13 8"));
  EXPECT_TRUE(screenLog.has("anim 12 8"));
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(s.words.at(13), (Rows{{"RedBigNum_Minus", "RedBigNum:10"}}));
  EXPECT_EQ(s.words.at(12), (Rows{{"RedSmallNum_Minus", "RedSmallNum:20"}, {"RedBigNum_Minus", "RedBigNum:30"}}));
  EXPECT_EQ(s.words.at(4), (Rows{{"Word_FuHuo"}, {"Word_ShanBi"}}));
  for (const char* applied : {"hp 13 -10", "hp 12 -20", "hp 12 -30", "hp 4 50", "hp 4 0", "hp 0 120"})
    EXPECT_TRUE(screenLog.has(applied)) << applied;
  ASSERT_EQ(revived.size(), 1u);
  auto r = std::any_cast<game::BattleSceneModel::CardRevive>(revived[0]);
  EXPECT_EQ(r.pos, 0);
  EXPECT_EQ(r.hp, 120);
  EXPECT_TRUE(s.shake);
}

// A range caster walks to its own side's centre for a heal, to the other side's for damage.
TEST_F(Interpreter, ARangeCasterWalksToTheCentreOfTheSideItHits) {
  play("skill src=0 id=202\ndamage src=4 hp=80 flags=0\n");
  EXPECT_TRUE(screenLog.has("walk range 0>4"));
  play("skill src=0 id=202\ndamage src=13 hp=-80 flags=0\n");
  EXPECT_TRUE(screenLog.has("walk range 0>13"));
}

// A named skill flies its name and walks out 1500 / scale ms later (scale 1.3 at level 1, 7.3 at level 3).
TEST_F(Interpreter, ANamedSkillWaitsByTheSpeedScaleBeforeItsApproach) {
  for (auto [level, wait] : {std::pair{1, 1154}, std::pair{3, 205}}) {
    SCOPED_TRACE(level);
    game::CookiesManager::getInstance().setObject("game_speed", platform::Value(level));
    play("skill src=0 id=205\ndamage src=4 hp=80 flags=0\n");
    // The approach starts after the banner: compare with the same step of an unnamed skill.
    const int64_t named = afterEntrance("walk range 0>4");
    play("skill src=0 id=202\ndamage src=4 hp=80 flags=0\n");
    const int64_t plain = afterEntrance("walk range 0>4");
    EXPECT_GE(named - plain, wait);
    EXPECT_LT(named - plain, wait + 17);
  }
}

// A step cut short by a skip: its pending named-skill wait ends without walking anyone out. A screen left
// during a walk: nothing reaches it afterwards.
TEST_F(Interpreter, CallbacksOfAStepCutShortDoNothing) {
  const std::string named = "skill src=0 id=205\ndamage src=4 hp=80 flags=0\n";
  play(named);
  const int64_t approach = afterEntrance("walk range 0>4");
  nav->showScreen("MAINUI_SCREEN");
  game::GameConfig::preScreen.reset();
  screenLog = {};
  steps.clear();
  arrive(wave(named));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("showEnemy"); }));
  const int64_t skipAt = screenLog.timeOf("showEnemy") + approach - 100;
  ASSERT_TRUE(stepUntil([&] { return nowMs() >= skipAt; }));
  ASSERT_FALSE(screenLog.has("walk range 0>4"));
  ctrl()->jumpReport();
  advance(3000, 16);
  EXPECT_FALSE(screenLog.has("walk range 0>4"));
  EXPECT_TRUE(steps.empty());

  times.walk = 2000;
  nav->showScreen("MAINUI_SCREEN");
  game::GameConfig::preScreen.reset();
  screenLog = {};
  arrive(wave("skill src=4 id=201\ndamage src=13 hp=-10 flags=0\n"));
  ASSERT_TRUE(stepUntil([&] { return screenLog.has("walk single 4>13"); }));
  nav->showScreen("MAINUI_SCREEN");
  advance(5000, 16);
  EXPECT_FALSE(screenLog.has("anim 4 7"));
  EXPECT_FALSE(screenLog.has("back 4"));
}

// --- the skill manager ---------------------------------------------------------------------------------------

// An effect of the factory that notes what is done to it.
struct NotingEffect : game::ISkillEffect {
  std::vector<std::string>* log;
  std::function<void()> finished, struck, casterDone;
  bool callbacks = true, disposed = false;
  explicit NotingEffect(std::vector<std::string>* l, std::function<void()> f) : log(l), finished(std::move(f)) {}
  void setNeedFlipEffect(bool flip) override { log->push_back(flip ? "flip" : "noflip"); }
  void setStructCallback(std::function<void()> c) override { struck = std::move(c); }
  void setMyEffectCallback(std::function<void()> c) override { casterDone = std::move(c); }
  void setCenterDes(game::IActiveObject*) override { log->push_back("centre"); }
  void play() override { log->push_back("play"); }
  void setNeedCallback(bool on) override { callbacks = on; }
  void dispose() override {
    if (disposed) return;
    disposed = true;
    log->push_back("dispose");
    SkillManager::getInstance().popSkillCache(this);
    if (callbacks && finished) finished();
  }
};

TEST_F(Interpreter, TheSkillFactoryPlaysItsKindsAndCompletionStopsThemWithoutCallbacks) {
  std::vector<std::string> log;
  auto& skills = SkillManager::getInstance();
  skills.setSkillFactory(
      [&](const std::string& type, SkillManager::SkillArgs args) -> std::shared_ptr<game::ISkillEffect> {
        log.push_back(type);
        if (type == SkillManager::SKILL_TYPE_BUFF) return nullptr;
        return std::make_shared<NotingEffect>(&log, args.callback);
      });
  int finished = 0, struck = 0;
  skills.playSkill(
      203, nullptr, {}, [&] { ++finished; }, [&] { ++struck; }, {}, nullptr, true);
  skills.playSkill(201, nullptr, {}, [&] { ++finished; });
  EXPECT_EQ(log, (std::vector<std::string>{"skill_type_cross", "centre", "flip", "play", "skill_type_fire", "noflip",
                                           "play"}));
  EXPECT_EQ(skills.skillCache().size(), 2u);
  // The buff type names no kind: struck, then finished, at once.
  skills.playSkill(
      206, nullptr, {}, [&] { ++finished; }, [&] { ++struck; });
  EXPECT_EQ(struck, 1);
  EXPECT_EQ(finished, 1);
  game::GameLayerMgr::skillEffectLayer->addChild(std::make_shared<platform::Sprite>());
  skills.setClipCacheClear([&] { log.push_back("clips"); });
  log.clear();
  skills.removeAllEffect(false);
  EXPECT_EQ(log, (std::vector<std::string>{"dispose", "dispose", "clips"}));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(skills.skillCache().empty());
  EXPECT_EQ(game::GameLayerMgr::skillEffectLayer->numChildren(), 0);
  // Pushing or popping none does nothing.
  skills.pushSkillCache(nullptr);
  skills.popSkillCache(nullptr);
  EXPECT_TRUE(skills.skillCache().empty());
}

TEST_F(Interpreter, OneBuffEffectPerPositionAndBuff) {
  auto& skills = SkillManager::getInstance();
  skills.addBuff(44, nullptr, 4);
  skills.addBuff(44, nullptr, 4);
  skills.addBuff(44, nullptr, 13);
  skills.addBuff(77, nullptr, 4);  // no row: id -1, merged with nothing
  skills.addBuff(77, nullptr, 4);
  EXPECT_EQ(skills.buffEffects(4).size(), 3u);
  EXPECT_EQ(skills.buffEffects(13).size(), 1u);
  auto first = std::dynamic_pointer_cast<game::RecordedBuffEffect>(skills.buffEffects(4)[0]);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getBuffId(), 44);
  EXPECT_EQ(first->plays, 1);
  skills.removeBuff(45, 4);  // not shown: nothing changes
  EXPECT_EQ(skills.buffEffects(4).size(), 3u);
  skills.removeBuff(44, 4);
  EXPECT_TRUE(first->disposed);
  EXPECT_EQ(skills.buffEffects(4).size(), 2u);
  skills.removeCardBuff(13);
  EXPECT_TRUE(skills.buffEffects(13).empty());
  skills.removeAllBuff();
  EXPECT_TRUE(skills.buffEffects(4).empty());
}

// With the skill-test screen open every lookup answers with its rows, and the same buff plays again.
TEST_F(Interpreter, TheSkillTestScreenSubstitutesItsRows) {
  auto& skills = SkillManager::getInstance();
  EXPECT_EQ(skills.getSkillNameById(201), "斩");
  EXPECT_EQ(skills.getBuffInfoIdBySkillId(2), 45);
  game::GameConfig::isTestSkill = true;
  game::GameConfig::testSkillObj = game::SkillInfo::getRecord(202);
  game::GameConfig::testBuffSkillObj = skills.getBuffSkillInfoBySkillId(2);
  EXPECT_EQ(skills.getSkillNameById(201), "火球");
  EXPECT_EQ(skills.getSkillNameById(999), "火球");
  EXPECT_EQ(skills.getBuffSkillInfoByBuffId(44)->getInt32("Csv_BuffId"), 45);
  EXPECT_EQ(skills.getBuffSkillInfoBySkillId(1)->getInt32("Csv_BuffId"), 44);  // no substitution here
  skills.addBuff(45, nullptr, 4);
  auto first = skills.buffEffects(4).at(0);
  skills.addBuff(45, nullptr, 4);
  ASSERT_EQ(skills.buffEffects(4).size(), 1u);
  EXPECT_NE(skills.buffEffects(4)[0], first);
  EXPECT_TRUE(std::dynamic_pointer_cast<game::RecordedBuffEffect>(first)->disposed);
}

}  // namespace
}  // namespace battletest
