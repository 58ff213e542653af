/*
 * Lays out one side's figures on a grid and passes group orders on to them. Construction picks the
 * side's place on the screen, then walks that side's positions, and addFigure turns the model's
 * record for each into a figure stored by position in _cardObjDic. Lookups and group calls go
 * through that dictionary, which shares ownership of the figures until dispose empties it.
 */
#include "battle/figures/SceneFormationObject.h"

#include "battle/BattleSceneModel.h"
#include "battle/figures/SceneBossCard.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/report/BattleCardInfo.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"

namespace game {

SceneFormationObject::SceneFormationObject(bool isLeft,
                                           const std::shared_ptr<platform::DisplayObjectContainer>& container)
    : SceneFormationObject(isLeft, container, NoBuild{}) {
  // A virtual call made here could not reach a subclass override, so subclasses take the NoBuild
  // constructor and build their figures themselves.
  SceneFormationObject::initCardList();
}

SceneFormationObject::SceneFormationObject(bool isLeft,
                                           const std::shared_ptr<platform::DisplayObjectContainer>& container, NoBuild)
    : _IsLeft(isLeft), _container(container) {
  setWidth(WIDTH);
  setHeight(HEIGHT);
  // The right side is measured from the right edge: a container 1000 wide gives x = 1000 - 366 -
  // 29 = 605. A missing container, or one without a width yet, falls back to the game width.
  const double w = container && container->width() > 0 ? container->width() : GameConfig::GAME_WIDTH;
  DisplayObject::setPosition(isLeft ? MARGIN : w - WIDTH - MARGIN, TOP);
}

SceneFormationObject::~SceneFormationObject() {
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().removeTweens(this);
}

BattleSceneModel& SceneFormationObject::model() const { return ModenManager::getInstance().initBattleSceneModel(); }

platform::Point SceneFormationObject::getCoordinateByPos(int32_t pos) const {
  // The index counts row by row from 0: k = 5 is column 2 of row 1, so the point is (274, 157).
  const int32_t k = BattleSceneModel::getKeyboardByPos(pos);
  return {(k % 3) * CELL_W, (k / 3) * CELL_H};
}

void SceneFormationObject::place(const std::shared_ptr<SceneCardObject>& figure, int32_t pos) {
  const auto p = getCoordinateByPos(pos);
  figure->setPosition(p.x, p.y);
}

void SceneFormationObject::initCardList() {
  for (int32_t pos : BattleSceneModel::getPosArrayByIsLeft(_IsLeft)) addFigure(pos, model().getCardInfoByPos(pos));
}

std::shared_ptr<SceneCardObject> SceneFormationObject::addFigure(int32_t pos, std::shared_ptr<BattleCardInfo> info) {
  const auto row = info && info->card ? info->card->pCsv : nullptr;
  std::shared_ptr<SceneCardObject> figure;
  if (row && row->getInt32("Csv_IsBoss") == 1) {
    figure = std::make_shared<SceneBossCard>(pos);
  } else {
    figure = std::make_shared<SceneCardObject>(pos);
  }
  figure->setCardData(std::move(info));
  figure->setPos(pos);
  // This first placement also becomes the home the figure walks back to, so it must already be the
  // right grid point.
  place(figure, pos);
  figure->isLock(true);
  addChild(figure);
  _cardObjDic[pos] = figure;
  return figure;
}

IActiveObject* SceneFormationObject::getCardObjByPos(int32_t pos) const {
  auto it = _cardObjDic.find(pos);
  return it == _cardObjDic.end() ? nullptr : it->second.get();
}

SceneCardObject* SceneFormationObject::figureAt(int32_t pos) const {
  return dynamic_cast<SceneCardObject*>(getCardObjByPos(pos));
}

void SceneFormationObject::setDeath() {
  // Figures already dead are passed over, so calling this again does not start their death anew.
  for (auto& [pos, figure] : _cardObjDic)
    if (figure && model().isDeath(pos) && !figure->getDeath()) figure->setDeath(true);
}

bool SceneFormationObject::isFinishedDropAnimate() const {
  for (const auto& [pos, figure] : _cardObjDic)
    if (figure && !figure->mcIsFinished()) return false;
  return true;
}

void SceneFormationObject::isLock(bool pislock) {
  for (auto& [pos, figure] : _cardObjDic)
    if (figure) figure->isLock(pislock);
}

void SceneFormationObject::removeAllBuff() {
  for (auto& [pos, figure] : _cardObjDic)
    if (figure) figure->removeAllBuff();
}

void SceneFormationObject::playEntranceEffect(std::function<void()> callback, int) {
  setAlpha(0);
  auto& j = platform::Juggler::main();
  auto fade = j.tween(std::static_pointer_cast<SceneFormationObject>(handle()), ENTRANCE_TIME, {{"alpha", 1}});
  fade->onComplete = [callback] {
    if (callback) callback();
  };
}

void SceneFormationObject::dispose() {
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().removeTweens(this);
  // The dictionary is emptied before the figures are removed, so a lookup made meanwhile gets null
  // and not a figure being taken down.
  auto figures = std::move(_cardObjDic);
  _cardObjDic.clear();
  for (auto& [pos, figure] : figures)
    if (auto* o = figure ? figure->asDisplayObject() : nullptr) o->removeFromParent(true);
  FixedSizeSprite::dispose();
}

}  // namespace game
