#include <gtest/gtest.h>

#include <map>

#include "battle/PlaybackFixture.h"
#include "battle/figures/Buff.h"
#include "battle/figures/GoddesSkillEffect.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/figures/SceneFormationObject.h"
#include "battle/figures/SceneGoddessObject.h"
#include "battle/figures/ScenePlayerFormation.h"
#include "battle/replay/BattleReplay.h"
#include "platform/tween/Juggler.h"

namespace figurestest {
namespace {

using battletest::StandInLog;
using game::BattleReplay;

// What a wave's figures show when their formation goes: per position, HP, death and buffs shown.
struct FigureState {
  int32_t hp = 0;
  bool dead = false;
  // Buff id to its count.
  std::map<int32_t, int> buffs;
  bool operator==(const FigureState&) const = default;
};
using WaveEnd = std::map<int32_t, FigureState>;

// The stand-in screen, noting its figures' state when the enemy goes and when it closes.
class NotingStandIn : public battletest::StandInScreen {
 public:
  // The log and the list are borrowed and must outlive the screen, which writes one more snapshot
  // when it is disposed.
  NotingStandIn(std::string id, StandInLog* log, std::vector<WaveEnd>* ends)
      : StandInScreen(std::move(id), log, {}), ends_(ends) {}
  void clearEnemyFormation() override {
    // Noted before the base class clears the enemy, while figure() can still find it.
    note();
    StandInScreen::clearEnemyFormation();
  }
  void clearFormation() override {
    note();
    StandInScreen::clearFormation();
  }
  void dispose() override {
    note();
    StandInScreen::dispose();
  }

 private:
  // Goes over the 18 figure positions, so the goddesses are left out, and skips a position whose
  // figure has no card.
  void note() {
    WaveEnd end;
    for (int32_t pos = 0; pos < 18; ++pos)
      if (auto* f = figure(pos); f && f->getCardData()) end[pos] = {f->hp, f->getDeath(), f->buffs};
    // An empty snapshot is not stored. Closing a screen that was already cleared therefore adds no
    // entry, and the lists of both screens stay comparable by index.
    if (!end.empty()) ends_->push_back(end);
  }
  std::vector<WaveEnd>* ends_;
};

// A battle screen of the real figures: both formations in an object layer, the goddesses of the layout; the
// other screen operations as the stand-in has them.
class FiguresScreen : public game::AModuleView, public game::IBattleSceneView {
 public:
  FiguresScreen(StandInLog* log, std::vector<WaveEnd>* ends) : log_(log), ends_(ends) {}

  void configUI() override {
    auto& m = battletest::battleModel();
    m.resetCurBattleBarrier();
    m.setIsPauseState(false);
    layer_ = std::make_shared<platform::Sprite>();
    addChild(layer_);
    for (int32_t pos : {game::BattlePos::LEFT_GODDESS_INDEX, game::BattlePos::RIGHT_GODDESS_INDEX}) {
      auto g = std::make_shared<game::SceneGoddessObject>();
      if (pos == game::BattlePos::LEFT_GODDESS_INDEX) g->reverseGodAvatar();
      // The goddesses get the screen as their container and not layer_, so they are independent of
      // the formations that drop() removes between waves.
      g->setContainer(std::static_pointer_cast<platform::DisplayObjectContainer>(handle()));
      goddesses_[pos] = g;
    }
    AModuleView::configUI();
  }
  void dispose() override {
    // Has to precede drop(), which resets both formation pointers; after that sides() is empty and
    // the last wave would go unrecorded.
    note();
    battletest::battleModel().setPlayActionEnd();
    drop();
    for (auto& [pos, g] : goddesses_) g->dispose();
    goddesses_.clear();
    AModuleView::dispose();
  }

  void initFormation() override {
    // A repeated call replaces the formations instead of stacking a second pair on the layer. The
    // goddesses live on and only get new card data.
    drop();
    auto self = std::static_pointer_cast<platform::DisplayObjectContainer>(layer_);
    left_ = std::make_shared<game::ScenePlayerFormation>(true, self);
    right_ = std::make_shared<game::SceneFormationObject>(false, self);
    layer_->addChild(left_);
    layer_->addChild(right_);
    for (auto& [pos, g] : goddesses_) g->setCardData(battletest::battleModel().getCardInfoByPos(pos));
  }
  void move(std::function<void()> callback) override {
    // Nothing travels here; the walk is just a wait of 0.3 s. The callback is captured by value
    // because the parameter is gone by the time the call comes.
    platform::Juggler::main().delayedCall(
        [callback] {
          if (callback) callback();
        },
        0.3, this);
  }
  void setWalkState(bool value) override {
    if (left_) left_->setWalkState(value);
  }
  void showEnemyFormation() override {
    if (right_) right_->setVisible(true);
  }
  void clearEnemyFormation() override {
    // The snapshot covers both sides, not the enemy alone. Once right_ is reset, later calls such
    // as setDeath() and isLock() reach the left side only.
    note();
    if (right_) right_->removeFromParent(true);
    right_.reset();
  }
  void clearFormation() override {
    note();
    drop();
  }
  // Does nothing on a second call, which happens when dispose() follows clearFormation().
  void drop() {
    if (left_) left_->removeFromParent(true);
    if (right_) right_->removeFromParent(true);
    left_.reset();
    right_.reset();
  }
  void setDeath() override {
    for (auto* f : sides()) f->setDeath();
  }
  void isLock(bool flag) override {
    for (auto* f : sides()) f->isLock(flag);
  }
  void removeAllBuff() override {
    for (auto* f : sides()) f->removeAllBuff();
  }
  void showPlayCtrlBtn(bool flag) override {
    log_->controlsShown = flag;
    if (flag) ++log_->shown;
  }
  game::BattleTopUIBase* getTopUI() override { return nullptr; }
  void addDrop(int32_t) override {}
  // With no enemy formation there is nothing to wait for, so the answer is true; false would keep
  // a caller waiting on figures that are gone.
  bool isFinishedDropAnimate() override { return !right_ || right_->isFinishedDropAnimate(); }
  game::IActiveObject* getCardObjByPos(int32_t pos) override {
    // Looked up before the split at 9, which holds for figure positions only.
    if (auto it = goddesses_.find(pos); it != goddesses_.end()) return it->second.get();
    auto* side = pos < 9 ? static_cast<game::SceneFormationObject*>(left_.get()) : right_.get();
    return side ? side->getCardObjByPos(pos) : nullptr;
  }
  // 4 is the middle of the left positions 0 to 8 and 13 the middle of the right ones 9 to 17. For
  // position 2 the own centre is 4 and the other centre 13; for 11 it is the reverse.
  game::IActiveObject* getSelfCenterObj(int32_t pos) override { return getCardObjByPos(leftSide(pos) ? 4 : 13); }
  game::IActiveObject* getOtherCenterObj(int32_t pos) override { return getCardObjByPos(leftSide(pos) ? 13 : 4); }
  platform::DisplayObject* asDisplayObject() override { return this; }

  void note() {
    WaveEnd end;
    for (auto* side : sides())
      for (const auto& [pos, f] : side->getCardDic()) {
        auto* card = side->figureAt(pos);
        auto info = f ? f->getCardData() : nullptr;
        if (!card || !info || !info->card) continue;
        FigureState s{info->card->Card_CurHP, card->getDeath(), {}};
        for (const auto& b : card->buffs()) s.buffs[b->getId()] = b->count;
        end[pos] = s;
      }
    if (!end.empty()) ends_->push_back(end);
  }

 private:
  static bool leftSide(int32_t pos) { return pos < 9 || pos == game::BattlePos::LEFT_GODDESS_INDEX; }
  std::vector<game::SceneFormationObject*> sides() {
    std::vector<game::SceneFormationObject*> out;
    if (left_) out.push_back(left_.get());
    if (right_) out.push_back(right_.get());
    return out;
  }

  // This log and the list after it belong to the test and must outlive the screen.
  StandInLog* log_;
  std::vector<WaveEnd>* ends_;
  std::shared_ptr<platform::Sprite> layer_;
  std::shared_ptr<game::ScenePlayerFormation> left_;
  std::shared_ptr<game::SceneFormationObject> right_;
  std::map<int32_t, std::shared_ptr<game::SceneGoddessObject>> goddesses_;
};

// The sample fights replayed over the real figures, against the same fights over the stand-in.
class FiguresReplay : public battletest::PlaybackFixture {
 protected:
  void SetUp() override {
    PlaybackFixture::SetUp();
    // The stand-in's tables plus a buff row for the fights' buff.
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", cardstest::expTable()},
        {"coef", "Name,Param1\nstr,i32\nCardDevourGold,50\n"},
        {"skill", battletest::kSkillTable},
        {"buffSkill", battletest::kBuffSkillTable},
        {"barrier", battletest::kBarrierTable},
        {"buff", "Id,Name,Desc,ClassName,Helpful\nkey,nstr,nstr,str,i8\n44,坚盾,,buff_icon_1,1\n"},
        {"RushCfg", "Id,PhysicalAttack,SpellAttack\nkey,i32,i32\n0,0,0\n"},
        {"item", "ItemId,Name,Quality\nkey,nstr,i8\n20001,石,3\n"},
    });
  }
  void TearDown() override {
    // The cache of skill name pictures is static and would otherwise carry over into the next
    // test. It is emptied while the stage of this one still stands.
    game::GoddesSkillEffect::dispose();
    PlaybackFixture::TearDown();
  }
  BattleReplay::Result play(const std::string& name, bool real, std::vector<WaveEnd>* ends, bool rest = false) {
    BattleReplay::Options o;
    o.rest = rest;
    if (real) {
      // The replay may ask for a screen more than once, so the factory builds a new one per call,
      // and all of them append to the same list.
      o.screens = [this, ends](const std::string&) { return std::make_shared<FiguresScreen>(&screenLog, ends); };
    } else {
      o.screens = [this, ends](const std::string& id) { return std::make_shared<NotingStandIn>(id, &screenLog, ends); };
    }
    BattleReplay replay(packFile(name), o);
    auto result = replay.run();
    // A fight whose screen stays open ends with its figures on it: closing it notes them.
    nav->clearScreen();
    return result;
  }
  // Cuts each trace line up to its first space and keeps what then starts with "step" or "send":
  // "a step 3" becomes "step 3". A line without a space is tested whole, since npos + 1 wraps to
  // 0.
  static std::vector<std::string> steps(const BattleReplay::Result& r) {
    std::vector<std::string> out;
    for (const auto& l : r.trace) {
      auto text = l.substr(l.find(' ') + 1);
      if (text.rfind("step", 0) == 0 || text.rfind("send", 0) == 0) out.push_back(text);
    }
    return out;
  }
};

TEST_F(FiguresReplay, TheSampleFightsGiveTheSameTraceAndEndAsTheReportSays) {
  for (const char* name : {"campaign_three_waves", "lost_wave", "world_boss", "stored_arena", "tower_floor"}) {
    // A tower floor at a rest asks for the next floor and is refused: it never completes, on any screen.
    for (bool rest : {false, std::string(name) != "tower_floor"}) {
      // For tower_floor the inner list is {false, false}, so both of its passes play without the
      // rest.
      SCOPED_TRACE(std::string(name) + (rest ? " rest" : ""));
      std::vector<WaveEnd> standIn, real;
      auto expected = play(name, false, &standIn, rest);
      // Both plays write to the same log, so the second has to start from an empty one.
      screenLog = {};
      auto got = play(name, true, &real, rest);
      ASSERT_TRUE(expected.completed);
      ASSERT_TRUE(got.completed);

      EXPECT_EQ(steps(got), steps(expected));
      // Fatal on purpose: the loop below uses one index for both lists.
      ASSERT_EQ(real.size(), standIn.size());
      for (size_t w = 0; w < real.size(); ++w)
        for (const auto& [pos, s] : standIn[w]) {
          auto it = real[w].find(pos);
          ASSERT_NE(it, real[w].end()) << "wave " << w << " pos " << pos;
          EXPECT_EQ(it->second.dead, s.dead) << "wave " << w << " pos " << pos;
          EXPECT_EQ(it->second.buffs, s.buffs) << "wave " << w << " pos " << pos;
          EXPECT_EQ(it->second.hp, s.hp) << "wave " << w << " pos " << pos;
        }
    }
  }
}

}  // namespace
}  // namespace figurestest
