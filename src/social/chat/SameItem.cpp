/*
 * Draws one row of the same-level players list. initialize() builds the widgets once, and
 * commitData() fills them from the PlayerInfo in the row's data, so every branch there must also
 * undo what an earlier player left behind. A tap on the name goes to ChatCtrl with the position
 * and the player kept in player_.
 */
#include "social/chat/SameItem.h"

#include "platform/display/TouchEvent.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatText.h"
#include "social/friend/SamePlayerModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"

namespace game {

using platform::Listener;

SameItem::SameItem() = default;
SameItem::~SameItem() = default;

void SameItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("Same.itemBg", WIDTH, HEIGHT)) addChild(bg);
  for (int i = 0; i < HEADS; ++i) {
    heads_[i] = std::make_shared<Avatar>("small", true);
    heads_[i]->setScaleX(0.9);
    heads_[i]->setScaleY(0.9);
    // Heads stand 96 apart, from x 8 for the first to 8 + 96 * 4 = 392 for the fifth, which leaves
    // room for the frame at 500.
    heads_[i]->setPosition(8 + 96 * i, 8);
    addChild(heads_[i]);
  }
  godFrame_ = ComponentsFactory::createCommonInstanceImg("avatar.bai", 500, 8, 90, 90);
  addChild(godFrame_);
  godHead_ = std::make_shared<platform::Image>(nullptr);
  godHead_->setPosition(505, 13);
  addChild(godHead_);
  godLvBg_ = ComponentsFactory::createCommonInstanceImg("samePlayerlv", 548, 74, 40, 22);
  addChild(godLvBg_);
  godLv_ = std::make_shared<MyLabel>("", 40, 0xFFFFFF, "center", 22, 14);
  godLv_->setPosition(548, 76);
  addChild(godLv_);
  name_ = std::make_shared<MyLabel>("", 200, 0x66CCFF, "left", 26, 20);
  name_->setPosition(610, 10);
  // The label itself is the tap target, so the rest of the row does not open the menu.
  name_->setTouchable(true);
  name_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SameItem::onNameTouch));
  addChild(name_);
  level_ = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "left", 24, 18);
  level_->setPosition(610, 42);
  addChild(level_);
  camp_ = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "left", 24, 18);
  camp_->setPosition(700, 42);
  addChild(camp_);
  addChild(ComponentsFactory::createCommonInstanceImg("zdl_icon", 610, 72, 28, 28));
  fight_ = std::make_shared<MyLabel>("", 160, 0xFFE070, "left", 24, 18);
  fight_->setPosition(645, 74);
  addChild(fight_);
}

void SameItem::commitData() {
  player_ = data().object<PlayerInfo>();
  // Without a player the widgets keep their contents, and onNameTouch() ignores taps because
  // player_ is null.
  if (!player_) return;
  for (int i = 0; i < HEADS; ++i) {
    auto& head = heads_[i];
    // A slot past the end of the list or holding a null card gets the default avatar, which also
    // clears the head of a player shown before. With three cards, slots 3 and 4 are reset.
    if (i < static_cast<int>(player_->cardList.size()) && player_->cardList[i]) {
      head->updateData(player_->cardList[i]);
      if (head->_avatarBg) head->_avatarBg->setVisible(true);
    } else {
      head->setDefAvatar();
    }
  }
  // An id of 0 or below skips the lookup. That case and an unknown id both leave god null: the
  // frame for quality 2 is used, and the head, level and level background are hidden.
  CsvRowPtr god = player_->godId > 0 ? Card::getRecord(player_->godId) : nullptr;
  godFrameName_ = god ? SamePlayerModel::getClassNameByQuality(god->getInt32("Csv_Quality"))
                      : SamePlayerModel::getClassNameByQuality(2);
  // If the texture is not there the old picture stays, although godFrameName() already gives the
  // new name.
  if (auto t = Assets::getTexture(godFrameName_)) godFrame_->setTexture(t);
  godHead_->setVisible(static_cast<bool>(god));
  godLv_->setVisible(static_cast<bool>(god));
  godLvBg_->setVisible(static_cast<bool>(god));
  if (god) {
    Assets::setSmallCardHead(*godHead_, god->getString("Csv_ResourceId"));
    // The size is set after the picture, so the head is 80 by 80 whatever the picture's own size.
    godHead_->setWidth(80);
    godHead_->setHeight(80);
    godLv_->setText(std::to_string(player_->godLv));
  }
  // The name becomes part of rich text, so it is escaped first; a "<" in it is shown as a
  // character and does not start a tag.
  name_->setHtmlText("<u>" + ChatText::escape(player_->actorName) + "</u>");
  level_->setText("Lv." + std::to_string(player_->level));
  camp_->setText(player_->camp == 1 ? lan(890) : player_->camp == 2 ? lan(891) : "---");
  fight_->setText(std::to_string(player_->fight));
}

void SameItem::onNameTouch(platform::Event& event) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te || !player_) return;
  // Only the end of a touch on the name counts, so one tap opens one menu. The position is passed
  // in global coordinates, since the menu is not placed relative to this row.
  const platform::Touch* t = te->getTouch(name_.get(), platform::TouchPhase::Ended);
  if (!t) return;
  ChatCtrl::getInstance().showMenu(platform::Point{t->globalX, t->globalY}, player_->actorId, player_->actorName);
}

void SameItem::dispose() {
  // The listener comes off before the base class disposes of the row. name_ is still null if
  // initialize() never ran.
  if (name_) name_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SameItem::onNameTouch));
  ListItemRenderer::dispose();
}

}  // namespace game
