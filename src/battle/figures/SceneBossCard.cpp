/*
 * Adapts the common figure to bosses by its box size, bar position and portrait mode.
 */
#include "battle/figures/SceneBossCard.h"

#include "battle/figures/Card2D.h"
#include "battle/figures/CardHp.h"
#include "uikit/icons/Avatar.h"

namespace game {

SceneBossCard::SceneBossCard(int32_t pos)
    : SceneCardObject(pos, Avatar::MEASURE_BOSS.w, Avatar::MEASURE_BOSS.h, CardHp::HpType_Boss) {
  _hpprog->setPosition(_hpprog->x() - 11, _hpprog->y() - 16);
}

void SceneBossCard::setCardData(std::shared_ptr<BattleCardInfo> cardInfo) {
  // Set before the base loads the avatar, because the base constructor left the picture in
  // non-boss mode.
  _cardpic->updateIsBoss(true);
  SceneCardObject::setCardData(std::move(cardInfo));
}

}  // namespace game
