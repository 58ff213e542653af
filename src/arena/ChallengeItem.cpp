/*
 * Shows one ladder entry as a card in the challenge list. initialize builds the parts once in
 * back-to-front order, and commitData fills them from a HeroesInfo, with separate colours, caption
 * and challenge label for the player's own entry. The blink of the challenge label follows the
 * data: it runs on other players' entries and is stopped for the own entry, on dispose and on
 * destruction.
 */
#include "arena/ChallengeItem.h"

#include "arena/HeroesInfo.h"
#include "cards/CardPartModen.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr uint32_t OWN_NAME = 0x00FF00;
constexpr uint32_t OWN_TEXT = 0x084B01;
constexpr uint32_t OTHER_NAME = 0xFFFFFF;
constexpr uint32_t OTHER_TEXT = 0xFFE9B5;
constexpr double BLINK_SECONDS = 0.5;
}  // namespace

ChallengeItem::ChallengeItem() = default;
// Covers an item that is destroyed without dispose having run.
ChallengeItem::~ChallengeItem() { stopBlink(); }

void ChallengeItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  bg_ = ComponentsFactory::skinImage("arena_itemBg");
  bg_->setWidth(WIDTH - 6);
  bg_->setHeight(HEIGHT);
  bg_->setX(3);
  addChild(bg_);
  select_ = ComponentsFactory::skinImage("arena_itemSelect");
  // Same size and offset as the background, so the highlight covers it exactly; 3 units stay free
  // on each side, as WIDTH - 6 is 177.
  select_->setWidth(WIDTH - 6);
  select_->setHeight(HEIGHT);
  select_->setX(3);
  select_->setVisible(false);
  addChild(select_);
  name_ = std::make_shared<MyLabel>("", WIDTH, OTHER_NAME, "center", 28, 18);
  name_->setY(12);
  name_->Glow();
  addChild(name_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(40, 50);
  addChild(avatar_);
  caption_ = ComponentsFactory::skinImage("bitText_Other");
  caption_->setPosition(20, 170);
  addChild(caption_);
  level_ = std::make_shared<MyLabel>("", 90, OTHER_TEXT, "left", 26, 18);
  level_->setPosition(80, 170);
  addChild(level_);
  order_ = std::make_shared<MyLabel>("", 90, OTHER_TEXT, "left", 26, 18);
  order_->setPosition(80, 198);
  addChild(order_);
  challenge_ = std::make_shared<MyLabel>(CHALLENGE_TEXT, WIDTH, 0xFFFF00, "center", 28, 20, true);
  challenge_->setY(235);
  addChild(challenge_);
}

void ChallengeItem::commitData() {
  auto info = data().object<HeroesInfo>();
  if (!info) {
    avatar_->clearAvatar();
    level_->setText("");
    order_->setText("");
    return;
  }
  // The own entry is recognised by actor id, as names and ranks need not identify a player.
  const bool own = info->actorId == static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId);
  name_->setText(info->actorName);
  name_->setColor(own ? OWN_NAME : OTHER_NAME);
  level_->setColor(own ? OWN_TEXT : OTHER_TEXT);
  order_->setColor(own ? OWN_TEXT : OTHER_TEXT);
  level_->setText("Lv." + std::to_string(info->level));
  order_->setText(std::to_string(info->order));
  // Cleared first, so a card id without a table row leaves the portrait empty instead of showing
  // the last entry's card.
  avatar_->clearAvatar();
  if (auto row = CardPartModen::getCardConfigById(info->cardId)) avatar_->updateData(row);
  // The name is kept besides the texture so that captionName() can tell which caption is shown.
  captionName_ = own ? "bitText_My" : "bitText_Other";
  caption_->setTexture(Assets::getTexture(captionName_));
  challenge_->setVisible(!own);
  // An item can pass from another player's entry to the own one, so a running blink has to be
  // ended here; the label it works on has just been hidden.
  if (own)
    stopBlink();
  else
    startBlink();
}

void ChallengeItem::selectDraw() {
  // The null check covers a selection change that arrives before initialize has built the
  // highlight.
  if (select_) select_->setVisible(isSelected());
}

void ChallengeItem::startBlink() { blink_.start(challenge_, BLINK_SECONDS); }

void ChallengeItem::stopBlink() { blink_.stop(); }

void ChallengeItem::dispose() {
  // The blink works on challenge_, so it ends before the base class disposes the item.
  stopBlink();
  ListItemRenderer::dispose();
}

}  // namespace game
