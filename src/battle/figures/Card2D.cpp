/*
 * Draws a card's portrait in an Avatar child and passes animation requests to the card's own
 * CardActionManager. The side and boss flags take effect on the portrait only in setCardAvatar(),
 * so they must be set before it. Copies made for the shadow trail are listed here and are removed
 * with the card.
 */
#include "battle/figures/Card2D.h"

#include "battle/report/BattleCardInfo.h"
#include "platform/display/FragmentFilter.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/icons/Avatar.h"

namespace game {

Card2D::Card2D(double width, double height) {
  // The animator first: it records the resting pose before the size is set, and then measures the sprite.
  actionMgr_ = CardActionManager::create(this);
  _avatar = std::make_shared<Avatar>(Avatar::SIZE_BIG, true);
  setWidth(width);
  setHeight(height);
}

Card2D::~Card2D() = default;

void Card2D::updateIsBoss(bool isBoss) {
  _isBoss = isBoss;
  if (isBoss) {
    // Half the size difference centres the boss portrait on the box of an unscaled big one: with
    // widths of 100 and 140 the offset is -20.
    _avatarPos = {(Avatar::MEASURE_BIG.w - Avatar::MEASURE_BOSS.w) / 2,
                  (Avatar::MEASURE_BIG.h - Avatar::MEASURE_BOSS.h) / 2};
  }
}

void Card2D::setCardAvatar(const std::shared_ptr<BattleCardInfo>& record) {
  _cardInfo = record;
  if (!_avatar) return;
  if (_isBoss) {
    _avatar->setSize(Avatar::SIZE_BOSS);
    _avatar->setPosition(_avatarPos.x, _avatarPos.y);
  } else {
    _avatar->setSize(Avatar::SIZE_BIG);
  }
  addChild(_avatar);
  const auto card = record ? record->card : nullptr;
  if (card && card->pCsv) {
    _avatar->updateData(card);
    if (_isFlip) _avatar->flip();
  } else {
    _avatar->clearAvatar();
  }
  _avatar->setScale(_isBoss ? 1 : 0.8);
}

void Card2D::execute(int32_t actionId, bool isLoop, int32_t pos, std::function<void()> callback,
                     const std::vector<std::any>& args) {
  // The callback is dropped here, not run, so a caller waiting for it must pass a real position.
  if (pos == -1 || !actionMgr_) return;
  ActionParam p;
  p.actionID = actionId;
  p.isLoop = isLoop;
  p.isLeft = pos < 9;
  p.callback = std::move(callback);
  p.args = args;
  actionMgr_->runAction(p);
}

void Card2D::stopAction() {
  if (actionMgr_) actionMgr_->stopAction();
}

void Card2D::shadeCard(const std::string& name) {
  if (!_avatar) return;
  if (!colorMatrix_) colorMatrix_ = std::make_shared<platform::ColorMatrixFilter>();
  // Starting from identity makes an unknown name clear an earlier tint instead of keeping it.
  platform::ColorMatrixFilter::Matrix m = platform::ColorMatrixFilter::identity();
  if (auto tint = ColorUtil::getColorArrayByType(name)) {
    for (size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>((*tint)[i]);
  }
  colorMatrix_->setMatrix(m);
  _avatar->setFilter(colorMatrix_);
}

void Card2D::nomralCard() {
  if (_avatar) _avatar->setFilter(nullptr);
  colorMatrix_.reset();
}

std::shared_ptr<Card2D> Card2D::clone() {
  auto copy = std::make_shared<Card2D>(width(), height());
  if (_isFlip) copy->flipCard();
  copy->updateIsBoss(_isBoss);
  copy->_avatarPos = _avatarPos;
  copy->initPos(_pos);
  copy->setCardAvatar(_cardInfo);
  // The list keeps a faded copy alive until dispose().
  _clonelist.push_back(copy);
  return copy;
}

void Card2D::dispose() {
  // The animator goes first: it resets this sprite through a raw pointer and ends its tweens while
  // the sprite is still whole.
  if (actionMgr_) actionMgr_->dispose();
  if (_avatar) {
    _avatar->setFilter(nullptr);
    _avatar->removeFromParent(true);
  }
  colorMatrix_.reset();
  // A copy that has already faded and disposed itself is skipped.
  for (auto& c : _clonelist) {
    if (!c->isDisposed()) c->removeFromParent(true);
  }
  _clonelist.clear();
  FixedSizeSprite::dispose();
}

}  // namespace game
