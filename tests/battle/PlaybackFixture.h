#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "StandInScreen.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleWiring.h"
#include "battle/play/ActionMananger.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/play/BattleScreenFactory.h"
#include "battle/report/BattleFile.h"
#include "cards/CardsFixture.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/net/Connection.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "support/Paths.h"

namespace battletest {

// Skill rows by what the interpreter reads: 201 walks to its target, 202 walks to the centre, 203 casts in
// place, 205 a named skill (Type 1) with a name picture; 206 a buff-type skill.
inline const char* kSkillTable =
    "Id,Name,Attribute,Type,SkillNameShow,Action,Attack_Animation,Struck_Animation,MagicType\n"
    "key,nstr,i8,i8,str,i8,i32,i32,str\n"
    "201,斩,0,0,0,1,7,8,skill_type_fire\n"
    "202,火球,1,0,0,2,7,8,skill_type_chain\n"
    "203,雷,1,0,0,3,7,8,skill_type_cross\n"
    "205,治愈,1,1,skill_name_205,2,7,8,skill_type_fire\n"
    "206,光环,1,0,0,1,7,8,skill_type_buff\n";

// Both rows share the effect eff_buff. Buff 44 also has a name picture and an object effect, where
// buff 45 holds 0 in those two columns.
inline const char* kBuffSkillTable =
    "Id,BuffId,Name,SkillNameShow,MyEffect,MyEndEffect,MyEffectTimes,MyEndEffectTimes,MyEffectOffset,"
    "MyEndEffectOffset,ObjEffect\n"
    "key,i32,nstr,str,str,str,i32,i32,str,str,str\n"
    "1,44,坚盾,buff_name_44,eff_buff,0,0,0,0|0,0|0,obj_blue\n"
    "2,45,狂怒,0,eff_buff,0,0,0,0|0,0|0,0\n";

// The ids are the stage numbers that campaign reports and requests carry: a 141 body starting
// 0x12, 0x27 is little-endian 0x2712, stage 10002.
inline const char* kBarrierTable = "Id,Type,Name,MapId\nkey,i8,nstr,i32\n10001,1,迷雾森林,1\n10002,1,迷雾森林,1\n";

// The battle side wired with its real router, kind controllers and interpreter; the stand-in screen for every
// battle id; sends caught by the connection's in-process seam.
class PlaybackFixture : public BattleFixture {
 protected:
  // The order matters: the layers and the navigator need the stage, so the runtime is attached and
  // its stage published first. The tables are loaded before any report can arrive.
  void SetUp() override {
    BattleFixture::SetUp();
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", cardstest::expTable()},
        {"coef",
         "Name,Param1\nstr,i32\nGreenHeroCardExp,30\nBlueHeroCardExp,50\nPurpleHeroCardExp,80\n"
         "OrangeHeroCardExp,120\nCardDevourGold,50\n"},
        {"skill", kSkillTable},
        {"buffSkill", kBuffSkillTable},
        {"barrier", kBarrierTable},
        {"RushCfg", "Id,PhysicalAttack,SpellAttack\nkey,i32,i32\n0,0,0\n2,50,70\n"},
        {"item", "ItemId,Name,Quality\nkey,nstr,i8\n20001,石,3\n20002,晶,4\n"},
    });
    platform::media::AudioEngine::setForceSilent(true);
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    nav = std::make_shared<game::GameNavigator>();
    runtime->stage()->addChildAt(nav, 0);
    game::Global::navigator = nav;
    game::BattleWiring::install();
    game::BattleScreenFactory::set(screens());
    // Keeps each request instead of answering it, so a test that needs a reply must dispatch one
    // itself. The lambda holds this, which is why TearDown replaces it first.
    game::Connection::getInstance().setInProcess([this](int32_t id, const std::vector<uint8_t>& body, bool waits) {
      sends.push_back({id, body, waits});
    });
  }
  // Runs roughly backwards through SetUp: the connection's callback goes first, then both
  // references to the navigator, the layers and the stage, and the runtime only after everything
  // that was built on it.
  void TearDown() override {
    game::Connection::getInstance().setInProcess({});
    game::Global::navigator.reset();
    nav.reset();
    game::GameLayerMgr::clear();
    game::StageManager::gpuStage.reset();
    platform::resetSingletonsForTests();
    runtime.reset();
    platform::media::AudioEngine::setForceSilent(false);
    BattleFixture::TearDown();
  }

  game::BattleScreenFactory::Factory screens() {
    // Reads times when a screen is created and hands over a copy, so a test sets its times before
    // the report arrives. The log goes by pointer, so screenLog = {} also empties it for a screen
    // already open.
    return [this](const std::string& id) { return std::make_shared<StandInScreen>(id, &screenLog, times); };
  }

  struct Sent {
    int32_t id;
    std::vector<uint8_t> body;
    bool waits;
  };
  std::vector<int32_t> sentIds() const {
    std::vector<int32_t> ids;
    for (const auto& s : sends) ids.push_back(s.id);
    return ids;
  }

  // A report as the server sends it, played through the real router.
  void arrive(const std::string& text) { dispatch(145, game::BattleReportWriter::fromText(text)); }
  game::BattleSceneModel& model() { return battleModel(); }
  game::BattleSceneCtrlBase* ctrl() { return game::ActionMananger::getInstance().sceneCtrl(); }
  StandInScreen* screen() {
    auto* c = ctrl();
    return c ? dynamic_cast<StandInScreen*>(c->battleView()) : nullptr;
  }
  // Steps the clock in 16 ms frames until done() holds or ms have passed; returns whether it holds.
  bool stepUntil(const std::function<bool()>& done, int64_t ms = 60000) {
    // done() is asked before the first frame and once more after the loop, so it must not change
    // anything. The limit rounds up to whole frames: ms = 100 allows 7 frames, 112 ms.
    for (int64_t t = 0; t < ms && !done(); t += 16) advance(16, 16);
    return done();
  }

  // A name without a file is not reported here: fromSource then gets an empty text.
  static game::BattleFile packFile(const std::string& name) {
    std::ifstream in(testsupport::sourceDir() / "tools/devpack/battle/reports" / (name + ".txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return game::BattleFile::fromSource(text.str());
  }

  StandInTimes times;
  StandInLog screenLog;
  // Grows over the whole test; one that plays several fights clears it or counts on from the
  // earlier total.
  std::vector<Sent> sends;
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::GameNavigator> nav;
};

}  // namespace battletest
