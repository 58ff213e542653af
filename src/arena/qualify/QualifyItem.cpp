/*
 * Builds a cell's widgets once and refills them from an opponent entry whenever setData() runs.
 * The stage, the player's id and the rush level are read from shared singletons at that moment, so
 * a later change shows only after another setData(). A press on the button goes through
 * onChallenge() to QualifyCtrl, which starts the fight.
 */
#include "arena/qualify/QualifyItem.h"

#include "arena/WarNode.h"
#include "arena/qualify/QualifyCtrl.h"
#include "arena/qualify/QualifyMyData.h"
#include "cards/CardPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr int32_t TEXT_CHALLENGE = 1240;
constexpr int32_t OPEN_DIVISION = 6;
constexpr uint32_t NAME_COLOUR = 0xFFFFFF;
constexpr uint32_t TEXT_COLOUR = 0xFFE9B5;
}  // namespace

QualifyItem::QualifyItem(int index) : index_(index) {
  bg_ = ComponentsFactory::skinImage("qualifyItemBg");
  bg_->setWidth(WIDTH);
  bg_->setHeight(HEIGHT);
  addChild(bg_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(30, 8);
  addChild(avatar_);
  name_ = std::make_shared<MyLabel>("", WIDTH, NAME_COLOUR, "center", 24, 16);
  name_->setY(104);
  name_->Glow();
  addChild(name_);
  level_ = std::make_shared<MyLabel>("", WIDTH - 16, TEXT_COLOUR, "left", 22, 15);
  level_->setPosition(10, 126);
  addChild(level_);
  place_ = std::make_shared<MyLabel>("", WIDTH - 16, TEXT_COLOUR, "left", 22, 15);
  place_->setPosition(10, 146);
  addChild(place_);
  challenge_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(TEXT_CHALLENGE),
                                               [this](platform::Event&) { onChallenge(); });
  challenge_->setSize(100, 30);
  challenge_->setPosition((WIDTH - 100) / 2, HEIGHT - 34);
  challenge_->setVisible(false);
  addChild(challenge_);
}

void QualifyItem::setData(QualifyTargetPtr entry) {
  entry_ = std::move(entry);
  // Hidden first, so a reused cell cannot keep the button of its former entry on the paths that do
  // not show it again.
  challenge_->setVisible(false);
  if (!entry_) {
    // The avatar keeps the picture of the entry before.
    name_->setText(UNKNOWN_NAME);
    level_->setText(UNKNOWN);
    place_->setText(UNKNOWN);
    return;
  }
  name_->setTextFitted(entry_->name);
  level_->setText("等级:  " + std::to_string(entry_->level));
  // An order of 0 means no known place. Rows from message 870 carry no order and so show the
  // question mark.
  place_->setText(entry_->order == 0 ? std::string(UNKNOWN) : "排名： " + std::to_string(entry_->order));
  // When the card has no table row, the avatar, shownCard_ and shownRush_ all keep their former
  // values while the texts already show the new entry.
  if (auto row = CardPartModen::getCardConfigById(entry_->cardId)) {
    const bool rushed = row->getInt32("Csv_Quality") == WarNode::RUSH_QUALITY;
    // Cards of other qualities get 0 without a lookup; rush levels are requested for this quality
    // alone.
    shownRush_ = rushed ? ModenManager::getInstance().initCardPartModel().actorIdRushLevel(entry_->actorId) : 0;
    shownCard_ = entry_->cardId;
    avatar_->updateData(row, shownRush_);
  }
  if (QualifyMyData::Instance().whichArea == OPEN_DIVISION)
    challenge_->setVisible(entry_->actorId !=
                           static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId));
}

void QualifyItem::onChallenge() {
  // A question-mark cell has no entry, so a call on it does nothing.
  if (entry_) QualifyCtrl::getInstance().PkTarget(entry_->actorId);
}

}  // namespace game
