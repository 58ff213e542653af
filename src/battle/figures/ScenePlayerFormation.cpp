/*
 * Builds the figures for the positions of the player's side and keeps them in step with the card
 * layout model. The constructor creates a figure for each position and subscribes to
 * FORMATION_UPDATE; an accepted update then moves these same figures to their new positions and
 * swaps the rebuilt dictionary in at the end. Positions without a card have figures too, and these
 * fill the places that cards leave.
 */
#include "battle/figures/ScenePlayerFormation.h"

#include <algorithm>

#include "battle/BattleSceneModel.h"
#include "battle/figures/CardActionManager.h"
#include "battle/figures/ScenePlayerCard.h"
#include "battle/report/BattleCardInfo.h"
#include "cards/CardLayoutModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"

namespace game {

namespace {
CardLayoutModel& layoutModel() { return ModenManager::getInstance().initCardLayoutModel(); }
}  // namespace

ScenePlayerFormation::ScenePlayerFormation(bool isLeft,
                                           const std::shared_ptr<platform::DisplayObjectContainer>& container)
    : SceneFormationObject(isLeft, container, NoBuild{}) {
  // A virtual call made by the base constructor would not reach this override, so the base is
  // passed NoBuild and the figures are built here.
  ScenePlayerFormation::initCardList();
  layoutModel().addEventListener(CardLayoutModel::FORMATION_UPDATE,
                                 platform::Listener::bind(this, &ScenePlayerFormation::updateFormation));
}

ScenePlayerFormation::~ScenePlayerFormation() {
  // The manager is a singleton that may be gone first at shutdown, so the model is reached only
  // while it still exists.
  if (platform::Singleton<ModenManager>::exists())
    layoutModel().removeEventListener(CardLayoutModel::FORMATION_UPDATE,
                                      platform::Listener::bind(this, &ScenePlayerFormation::updateFormation));
}

void ScenePlayerFormation::initCardList() {
  for (int32_t pos : BattleSceneModel::getPosArrayByIsLeft(_IsLeft)) {
    auto info = model().getCardInfoByPos(pos);
    auto figure = std::make_shared<ScenePlayerCard>(pos);
    figure->setCardData(info);
    figure->setPos(pos);
    place(figure, pos);
    figure->isLock(true);
    if (info && info->card && info->card->Card_CurHP == 0) figure->setDeath(true);
    addChild(figure);
    _cardObjDic[pos] = figure;
  }
}

void ScenePlayerFormation::setWalkState(bool value) {
  for (auto& [pos, figure] : _cardObjDic) {
    auto* card = dynamic_cast<SceneCardObject*>(figure.get());
    // Empty places hold a figure without card data, and those do not walk.
    if (!card || !card->getCardData()) continue;
    if (value) {
      card->runAction(CardActionManager::CARD_ACTION_WALK, true);
    } else {
      card->stopAction();
    }
  }
}

void ScenePlayerFormation::updateFormation(platform::Event& e) {
  const auto* update = e.dataAs<CardLayoutModel::FormationUpdate>();
  auto& m = model();
  if (!update || !m.isPlayActionEnd() || update->type != m.curFormationType()) return;
  const auto& list = layoutModel().getCardTeamList(update->type);
  if (list.empty()) return;
  // Figures are taken out of this copy as they are placed, so none is placed twice.
  FigureDict current = _cardObjDic;
  FigureDict next;
  auto moveTo = [&](const std::shared_ptr<IActiveObject>& figure, int32_t pos) {
    figure->setPos(pos);
    if (auto card = std::dynamic_pointer_cast<SceneCardObject>(figure)) place(card, pos);
    figure->isLock(false);
    next[pos] = figure;
  };
  for (const auto& team : list) {
    if (!team || !team->card) continue;
    // The guid alone does not decide a match: isFriend has to agree too.
    auto it = std::find_if(current.begin(), current.end(), [&](const auto& entry) {
      auto info = entry.second ? entry.second->getCardData() : nullptr;
      return info && info->card && info->card->Card_Guid == team->guid() &&
             info->card->isFriend == team->card->isFriend;
    });
    if (it == current.end()) continue;
    auto figure = it->second;
    current.erase(it);
    auto info = figure->getCardData();
    info->pos = team->pos;
    figure->setCardData(info);
    moveTo(figure, team->pos);
  }
  // When a card went from position 2 to 4, position 2 is vacant here and the cardless figure that
  // stood at 4 takes it.
  for (int32_t pos : BattleSceneModel::getPosArrayByIsLeft(_IsLeft)) {
    if (next.count(pos)) continue;
    auto it = std::find_if(current.begin(), current.end(),
                           [](const auto& entry) { return entry.second && !entry.second->getCardData(); });
    if (it == current.end()) continue;
    auto figure = it->second;
    current.erase(it);
    moveTo(figure, pos);
  }
  _cardObjDic = std::move(next);
}

void ScenePlayerFormation::dispose() {
  // Unsubscribed first, so no update arrives while the base part is being torn down.
  layoutModel().removeEventListener(CardLayoutModel::FORMATION_UPDATE,
                                    platform::Listener::bind(this, &ScenePlayerFormation::updateFormation));
  SceneFormationObject::dispose();
}

}  // namespace game
