/*
 * Draws one domain room and reports taps together with the room shown. The constructor builds the
 * children by the Look; draw() stores the room, then fills the rate, the button, the texts and
 * last the portrait, returning early for an empty room or when there is no card to show. A cell
 * can be drawn many times, so draw() also has to undo what an earlier room left, such as the grey
 * filter or the "nohead" image.
 */
#include "arena/rooms/RoomCell.h"

#include <string>

#include "arena/ArenaModel.h"
#include "cards/CardPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {
constexpr int32_t TAKE_TEXT = 1243, HELD_TEXT = 1244, CHALLENGE_TEXT = 1245;
constexpr int32_t LEVEL_TEXT = 1487, POWER_TEXT = 1466, RANK_TEXT = 1489;
constexpr uint32_t TEXT_COLOUR = 0xFFE9B5;

std::shared_ptr<MyLabel> text(platform::Sprite& parent, double x, double y, double w = 170) {
  auto l = std::make_shared<MyLabel>("", w, TEXT_COLOUR, "left", 24, 16);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}
}  // namespace

RoomCell::RoomCell(const Look& look, std::function<void(const WarNodePtr&)> onTap) : look_(look) {
  bg_ = ComponentsFactory::skinImage("strong_cellBg");
  bg_->setWidth(look.width);
  bg_->setHeight(look.height);
  addChild(bg_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(10, 15);
  addChild(avatar_);
  noHead_ = ComponentsFactory::skinImage("nohead");
  noHead_->setPosition(10, 15);
  noHead_->setTouchable(false);
  noHead_->setVisible(false);
  addChild(noHead_);
  const double tx = 110;
  name_ = text(*this, tx, 8);
  // Without details these three labels stay null, so every use of them needs the same test.
  if (look.details) {
    level_ = text(*this, tx, 34);
    power_ = text(*this, tx, 56);
    rank_ = text(*this, tx, 78);
  }
  // Measured from the cell's edges: the default 318 by 130 gives y 104 and a width of 208.
  rate_ = text(*this, tx, look.height - 26, look.width - tx);
  button_ = ComponentsFactory::createButton("btn_arena1", "btn_arena2", "btn_arena3", lan(TAKE_TEXT),
                                            [this, f = std::move(onTap)](platform::Event&) {
                                              // room_ is read at the tap, not at build, so the
                                              // callback gets the room drawn last, or null before
                                              // the first draw.
                                              if (f) f(room_);
                                            });
  button_->setScale(0.7);
  button_->setPosition(look.width - 110, look.details ? 30 : 40);
  addChild(button_);
}

void RoomCell::drawRate(int32_t rate) { rate_->setText("奖励状态: " + std::to_string(rate) + "荣誉/分钟"); }

void RoomCell::draw(const WarNodePtr& room, int32_t rate) {
  if (!room) return;
  room_ = room;
  drawRate(rate);
  const bool occupied = room->roomState != 0;
  // Testing occupied first means an empty room never counts as the player's own, whatever actorId
  // it carries.
  const bool own =
      occupied && room->actorId == static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId);
  // An empty room shows the take text and another player's the challenge text, both enabled; the
  // player's own shows the held text, disabled and grey.
  button_->setLabel(lan(!occupied ? TAKE_TEXT : own ? HELD_TEXT : CHALLENGE_TEXT));
  button_->setIsEnabled(!own);
  button_->setFilter(own ? DisplayFilters::gray() : nullptr);
  // Cleared ahead of the early returns, so an empty room reports 0 after one that had a rush
  // level.
  rushShown_ = 0;
  if (!occupied) {
    avatar_->clearAvatar();
    avatar_->setDefAvatar();
    noHead_->setVisible(true);
    name_->setText("");
    if (look_.details) {
      level_->setText(lan(LEVEL_TEXT) + "：---");
      power_->setText(lan(POWER_TEXT) + "：---");
      rank_->setText(lan(RANK_TEXT) + "：---");
    }
    return;
  }
  noHead_->setVisible(false);
  if (!room->actorName.empty()) name_->setText(room->actorName);
  if (look_.details) {
    level_->setText(lan(LEVEL_TEXT) + "：" + std::to_string(room->level));
    power_->setText(lan(POWER_TEXT) + "：" + std::to_string(room->fightPower));
    rank_->setText(lan(RANK_TEXT) + "：" +
                   ModenManager::getInstance().initArenaModel().rankHonourNameByLvCamp(room->militaryRank, room->camp));
  }
  // With needCardId, card id 0 stops before the lookup; other looks try 0 as well and stop only if
  // no row is found.
  if (look_.needCardId && room->cardId == 0) return;
  auto row = CardPartModen::getCardConfigById(room->cardId);
  if (!row) return;
  avatar_->clearAvatar();
  // The level is looked up only for a card of RUSH_QUALITY; otherwise updateData gets 0.
  if (look_.rush && row->getInt32("Csv_Quality") == WarNode::RUSH_QUALITY)
    rushShown_ = ModenManager::getInstance().initCardPartModel().actorIdRushLevel(room->actorId);
  avatar_->updateData(row, rushShown_);
}

}  // namespace game
