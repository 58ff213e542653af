/*
 * Extends the base bar with the opponent's side, read from the same scene model. The base's single
 * fury subscription serves both gauges through the updateFury override.
 */
#include "battle/screens/BattleTopUIPVP.h"

#include "battle/BattleSceneModel.h"
#include "battle/figures/GoddessUI.h"
#include "platform/display/Image.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

void BattleTopUIPVP::initHandler() {
  // Made before the base subscribes to fury events, so the gauge is ready for the first one, but
  // added as a child only after the base's strips so that it draws above them.
  if (auto god = _sceneModel.getCardInfoByPos(BattleSceneModel::RIGHT_GODDESS_INDEX)) {
    rightGoddess_ = std::make_shared<GoddessUI>(true);
    rightGoddess_->setPosition(575, 5);
    rightGoddess_->setData(god);
    rightGoddess_->setFuryText(_sceneModel.rightGodFury);
  }
  BattleTopUIBase::initHandler();
  otherRankBadge_ = makeRankBadge(false, 848);
  // Same wording keys as the player's captain, but without the count of own cards.
  otherCaptainTxt_ = makeSkillLabel(captainSkillText(_sceneModel.getBattleSkillDes().otherCC, 67, 69, false), 619, 8);
  if (rightGoddess_) addChild(rightGoddess_);
  addChild(otherRankBadge_);
  addChild(otherCaptainTxt_);
}

void BattleTopUIPVP::updateFury() {
  BattleTopUIBase::updateFury();
  if (rightGoddess_) rightGoddess_->setFuryText(_sceneModel.rightGodFury);
}

void BattleTopUIPVP::dispose() {
  if (isDisposed()) return;
  rightGoddess_.reset();
  otherRankBadge_.reset();
  otherCaptainTxt_.reset();
  BattleTopUIBase::dispose();
}

}  // namespace game
