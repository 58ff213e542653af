/*
 * Shows one friend in a grid cell and turns a clean tap on it into one request. initialize builds
 * the parts under content_, commitData refills them from the record, and touchHandler follows one
 * finger from press to release, keeping its state in members between calls. The pulse runs in a
 * shared juggler, so both dispose and the destructor go through stopPulse.
 */
#include "social/friend/HelpListItemRenderer.h"

#include <cmath>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "social/friend/HelpBattleFctrl.h"
#include "tables/managers/BuffMananger.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"

namespace game {

HelpListItemRenderer::HelpListItemRenderer() = default;
HelpListItemRenderer::~HelpListItemRenderer() { stopPulse(); }

FriendInfoPtr HelpListItemRenderer::friendInfo() const { return data().object<FriendInfo>(); }

void HelpListItemRenderer::initialize() {
  setXlWidth(CELL_W);
  setXlHeight(CELL_H);
  // The press shrinks the content about the cell's centre.
  content_ = std::make_shared<platform::Sprite>();
  // Pivot and position are both (141.5, 115), so at scale 1 the content covers the cell exactly.
  // At 0.98 the left edge moves in by 141.5 x 0.02 = 2.83.
  content_->setPivotX(CELL_W / 2);
  content_->setPivotY(CELL_H / 2);
  content_->setPosition(CELL_W / 2, CELL_H / 2);
  addChild(content_);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("scale9BgBox2", CELL_W, CELL_H, 0, 0))
    content_->addChild(bg);
  // Assigned and tested in one step: if the picture can't be made, the cell goes without it and no
  // null child is added.
  if ((plate_ = ComponentsFactory::createCommonInstanceImg("titleDi", 41, 6, 200, 36))) content_->addChild(plate_);
  name_ = std::make_shared<MyLabel>("", CELL_W, 0xFFEEAA, "center", 30, 20);
  name_->setPosition(0, 10);
  content_->addChild(name_);
  head_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, true);
  head_->setPosition(20, 52);
  content_->addChild(head_);
  level_ = std::make_shared<MyLabel>("", 170, 0xFFFFFF, "left", 26, 18);
  level_->setPosition(105, 56);
  content_->addChild(level_);
  if ((lifeIcon_ = ComponentsFactory::createCommonInstanceImg("card.hp", 105, 84))) content_->addChild(lifeIcon_);
  life_ = std::make_shared<MyLabel>("", 60, 0xFFFFFF, "left", 26, 16);
  life_->setPosition(139, 88);
  content_->addChild(life_);
  if ((attackIcon_ = ComponentsFactory::createCommonInstanceImg("card.AttackIcon", 195, 84)))
    content_->addChild(attackIcon_);
  attack_ = std::make_shared<MyLabel>("", 60, 0xFFFFFF, "left", 26, 16);
  attack_->setPosition(229, 88);
  content_->addChild(attack_);
  skill_ = std::make_shared<MyLabel>("", CELL_W - 40, 0xFEAA00, "left", 26, 18);
  skill_->setPosition(20, 142);
  content_->addChild(skill_);
  prompt_ = std::make_shared<MyLabel>("点击进行邀请", CELL_W, 0x66FF66, "center", 30, 20);
  prompt_->setPosition(0, 182);
  content_->addChild(prompt_);
  pulse_ = std::make_shared<platform::Tween>(prompt_, PULSE_SECONDS, platform::Ease::EaseInOut);
  pulse_->fadeTo(0).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(pulse_);
}

void HelpListItemRenderer::commitData() {
  auto f = friendInfo();
  // name_ stands for the whole built cell: before initialize has run there are no labels to fill.
  if (!f || !name_) return;
  name_->setText(f->Common_ActorName);  // another player's text: plain text, never mark-up
  level_->setText("玩家等级:" + std::to_string(f->Common_ActorLevel));
  const auto& card = f->Common_Card;
  if (card) {
    head_->updateData(card);
    // The small portrait drawn at the cell's 75 x 75, measured at its own size: a reused cell holds the scale of
    // its earlier record.
    head_->setScale(1);
    // A head 150 wide gets 75 / 150 = 0.5. A width of 0, with no picture to measure, skips the
    // division.
    if (const double w = head_->width(); w > 0) head_->setScale(HEAD_SIZE / w);
    for (const auto& part : {head_->_occupation, head_->_occupationBg, head_->_avatarBg})
      if (part) part->setVisible(true);
    life_->setText(std::to_string(card->Card_HP()));
    attack_->setText(std::to_string(card->Card_Attack()));
    const auto buff = BuffMananger::getInstance().getBuffInfoById(card->Card_CaptainSkill);
    skill_->setText("助战技能: " + (buff ? buff->getString("Csv_Name") : lan(NO_SKILL_TEXT)));
  }
}

bool HelpListItemRenderer::overHead(const platform::Touch& t) const {
  if (!head_) return false;
  // Either test is enough: the touch is on the avatar itself, or its point falls inside the
  // avatar's area.
  return t.isTouching(head_.get()) || head_->hitTest(t.getLocation(head_.get()));
}

void HelpListItemRenderer::touchHandler(platform::Event& event) {
  if (!isEnabled()) return;
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te) return;
  const auto touches = te->getTouches(this);
  for (const auto* t : touches) {
    // touchId_ below 0 means no touch is followed. Once a finger is taken, other fingers are
    // passed over by their id until that one ends.
    if (touchId_ < 0 && t->phase == platform::TouchPhase::Began) {
      touchId_ = t->id;
      const auto at = t->getLocation(nullptr);
      startX_ = at.x;
      startY_ = at.y;
      dragged_ = false;
      // Kept so that a drag can put back the selection the cell had before the press.
      startSelected_ = isSelected();
      onHead_ = overHead(*t);
      if (!onHead_) content_->setScale(PRESS_SCALE);
      return;
    }
    if (t->id != touchId_) continue;
    const auto at = t->getLocation(nullptr);
    // Stays true once set, so moving out 12 px and back is still a drag. The axes are tested
    // apart: 9 px across and 9 px down still counts as a tap.
    if (std::fabs(at.x - startX_) >= DRAG_PX || std::fabs(at.y - startY_) >= DRAG_PX) dragged_ = true;
    if (t->phase != platform::TouchPhase::Ended) return;
    touchId_ = -1;
    content_->setScale(1);
    if (dragged_) {
      setIsSelected(startSelected_);
      return;
    }
    setIsSelected(!isSelected());
    // The selection has already been toggled here; what a head tap skips is the request. Starting
    // or ending on the head is enough, as such a tap is for the card's tip.
    if ((head_ && head_->isTipsStopBubble()) || onHead_ || overHead(*t)) return;
    if (sent_) return;
    // Set before the call, so a second tap sends nothing even while the first is still being
    // handled.
    sent_ = true;
    HelpBattleFctrl::getInstance().postIdAndAttack(friendInfo());
    return;
  }
}

void HelpListItemRenderer::stopPulse() {
  if (!pulse_) return;
  // During shutdown the juggler may be gone before the cell, so it is reached for only while it
  // exists. The reset afterwards makes a second call, from the destructor after dispose, do
  // nothing.
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(pulse_.get());
  pulse_.reset();
}

void HelpListItemRenderer::dispose() {
  stopPulse();
  ListItemRenderer::dispose();
}

}  // namespace game
