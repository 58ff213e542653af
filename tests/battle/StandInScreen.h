/*
 * Replaces the battle screen and its figures with versions that draw no battle art, write what
 * they are asked into a log with the clock time, and end their animations after set times. A
 * controller opens the screen, fetches figures by position and orders walks, hits and deaths;
 * delayed callbacks come from the app's timers, so the fight advances only when the clock does.
 * Screen and figures share the battle model, through which a figure tells that it is back home.
 * The log belongs to the test and must outlive them both.
 */
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSceneModel.h"
#include "battle/figures/IActiveObject.h"
#include "battle/play/IBattleSceneView.h"
#include "battle/report/BattleActionInfo.h"
#include "platform/core/App.h"
#include "platform/display/Sprite.h"
#include "session/models/ModenManager.h"
#include "shell/modulebase/AModuleView.h"

namespace battletest {

// How long the stand-in's figures and entrance take, in manual-clock ms.
struct StandInTimes {
  int64_t entrance = 300;  // the screen's move
  // Out and home are timed separately, so a full trip takes twice this.
  int64_t walk = 250;      // each walk out, walk home and goddess entrance
  int64_t death = 1000;    // a death animation
  int64_t drop = 0;        // from the end of the death to the start of the drop's flight
};

// What the stand-in screen and its figures were asked, in order ("walk 4>13", "hp 13 -300", "lock 1" ...).
inline game::BattleSceneModel& battleModel() { return game::ModenManager::getInstance().initBattleSceneModel(); }
// The same clock the timers run on, so logged times can be compared exactly with the times set.
inline int64_t nowMs() { return platform::App::instance().now(); }

// calls and at run in parallel, one entry each per add. Reset the log as a whole with = {}, or the
// times no longer match their lines.
struct StandInLog {
  std::vector<std::string> calls;
  std::vector<int64_t> at;  // the clock time of each call
  // Counts only the times the control is turned on; controlsShown holds the latest state.
  int shown = 0;            // next-wave control shown (times)
  bool controlsShown = false;
  void add(std::string line) {
    calls.push_back(std::move(line));
    at.push_back(nowMs());
  }
  // Compares whole lines: "anim 4" does not find "anim 4 7".
  bool has(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
  size_t count(const std::string& line) const { return std::count(calls.begin(), calls.end(), line); }
  // Time of the n-th call (0 = first) that is line, -1 when there is none.
  int64_t timeOf(const std::string& line, size_t n = 0) const {
    // n goes down only on a matching line, because && skips the second test otherwise. With n = 1
    // the first match lowers it to 0 and the second one returns.
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == line && n-- == 0) return at[i];
    return -1;
  }
};

// A figure that records every call; its walks, death and drop end at set clock times.
class StandInFigure : public game::IGoddessObject {
 public:
  // The times are copied, so changing the test's times later does not affect a figure already
  // built.
  StandInFigure(int32_t pos, StandInLog* log, const StandInTimes& times) : pos_(pos), log_(log), times_(times) {
    node_ = std::make_shared<platform::Sprite>();
  }
  ~StandInFigure() override { *alive_ = false; }

  void isLock(bool flag) override { locked = flag; }
  // Polled, not signalled: the figure is finished once it is home, its death animation is over and
  // its drop, if it has one, has started. A goddess counts as finished at any time, so she holds
  // nothing up.
  bool mcIsFinished() const override {
    if (isGoddess()) return true;
    const int64_t now = nowMs();
    if (!home_) return false;
    if (dead_ && now < deathEnds_) return false;
    // With death = 1000 and drop = 200, a figure that dies at 5000 is finished from 6200 on, or
    // from 6000 without a drop.
    if (dead_ && drop_ && now < deathEnds_ + times_.drop) return false;
    return true;
  }
  // Counts per id: a buff added twice stays until it is removed twice.
  void addBuff(int32_t buffid) override {
    ++buffs[buffid];
    log_->add("addBuff " + std::to_string(pos_) + " " + std::to_string(buffid));
  }
  // The figure counts as away until the walk home ends; only then does it set the model's
  // cardBackFinished, and a goddess leaves that flag alone.
  void back() override {
    log_->add("back " + std::to_string(pos_));
    later(times_.walk, [this] {
      home_ = true;
      if (!isGoddess()) battleModel().cardBackFinished = true;
    });
  }
  void flashCard(bool) override {}
  void normalCard() override {}
  void setDrop(std::shared_ptr<game::BattleActionInfo> actionInfo) override {
    drop_ = std::move(actionInfo);
    log_->add("drop " + std::to_string(pos_));
  }
  std::shared_ptr<game::BattleCardInfo> getCardData() const override { return data_; }
  bool getDeath() const override { return dead_; }
  int32_t getPos() const override { return pos_; }
  // The log keeps the value asked for, not the change made: -600 on 500 hp leaves 0 but logs -600.
  void handlerHp(int32_t value) override {
    hp = std::clamp(hp + value, 0, maxHp);
    log_->add("hp " + std::to_string(pos_) + " " + std::to_string(value));
  }
  void moveToRangeAttack(IActiveObject* centerCard, std::function<void()> callback) override {
    walkOut(centerCard, "range", std::move(callback));
  }
  void moveToSingleAttack(IActiveObject* attackCard, std::function<void()> callback) override {
    walkOut(attackCard, "single", std::move(callback));
  }
  // Unlike the two walks, this leaves home_ and the model's flag untouched.
  void moveToAttack(std::function<void()> callback, int32_t skillId) override {
    log_->add("goddess " + std::to_string(pos_) + " " + std::to_string(skillId));
    later(times_.walk, std::move(callback));
  }
  void removeAllBuff() override { buffs.clear(); }
  void removeBuff(int32_t buffid) override {
    // Removing a buff the figure does not have changes nothing but is still logged.
    if (auto it = buffs.find(buffid); it != buffs.end() && --it->second <= 0) buffs.erase(it);
    log_->add("removeBuff " + std::to_string(pos_) + " " + std::to_string(buffid));
  }
  void runAction(int32_t action, bool) override {
    log_->add("anim " + std::to_string(pos_) + " " + std::to_string(action));
  }
  void setDeath(bool value) override {
    // Only the change from alive to dead starts the animation time; a repeated call is logged but
    // does not extend it.
    if (value && !dead_) deathEnds_ = nowMs() + times_.death;
    dead_ = value;
    if (value) hp = 0;
    log_->add(std::string(value ? "death " : "alive ") + std::to_string(pos_));
  }
  void setPos(int32_t pos) override { pos_ = pos; }
  void shadeCard(const std::string&) override {}
  void setCardData(std::shared_ptr<game::BattleCardInfo> cardInfo) override {
    data_ = std::move(cardInfo);
    // The card's hp at this moment becomes the maximum, at least 1 to keep the clamp range valid.
    // A card with 0 hp therefore starts at 1 until setDeath puts it to 0.
    if (data_ && data_->card) hp = maxHp = std::max(1, data_->card->Card_CurHPEx());
  }
  platform::DisplayObject* asDisplayObject() override { return node_.get(); }

  std::map<int32_t, int> buffs;
  bool locked = false;
  int32_t hp = 0;
  int32_t maxHp = 1;

 private:
  bool isGoddess() const { return game::BattlePos::isGoddess(pos_); }
  void walkOut(IActiveObject* to, const char* how, std::function<void()> callback) {
    log_->add(std::string("walk ") + how + " " + std::to_string(pos_) + ">" +
              (to ? std::to_string(to->getPos()) : "none"));
    // Without a target nobody leaves home, and the callback runs at once, inside this call.
    if (!to) {
      if (callback) callback();
      return;
    }
    // Cleared before the timer starts, so a poll in the same frame already sees the figure away.
    home_ = false;
    battleModel().cardBackFinished = false;
    later(times_.walk, std::move(callback));
  }
  // The timer holds only a weak reference to the token, so a figure destroyed in the meantime gets
  // no callback. back() relies on this, as its lambda uses this.
  void later(int64_t ms, std::function<void()> fn) {
    std::weak_ptr<bool> alive = alive_;
    platform::App::instance().timers().setTimeout(
        [alive, fn = std::move(fn)] {
          if (auto a = alive.lock(); a && *a && fn) fn();
        },
        ms);
  }

  int32_t pos_;
  StandInLog* log_;
  StandInTimes times_;
  std::shared_ptr<platform::Sprite> node_;
  std::shared_ptr<game::BattleCardInfo> data_;
  std::shared_ptr<game::BattleActionInfo> drop_;
  bool dead_ = false;
  bool home_ = true;
  int64_t deathEnds_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The battle screen of every kind, as a module screen the kinds' controllers open; it keeps a figure on every
// position of each formation and the goddesses of the layout, and records what it is asked.
class StandInScreen : public game::AModuleView, public game::IBattleSceneView {
 public:
  StandInScreen(std::string id, StandInLog* log, StandInTimes times) : id_(std::move(id)), log_(log), times_(times) {}
  ~StandInScreen() override { *alive_ = false; }

  // Opening resets the wave index and the pause, so a test that wants a later wave must wait for
  // the "open" line before moving the index on.
  void configUI() override {
    log_->add("open " + id_);
    battleModel().resetCurBattleBarrier();
    battleModel().setIsPauseState(false);
    AModuleView::configUI();
  }
  // Ends the running action in the model first; dropping the figures then silences their pending
  // timers.
  void dispose() override {
    battleModel().setPlayActionEnd();
    figures_ = {};
    AModuleView::dispose();
  }

  // Builds all figures anew from the model's cards. An ordinary position gets a figure even
  // without a card, a goddess only when the model has one for her, and position 18 stays empty.
  void initFormation() override {
    log_->add("initFormation");
    figures_ = {};
    for (int32_t pos = 0; pos < game::BattlePos::COUNT; ++pos) {
      const bool goddess = game::BattlePos::isGoddess(pos);
      if (pos == 18) continue;
      auto info = battleModel().getCardInfoByPos(pos);
      if (goddess && !info) continue;
      auto f = std::make_shared<StandInFigure>(pos, log_, times_);
      f->setCardData(info);
      // A card that arrives with 0 hp starts out dead. This also starts its death time, so it is
      // not finished until that has passed.
      if (!goddess && info && info->card && info->card->Card_CurHPEx() == 0) f->setDeath(true);
      figures_[static_cast<size_t>(pos)] = f;
    }
    enemy_ = true;
  }
  // Logs the wave index, so "move 0" is the first wave's entrance. The callback is dropped if the
  // screen is gone before the time is up.
  void move(std::function<void()> callback) override {
    log_->add("move " + std::to_string(battleModel().getCurBattleBarrier()));
    std::weak_ptr<bool> alive = alive_;
    platform::App::instance().timers().setTimeout(
        [alive, callback] {
          if (auto a = alive.lock(); a && *a && callback) callback();
        },
        times_.entrance);
  }
  void setWalkState(bool value) override { log_->add(std::string("walking ") + (value ? "1" : "0")); }
  void showEnemyFormation() override { log_->add("showEnemy"); }
  // Empties positions 9 to 17 and leaves the goddesses. With enemy_ false, isFinishedDropAnimate
  // then answers true at once.
  void clearEnemyFormation() override {
    log_->add("clearEnemy");
    for (int32_t pos = 9; pos < 18; ++pos) figures_[static_cast<size_t>(pos)].reset();
    enemy_ = false;
  }
  void clearFormation() override {
    log_->add("clearFormation");
    for (int32_t pos = 0; pos < 18; ++pos) figures_[static_cast<size_t>(pos)].reset();
    enemy_ = false;
  }
  // Brings the figures in line with the model's deaths. Those already dead are passed over, so no
  // second "death" line is logged.
  void setDeath() override {
    for (int32_t pos = 0; pos < 18; ++pos)
      if (auto& f = figures_[static_cast<size_t>(pos)]; f && battleModel().isDeath(pos) && !f->getDeath())
        f->setDeath(true);
  }
  void isLock(bool flag) override {
    log_->add(std::string("lock ") + (flag ? "1" : "0"));
    for (auto& f : figures_)
      if (f) f->isLock(flag);
  }
  void removeAllBuff() override {
    log_->add("removeAllBuff");
    for (auto& f : figures_)
      if (f) f->removeAllBuff();
  }
  void showPlayCtrlBtn(bool flag) override {
    log_->controlsShown = flag;
    if (flag) ++log_->shown;
    log_->add(std::string("controls ") + (flag ? "1" : "0"));
  }
  game::BattleTopUIBase* getTopUI() override { return nullptr; }
  void addDrop(int32_t type) override { log_->add("addDrop " + std::to_string(type)); }
  // Looks at the enemy side only: one figure there that is away, still dying or waiting for its
  // drop is enough to answer false.
  bool isFinishedDropAnimate() override {
    if (!enemy_) return true;
    for (int32_t pos = 9; pos < 18; ++pos)
      if (auto& f = figures_[static_cast<size_t>(pos)]; f && !f->mcIsFinished()) return false;
    return true;
  }
  game::IActiveObject* getCardObjByPos(int32_t pos) override { return figure(pos); }
  // Positions 4 and 13 are the centres of the two sides: for 2 its own centre is 4 and the other
  // 13, for 12 it is the reverse. Either can be null after a clear.
  game::IActiveObject* getSelfCenterObj(int32_t pos) override { return figure(leftSide(pos) ? 4 : 13); }
  game::IActiveObject* getOtherCenterObj(int32_t pos) override { return figure(leftSide(pos) ? 13 : 4); }
  platform::DisplayObject* asDisplayObject() override { return this; }

  // Null for a position out of range as well as for an empty one.
  StandInFigure* figure(int32_t pos) const {
    return pos >= 0 && pos < game::BattlePos::COUNT ? figures_[static_cast<size_t>(pos)].get() : nullptr;
  }

 private:
  static bool leftSide(int32_t pos) { return pos < 9 || pos == game::BattlePos::LEFT_GODDESS_INDEX; }

  std::string id_;
  StandInLog* log_;
  StandInTimes times_;
  std::array<std::shared_ptr<StandInFigure>, game::BattlePos::COUNT> figures_{};
  bool enemy_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace battletest
