/*
 * Runs one card figure in battle: its picture, HP bar and buff icons, its walks to a target and
 * back, its death and revival. setCardData stores the record and fills the view once there is a
 * stage; picture actions do nothing until both exist. The callbacks of the walk home and the death
 * fade set _backFinished and _deathFinished, which mcIsFinished reads to tell whether motion is
 * still running. The figure also listens to the battle model for revivals and writes its walking
 * state back there.
 */
#include "battle/figures/SceneCardObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleSceneModel.h"
#include "battle/figures/Buff.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/CardHp.h"
#include "battle/play/AnimationUtils.h"
#include "battle/play/PosHelpTools.h"
#include "battle/report/BattleActionInfo.h"
#include "battle/report/BattleCardInfo.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "shell/audio/SoundManager.h"
#include "uikit/icons/Avatar.h"

namespace game {

namespace {
// Null when no juggler exists, so that asking for one during teardown does not create it.
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}
constexpr double kHelpfulX = -21;
constexpr double kBuffTop = 2;
constexpr double kBuffStep = 25;
}  // namespace

SceneCardObject::SceneCardObject(int32_t pos, double width, double height, int hpType) : _pos(pos) {
  const double w = width < 0 ? Avatar::MEASURE_BIG.w : width;
  const double h = height < 0 ? Avatar::MEASURE_BIG.h : height;
  FixedSizeSprite::setWidth(w);
  FixedSizeSprite::setHeight(h);
  _cardpic = std::make_shared<Card2D>(w, h);
  _cardpic->updateIsBoss(false);
  _cardpic->initPos(pos);
  addChild(_cardpic);
  _hpprog = std::make_shared<CardHp>(hpType);
  _hpprog->setPosition(0, h + 2);
  _hpprog->setVisible(false);
  addChild(_hpprog);
  // The blink: the avatar fades out in 2 s and starts again, until it is stopped.
  _flashTween = std::make_shared<platform::Tween>(_cardpic, 2, platform::Ease::EaseInOut);
  _flashTween->fadeTo(0).setRepeatCount(0);
  model().addEventListener(BattleSceneModel::CARD_REVIVE,
                           platform::Listener::bind(this, &SceneCardObject::onCardRevive));
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE,
                   platform::Listener::bind(this, &SceneCardObject::onAddedToStage));
}

SceneCardObject::~SceneCardObject() {
  // model() goes through the manager's getInstance, so it is called here only while the manager
  // exists.
  if (platform::Singleton<ModenManager>::exists())
    model().removeEventListener(BattleSceneModel::CARD_REVIVE,
                                platform::Listener::bind(this, &SceneCardObject::onCardRevive));
  if (auto* j = juggler()) {
    if (_flashTween) j->remove(_flashTween.get());
    j->removeTweens(this);
  }
}

BattleSceneModel& SceneCardObject::model() const { return ModenManager::getInstance().initBattleSceneModel(); }

bool SceneCardObject::hasRecordOnStage() const { return _cardInfo && stage(); }

void SceneCardObject::setX(double v) {
  // The first x ever set becomes home: placed at 120 and later walked to 400, the figure still
  // returns to 120. setY does the same for y.
  if (_orignCenterX == UNSET) _orignCenterX = v;
  DisplayObject::setX(v);
}

void SceneCardObject::setY(double v) {
  if (_orignCenterY == UNSET) _orignCenterY = v;
  DisplayObject::setY(v);
}

// Sends tweened x and y through the overrides above, so a figure first placed by a tween records a
// home too.
bool SceneCardObject::setTweenProperty(std::string_view name, double value) {
  if (name == "x") {
    setX(value);
    return true;
  }
  if (name == "y") {
    setY(value);
    return true;
  }
  return FixedSizeSprite::setTweenProperty(name, value);
}

void SceneCardObject::onAddedToStage(platform::Event&) {
  // Data that arrived without a stage was only stored; it takes effect here.
  if (_cardInfo) setCardData(_cardInfo);
}

void SceneCardObject::isLock(bool flag) { _isLock = flag; }

// A living figure needs only its walk finished; a dead one also needs the death fade over, so a
// death in mid-walk waits for both.
bool SceneCardObject::mcIsFinished() const { return (!_isDeath || _deathFinished) && _backFinished; }

void SceneCardObject::addBuff(int32_t buffid) {
  if (auto shown = getBuff(buffid)) {
    ++shown->count;
    return;
  }
  auto buff = std::make_shared<Buff>(buffid);
  if (!buff->row()) return;
  addChild(buff);
  _buffArray.push_back(buff);
  layoutBuffs();
}

std::shared_ptr<Buff> SceneCardObject::getBuff(int32_t buffid) const {
  for (const auto& b : _buffArray)
    if (b->getId() == buffid) return b;
  return nullptr;
}

void SceneCardObject::removeBuff(int32_t buffid) {
  auto it = std::find_if(_buffArray.begin(), _buffArray.end(), [&](const auto& b) { return b->getId() == buffid; });
  // disposeParam(false) tells whether the icon is used up; until then it stays in the list.
  if (it != _buffArray.end() && (*it)->disposeParam(false)) _buffArray.erase(it);
  layoutBuffs();
}

void SceneCardObject::removeAllBuff() {
  // Moved out first, so the list is already empty while the icons are being disposed.
  auto all = std::move(_buffArray);
  _buffArray.clear();
  for (auto& b : all) b->disposeParam(true);
}

// Stacks helpful icons on the left and the others on the right, each column from the top without
// gaps: helpful, harmful, helpful gives y 2 and 27 on the left and y 2 on the right.
void SceneCardObject::layoutBuffs() {
  double helpfulY = kBuffTop, harmfulY = kBuffTop;
  for (auto& b : _buffArray) {
    if (b->isHelpful()) {
      b->setPosition(kHelpfulX, helpfulY);
      helpfulY += kBuffStep;
    } else {
      b->setPosition(width() + 1, harmfulY);
      harmfulY += kBuffStep;
    }
  }
}

void SceneCardObject::flashCard(bool value) {
  auto* j = juggler();
  if (!j || !_flashTween) return;
  if (value) {
    j->add(_flashTween);
  } else {
    j->remove(_flashTween.get());
  }
}

bool SceneCardObject::flashing() const {
  auto* j = juggler();
  return j && _flashTween && j->contains(_flashTween.get());
}

void SceneCardObject::normalCard() {
  if (hasRecordOnStage()) _cardpic->nomralCard();
}

void SceneCardObject::shadeCard(const std::string& shadeType) {
  if (hasRecordOnStage()) _cardpic->shadeCard(shadeType);
}

void SceneCardObject::setDrop(std::shared_ptr<BattleActionInfo> actionInfo) { _dropInfo = std::move(actionInfo); }

void SceneCardObject::handlerHp(int32_t value) {
  if (!_cardInfo || !_cardInfo->card) return;
  auto& c = *_cardInfo->card;
  // Summed in 64 bits so a large change cannot overflow; 120 of 500 with -200 gives -80, kept at
  // 0. A negative maximum counts as 0, because clamp needs its bounds in order.
  const int64_t hp = static_cast<int64_t>(c.Card_CurHP) + value;
  c.Card_CurHP = static_cast<int32_t>(std::clamp<int64_t>(hp, 0, std::max<int32_t>(c.Card_MaxHP, 0)));
  updateHp();
}

void SceneCardObject::updateHp() {
  if (!_cardInfo || !_cardInfo->card) return;
  const auto& c = *_cardInfo->card;
  if (c.Card_MaxHP > 0) {
    _hpprog->setProgress(static_cast<double>(c.Card_CurHP) / c.Card_MaxHP);
  } else if (c.Card_CurHP != 0) {
    // With no maximum to divide by, remaining HP shows a full bar; 0 of 0 leaves the bar alone.
    _hpprog->setProgress(1);
  }
}

void SceneCardObject::runAction(int32_t action, bool isLoop) {
  if (hasRecordOnStage()) _cardpic->execute(action, isLoop, _pos);
}

void SceneCardObject::runActionEx(int32_t action, std::function<void()> callback, const std::vector<std::any>& args) {
  if (hasRecordOnStage()) _cardpic->execute(action, false, _pos, std::move(callback), args);
}

void SceneCardObject::stopAction() {
  if (hasRecordOnStage()) _cardpic->stopAction();
}

void SceneCardObject::hideCard(bool value) {
  if (value) {
    removeChild(_cardpic.get());
  } else {
    addChild(_cardpic);
  }
}

std::shared_ptr<Card2D> SceneCardObject::createShadowCard(const std::any&) {
  return _cardpic ? _cardpic->clone() : nullptr;
}

void SceneCardObject::setBackFinished(bool value) {
  _backFinished = value;
  model().cardBackFinished = value;
}

void SceneCardObject::moveToSingleAttack(IActiveObject* attackCard, std::function<void()> callback) {
  attackMove(attackCard, SINGLE_ATTACK_GAP, false, std::move(callback));
}

void SceneCardObject::moveToRangeAttack(IActiveObject* centerCard, std::function<void()> callback) {
  attackMove(centerCard, RANGE_ATTACK_GAP, true, std::move(callback));
}

void SceneCardObject::attackMove(IActiveObject* target, double gap, bool shadow, std::function<void()> callback) {
  auto* targetObj = target ? target->asDisplayObject() : nullptr;
  if (!targetObj || !hasRecordOnStage()) {
    // There is no walk to make, yet the callback must still run, or whoever waits for it would
    // stall.
    if (callback) callback();
    return;
  }
  // The destination must be in the coordinates of this figure's parent; if no conversion is
  // possible, the target's raw x and y serve.
  auto at = PosHelpTools::transformPos(targetObj, parent());
  platform::Point d = at ? *at : platform::Point{targetObj->x(), targetObj->y()};
  // Stops beside the target, not on it: with a gap of, say, 80 and a target at 300, position 10
  // stops at 380 and position 3 at 220.
  d.x += _pos >= 9 ? gap : -gap;
  // Cleared on the way out, not in back(), so the figure counts as busy during the attack as well.
  setBackFinished(false);
  _cardpic->execute(CardActionManager::CARD_ACTION_MOVE, false, _pos, std::move(callback),
                    {std::any(d), std::any(shadow)});
}

void SceneCardObject::back() {
  if (!hasRecordOnStage()) {
    // Without a view there is no walk to wait for, so the figure counts as home at once.
    setBackFinished(true);
    return;
  }
  const platform::Point home{_orignCenterX == UNSET ? x() : _orignCenterX,
                             _orignCenterY == UNSET ? y() : _orignCenterY};
  _cardpic->execute(CardActionManager::CARD_ACTION_MOVE_BACK, false, _pos, [this] { setBackFinished(true); },
                    {std::any(home), std::any(false)});
}

void SceneCardObject::setDeath(bool value) {
  _isDeath = value;
  if (value && _cardInfo && _cardInfo->card) _cardInfo->card->Card_CurHP = 0;
  if (!_isDeath) return;
  auto* j = juggler();
  if (!j) return;
  // Ends the blink and any earlier fade, which would otherwise compete for the alpha. The bar's
  // length tween is kept under another key in CardHp and runs on.
  j->removeTweens(_cardpic.get());
  j->removeTweens(_hpprog.get());
  _deathFinished = false;
  j->tween(_cardpic, DEATH_SPEED, {{"alpha", 0}});
  auto fade = j->tween(_hpprog, DEATH_SPEED, {{"alpha", 0}});
  // Both fades last DEATH_SPEED, so the bar's callback speaks for the picture too.
  fade->onComplete = [this] {
    _deathFinished = true;
    deathEnded();
  };
  SoundManager::getInstance().playUIEffectSound("dead");
}

void SceneCardObject::deathEnded() {
  // Taken out before the flight, so one drop record cannot fly twice.
  auto drop = std::move(_dropInfo);
  _dropInfo.reset();
  if (!drop || !dropDestination) return;
  const int32_t kind = BattleSceneModel::getDropTypeByActionInfo(drop.get());
  auto to = dropDestination(kind);
  if (!to) return;
  const int32_t id = kind == BattleSceneModel::Drop_Card ? drop->DropCard_Id : drop->DropItem_Id;
  AnimationUtils::playDropGoodEffect(kind, id, handle(), to);
}

void SceneCardObject::onCardRevive(platform::Event& e) {
  const auto* r = e.dataAs<BattleSceneModel::CardRevive>();
  if (!r || r->pos != _pos || !_cardInfo) return;
  _isDeath = false;
  // The fade removed below will not report any more, so the flag is set here, and the alpha it
  // lowered is restored afterwards.
  _deathFinished = true;
  if (auto* j = juggler()) {
    j->removeTweens(_cardpic.get());
    j->removeTweens(_hpprog.get());
  }
  _cardpic->setAlpha(1);
  _hpprog->setAlpha(1);
  SoundManager::getInstance().playUIEffectSound("revive");
}

void SceneCardObject::setPos(int32_t pos) {
  _pos = pos;
  _cardpic->initPos(pos);
  if (pos < 9) _cardpic->flipCard();
}

void SceneCardObject::setCardData(std::shared_ptr<BattleCardInfo> cardInfo) {
  if (!cardInfo) return;
  _cardInfo = std::move(cardInfo);
  if (!stage()) return;
  _cardpic->setVisible(true);
  _hpprog->setVisible(true);
  setPos(_pos);
  _cardpic->setCardAvatar(_cardInfo);
  updateHp();
  isLock(_isLock);
  // Applied again last, so a dead figure's record gets HP 0 and the fade runs on the picture just
  // loaded.
  setDeath(_isDeath);
}

void SceneCardObject::dispose() {
  removeAllBuff();
  auto* j = juggler();
  if (j) j->removeTweens(this);
  auto& m = model();
  // Needs the record, so it comes before _cardInfo.reset(); from then on hasRecordOnStage() is
  // false and late picture calls do nothing.
  if (_cardInfo && _cardInfo->card && m.isPlayActionEnd()) {
    // The server's battle values are forgotten: an own card shows its computed values again.
    _cardInfo->card->setCard_Attack(-1);
    _cardInfo->card->setCard_Server_Hp(-1);
  }
  _cardInfo.reset();
  m.removeEventListener(BattleSceneModel::CARD_REVIVE, platform::Listener::bind(this, &SceneCardObject::onCardRevive));
  // A figure disposed in mid-walk cannot count on its callback, so both flags are set to done
  // here.
  m.cardBackFinished = true;
  _backFinished = true;
  if (j) {
    j->removeTweens(_cardpic.get());
    j->removeTweens(_hpprog.get());
    if (_flashTween) j->remove(_flashTween.get());
  }
  _cardpic->removeFromParent(true);
  _hpprog->removeFromParent(true);
  FixedSizeSprite::dispose();
}

}  // namespace game
