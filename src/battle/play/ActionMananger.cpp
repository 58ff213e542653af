/*
 * Plays a battle report's records against the figures of the bound controller. A skill record runs
 * through actionSkill, approach and cast; SkillManager then calls back at the struck moment, where
 * the results and HP words are applied, and at completion, where the controller is asked for the
 * next record. The phases share step_, and each carries the serial drawn when its step began, so a
 * late callback finds live() null and does nothing. Bout and fury records only update the model
 * and step on.
 */
#include "battle/play/ActionMananger.h"

#include <cstdlib>

#include "battle/BattleSceneModel.h"
#include "battle/figures/IActiveObject.h"
#include "battle/play/AnimationUtils.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/play/PosHelpTools.h"
#include "battle/play/SkillManager.h"
#include "battle/report/BattleActionInfo.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "session/models/ModenManager.h"
#include "session/net/MsgKey.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/BitmapNumberUtil.h"

namespace game {

namespace {
BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }

// Turns the raw figure into an owning pointer to its node; null when there is no figure or no
// node, or when the node is no longer owned by a shared pointer.
platform::DisplayObjectPtr nodeOf(IActiveObject* figure) {
  auto* node = figure ? figure->asDisplayObject() : nullptr;
  return node ? node->weak_from_this().lock() : nullptr;
}

// A named picture: not the empty name nor the "0" the tables write for none.
bool named(const std::string& name) { return !name.empty() && name != "0"; }

constexpr double kDigitSpace = -12;
constexpr double kWordStartX = 10;
}  // namespace

// The step under way: its skill record, row and the data gathered for it.
struct ActionMananger::Step {
  ActionPtr skill;
  CsvRowPtr row;
  // Positions, not pointers, are kept for caster and targets, so each phase looks its figures up
  // again and copes with one that has gone.
  int32_t caster = -1;
  bool goddess = false;
  std::vector<int32_t> targets;
  std::vector<ActionPtr> results;
  std::map<int32_t, std::vector<ActionPtr>> words;
  bool heal = false;
};

ActionMananger& ActionMananger::getInstance() { return platform::Singleton<ActionMananger>::getInstance(); }

ActionMananger::ActionMananger() = default;

// Pending callbacks hold alive_ weakly and test the flag as well, so one that has the lock while
// this object goes still sees false.
ActionMananger::~ActionMananger() { *alive_ = false; }

void ActionMananger::setSceneCtrl(BattleSceneCtrlBase* ctrl) {
  ctrl_ = ctrl;
  // Raising the serial makes callbacks of the earlier step stale even though the new controller is
  // live.
  ++serial_;
  step_.reset();
}

// Each deferred phase starts here: null for an outdated serial, an unbound controller or a battle
// already completed.
BattleSceneCtrlBase* ActionMananger::live(uint64_t serial) const {
  if (serial != serial_ || !ctrl_ || ctrl_->completed()) return nullptr;
  return ctrl_;
}

IActiveObject* ActionMananger::figure(int32_t pos) const { return ctrl_ ? ctrl_->getCardObjByPos(pos) : nullptr; }

void ActionMananger::runAction(const ActionPtr& actionInfo) {
  if (!actionInfo || !ctrl_) return;
  switch (actionInfo->Common_Type) {
    case MsgKey::BattleAction_Skill:
      // The skill branch takes its record from the model's current play pointer, not from
      // actionInfo, because target and result lookups need that pointer.
      actionSkill();
      break;
    case MsgKey::BattleAction_Bout:
      model().setCurBout(actionInfo->Bout_Cnt);
      ctrl_->playNextSkillAction(false);
      break;
    case MsgKey::BattleAction_AddFury:
      model().setGodFury(actionInfo->Common_SrcPos(), actionInfo->Goddess_Fury);
      ctrl_->playNextSkillAction(false);
      break;
    default:
      ctrl_->playNextSkillAction();
      break;
  }
}

void ActionMananger::actionSkill() {
  auto& m = model();
  const int32_t pointer = m.getCurPlayAction();
  auto record = m.getActionInfo(pointer);
  if (!record) return;
  // Drawn before the new Step is made: from here on nothing left over from the previous step can
  // act on this one.
  const uint64_t serial = ++serial_;
  step_ = std::make_unique<Step>();
  auto& step = *step_;
  step.skill = record;
  step.caster = record->Common_SrcPos();
  step.goddess = BattlePos::isGoddess(step.caster);
  step.row = SkillManager::getInstance().getSkillInfoById(record->Skill_Id);
  step.heal = m.getIsCureSkill(pointer);
  if (auto data = m.getAttackTarget(pointer)) {
    for (const auto& t : data->target) step.targets.push_back(t->Common_SrcPos());
    step.results = data->action;
    step.words = data->wordEffect;
  }
  IActiveObject* caster = figure(step.caster);
  // A step without targets, or whose caster is missing, shows its results at once and steps on.
  if (step.targets.empty() || !caster) {
    if (!caster && !step.targets.empty())
      platform::log::warn("skill step at {}: no figure at its source {}; results shown without a cast", pointer,
                          step.caster);
    // False leaves out the struck animation, since nothing was cast; results and words still
    // apply.
    structCallback(serial, false);
    // Asked again because onStruck may have bound another controller or started another step in
    // the meantime.
    if (auto* ctrl = live(serial)) ctrl->playNextSkillAction();
    return;
  }
  // Raises the caster to the top of its layer, so it passes in front of the other cards as it
  // walks. A goddess keeps her place.
  if (!step.goddess)
    if (auto* node = caster->asDisplayObject())
      if (auto* layer = node->parent()) layer->setChildIndex(node, layer->numChildren() - 1);

  const std::string name = step.row ? step.row->getString("Csv_SkillNameShow") : std::string();
  // Only rows of type 1 with a real picture name announce themselves, and the cast waits for that:
  // 1500 ms at scale 1, 750 ms at scale 2. A scale of zero or less counts as 1, which keeps the
  // division valid.
  if (step.row && step.row->getInt32("Csv_Type") == 1 && named(name)) {
    AnimationUtils::playSkillNameFlyEffect(name, nodeOf(caster), 0, 0, 1);
    const double scale = m.getCurScaleSpeedMultiple();
    const auto wait = static_cast<int64_t>(1500 / (scale > 0 ? scale : 1));
    std::weak_ptr<bool> alive = alive_;
    platform::App::instance().timers().setTimeout(
        [this, alive, serial] {
          if (auto a = alive.lock(); a && *a) approach(serial);
        },
        wait);
    return;
  }
  approach(serial);
}

// Picks the way to the target and hands cast over as the arrival callback. When there is no walk,
// cast is called directly with inPlace true, so that no walk back is arranged either.
void ActionMananger::approach(uint64_t serial) {
  auto* ctrl = live(serial);
  if (!ctrl || !step_) return;
  auto& step = *step_;
  IActiveObject* caster = figure(step.caster);
  if (!caster) return cast(serial, true);
  std::weak_ptr<bool> alive = alive_;
  auto castLater = [this, alive, serial] {
    if (auto a = alive.lock(); a && *a) cast(serial, false);
  };
  if (step.goddess) {
    if (auto* goddess = dynamic_cast<IGoddessObject*>(caster)) {
      goddess->moveToAttack(castLater, step.skill->Skill_Id);
      return;
    }
    return cast(serial, true);
  }
  // A missing row reads as 0 and casts in place, like a value other than 1 and 2.
  switch (step.row ? step.row->getInt32("Csv_Action") : 0) {
    case 1:
      // front() is valid here: actionSkill lets a step through to this point only with at least
      // one target.
      caster->moveToSingleAttack(figure(step.targets.front()), castLater);
      break;
    case 2:
      caster->moveToRangeAttack(ctrl->getCenterObj(step.caster, step.heal), castLater);
      break;
    default:
      cast(serial, true);
      break;
  }
}

void ActionMananger::cast(uint64_t serial, bool inPlace) {
  auto* ctrl = live(serial);
  if (!ctrl || !step_) return;
  auto& step = *step_;
  IActiveObject* caster = figure(step.caster);
  if (!caster) return;
  if (step.row) caster->runAction(step.row->getInt32("Csv_Attack_Animation"));
  std::vector<IActiveObject*> targets;
  // Positions whose figure has gone are left out, so this list may be shorter than step.targets.
  for (int32_t pos : step.targets)
    if (auto* t = figure(pos)) targets.push_back(t);
  std::weak_ptr<bool> alive = alive_;
  // Binds a phase method to this serial and to the lifetime check, giving a callback that is
  // harmless when it comes late.
  auto guard = [this, alive, serial](void (ActionMananger::*fn)(uint64_t)) {
    return [this, alive, serial, fn] {
      if (auto a = alive.lock(); a && *a) (this->*fn)(serial);
    };
  };
  std::function<void()> back;
  // The walk back exists only for a caster that walked out. A goddess is sent back in
  // completeCallback instead, once the whole effect is over.
  if (!inPlace && !step.goddess) {
    const int32_t pos = step.caster;
    back = [this, alive, serial, pos] {
      if (auto a = alive.lock(); !a || !*a || !live(serial)) return;
      if (auto* c = figure(pos)) c->back();
    };
  }
  auto struck = [this, alive, serial] {
    if (auto a = alive.lock(); a && *a) structCallback(serial, true);
  };
  // Positions from the split on belong to the right side; the two goddess indexes are decided by
  // name, not by comparison with the split.
  const bool flip = step.caster == BattlePos::RIGHT_GODDESS_INDEX ||
                    (step.caster >= BattlePos::LEFT_RIGHT_SPLIT && step.caster != BattlePos::LEFT_GODDESS_INDEX);
  SkillManager::getInstance().playSkill(
      step.skill->Skill_Id, caster, std::move(targets), guard(&ActionMananger::completeCallback), struck,
      std::move(back), ctrl->getCenterObj(step.caster, step.heal), flip, step.caster < BattlePos::LEFT_RIGHT_SPLIT);
}

void ActionMananger::completeCallback(uint64_t serial) {
  auto* ctrl = live(serial);
  if (!ctrl || !step_) return;
  if (step_->goddess)
    if (auto* g = figure(step_->caster)) g->back();
  ctrl->playNextSkillAction();
}

void ActionMananger::structCallback(uint64_t serial, bool withTargets) {
  auto* ctrl = live(serial);
  if (!ctrl || !step_) return;
  // Copied: the handlers below may start another step (none does today; the data must outlive them anyway).
  const Step step = *step_;
  auto& m = model();
  auto& skills = SkillManager::getInstance();
  if (withTargets && step.row) {
    // The struck animation starts before the results are applied, so a death in those results is
    // set after it.
    const int32_t struckAnimation = step.row->getInt32("Csv_Struck_Animation");
    for (int32_t pos : step.targets)
      if (auto* t = figure(pos)) t->runAction(struckAnimation);
  }
  StruckStep trace;
  trace.caster = step.caster;
  trace.skill = step.skill->Skill_Id;
  trace.targets = step.targets;
  trace.results = step.results;
  bool critical = false;
  for (const auto& r : step.results) {
    const int32_t pos = r->Common_SrcPos();
    IActiveObject* fig = figure(pos);
    switch (r->Common_Type) {
      case MsgKey::BattleAction_DropCard:
      case MsgKey::BattleAction_DropItem: {
        // A drop is counted with the controller even when no figure stands at its position; only
        // the figure's own drop mark needs one.
        const int32_t kind = BattleSceneModel::getDropTypeByActionInfo(r.get());
        if (kind == BattleSceneModel::Drop_Unknow) break;
        if (fig) fig->setDrop(r);
        ctrl->addDrop(kind);
        break;
      }
      case MsgKey::BattleAction_Death:
        if (!fig) break;
        // Buffs are held twice, on the figure by id and in SkillManager by position, so a death
        // clears both; adding and removing a buff below keep the same pairing.
        fig->setDeath(true);
        fig->removeAllBuff();
        skills.removeCardBuff(pos);
        break;
      case MsgKey::BattleAction_Bout:
        m.setCurBout(r->Bout_Cnt);
        break;
      case MsgKey::BattleAction_AddFury:
        m.setGodFury(pos, r->Goddess_Fury);
        break;
      case MsgKey::BattleAction_AddBuff: {
        if (!fig) break;
        fig->addBuff(r->Buff_Id);
        skills.addBuff(r->Buff_Id, fig, pos);
        auto row = skills.getBuffSkillInfoByBuffId(r->Buff_Id);
        const std::string name = row ? row->getString("Csv_SkillNameShow") : std::string();
        if (named(name)) AnimationUtils::playSkillNameFlyEffect(name, nodeOf(fig), 0, 0, 1);
        break;
      }
      case MsgKey::BattleAction_RemoveBuff:
        if (!fig) break;
        fig->removeBuff(r->Buff_Id);
        skills.removeBuff(r->Buff_Id, pos);
        break;
      case MsgKey::BattleAction_Damage:
        // Only noted here: three knocking hits in one step still shake the scene once, after the
        // loop.
        if (r->Common_Flags == BattleActionInfo::ACTION_DAMAGE_KNOCKING) critical = true;
        break;
      default:
        break;
    }
  }
  if (critical) {
    trace.shake = true;
    ctrl->shakeScene();
  }
  // The words come after the results, and it is they that change the HP shown, through handlerHp.
  for (const auto& [pos, list] : step.words) playWordArrEffect(pos, list, trace);
  // Called last, when shake and the word rows of the trace are filled in.
  if (onStruck) onStruck(trace);
}

void ActionMananger::playWordArrEffect(int32_t pos, const std::vector<ActionPtr>& list, StruckStep& trace) {
  if (list.empty()) return;
  IActiveObject* fig = figure(pos);
  std::vector<platform::DisplayObjectPtr> pictures;
  // A record without a picture still adds an empty row, so rows match the records one to one while
  // pictures may be fewer.
  auto& rows = trace.words[pos];
  for (const auto& r : list) {
    rows.push_back(wordParts(*r));
    if (auto picture = getWordEffectTarget(*r)) pictures.push_back(std::move(picture));
    if (fig) fig->handlerHp(r->Common_Hp);
  }
  // The model learns of a revive only when it is the last record for the position, with that
  // record's HP.
  if (list.back()->Common_Type == MsgKey::BattleAction_Revive) model().setCardRevive(pos, list.back()->Common_Hp);
  // Without a figure the source is null, and the words then rise from the middle of the effect
  // layer.
  AnimationUtils::playWordArrEffect(pictures, nodeOf(fig));
}

// A common hit of -120 gives the small red minus and "<small red prefix>:120"; a hit with another
// flag gives the big red pair. Sucking 35 HP gives "Word_XiXue" and green digits without a sign.
// With an HP of 0 the digits are dropped, so a damage record yields nothing and a suck or rebound
// its word alone.
std::vector<std::string> ActionMananger::wordParts(const BattleActionInfo& info) {
  std::vector<std::string> parts;
  bool big = false;
  switch (info.Common_Type) {
    case MsgKey::BattleAction_Revive:
      return {"Word_FuHuo"};
    case MsgKey::BattleAction_Dodge:
      return {"Word_ShanBi"};
    case MsgKey::BattleAction_SuckHp:
      parts.emplace_back("Word_XiXue");
      break;
    case MsgKey::BattleAction_Rebound:
      parts.emplace_back("Word_FanTan");
      break;
    case MsgKey::BattleAction_Damage:
      big = info.Common_Flags != BattleActionInfo::ACTION_DAMAGE_COMMON;
      break;
    default:
      return parts;
  }
  // Widened to 64 bits before the absolute value is taken, so the lowest 32-bit value does not
  // overflow.
  const int64_t hp = info.Common_Hp;
  const std::string digits = std::to_string(std::llabs(hp));
  if (hp < 0) {
    parts.emplace_back(big ? "RedBigNum_Minus" : "RedSmallNum_Minus");
    parts.push_back(BitmapNumberUtil::prefixOf(big ? BitmapNumberUtil::RedBigNum : BitmapNumberUtil::RedSmallNum) +
                    ":" + digits);
  } else if (hp > 0) {
    parts.push_back(BitmapNumberUtil::prefixOf(BitmapNumberUtil::GreenBigNum) + ":" + digits);
  }
  return parts;
}

platform::DisplayObjectPtr ActionMananger::getWordEffectTarget(const BattleActionInfo& info) {
  const auto parts = wordParts(info);
  if (parts.empty()) return nullptr;
  std::vector<platform::DisplayObjectPtr> pieces;
  for (const auto& part : parts) {
    // The colon is what tells digits from a picture name, so picture names in wordParts must not
    // contain one.
    const auto colon = part.find(':');
    if (colon != std::string::npos) {
      const std::string prefix = part.substr(0, colon);
      // Maps the texture prefix back to its number style; a prefix that matches neither red style
      // is drawn green.
      int style = BitmapNumberUtil::GreenBigNum;
      for (int s : {BitmapNumberUtil::RedBigNum, BitmapNumberUtil::RedSmallNum})
        if (BitmapNumberUtil::prefixOf(s) == prefix) style = s;
      pieces.push_back(
          BitmapNumberUtil::getInstance().createOne(style, part.substr(colon + 1), kDigitSpace, "battleUI"));
      continue;
    }
    const bool revive = part == "Word_FuHuo";
    const bool word = part.rfind("Word_", 0) == 0;
    if (word)
      pieces.push_back(ComponentsFactory::createCommonInstanceImg(part, 0, 0, revive ? 86 : 92, revive ? 46 : 48));
    else
      pieces.push_back(ComponentsFactory::createCommonInstanceImg(part, 0, 0, 0, 0, "battleUI"));
  }
  auto row = PosHelpTools::concatDisplayObject(pieces, kWordStartX);
  if (row) row->setTouchable(false);
  return row;
}

}  // namespace game
