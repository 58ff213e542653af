/*
 * Builds the panel's labels and claim button once, then only moves and refills them. arrange()
 * sets the positions and the background size, setLines() the texts and the button's state, and
 * neither depends on the other, so a layout change keeps the texts. The owner supplies the numbers
 * and the claim callback.
 */
#include "arena/rooms/RoomInfoPanel.h"

#include "arena/ArenaModel.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {
constexpr uint32_t TEXT_COLOUR = 0xFFE9B5;

std::shared_ptr<MyLabel> line(platform::Sprite& parent, double h = 26) {
  auto l = std::make_shared<MyLabel>("", 225, TEXT_COLOUR, "left", h, 18);
  parent.addChild(l);
  return l;
}
}  // namespace

RoomInfoPanel::RoomInfoPanel(std::function<void()> onClaim) {
  // The background may come back null, so arrange() tests bg_ before sizing it. Added first, it
  // lies behind the labels.
  if (auto bg = ComponentsFactory::createCommonInstance9Img("arena_infoBg", 250, 300)) {
    bg_ = bg;
    addChild(bg);
  }
  title_ = line(*this);
  title_->setText("我的信息");
  rank_ = line(*this);
  room_ = line(*this);
  times_ = line(*this);
  reward_ = line(*this);
  honour_ = line(*this, 52);
  claim_ = ComponentsFactory::createButton("btn_arena1", "btn_arena2", "btn_arena3", "提取",
                                           [f = std::move(onClaim)](platform::Event&) {
                                             if (f) f();
                                           });
  addChild(claim_);
  // Comes last because arrange() uses every label and the button without a null test.
  arrange(false);
}

void RoomInfoPanel::arrange(bool wide) {
  wide_ = wide;
  const std::shared_ptr<MyLabel> left[] = {title_, rank_, room_, times_, reward_};
  if (wide) {
    if (bg_) {
      bg_->setWidth(800);
      bg_->setHeight(150);
    }
    // The first three lines fill the left column, the other two the right: i = 2 lands at 20, 78
    // and i = 4 at 290, 44.
    for (size_t i = 0; i < 5; ++i) left[i]->setPosition(20 + (i < 3 ? 0 : 270), 10 + (i < 3 ? i : i - 3) * 34.0);
    honour_->setPosition(540, 20);
    claim_->setPosition(640, 80);
  } else {
    if (bg_) {
      bg_->setWidth(235);
      bg_->setHeight(430);
    }
    // One line every 40: the fifth is at y 172, above the honour text at 220.
    for (size_t i = 0; i < 5; ++i) left[i]->setPosition(14, 12 + static_cast<double>(i) * 40);
    honour_->setPosition(14, 220);
    claim_->setPosition(50, 330);
  }
}

void RoomInfoPanel::setLines(const Lines& l) {
  auto& m = ModenManager::getInstance().initArenaModel();
  const auto& p = PlayerCtrl::getInstance().playerData;
  // Rank and camp come from the player's record, not from the Lines passed in.
  rank_->setText("军 衔：" +
                 m.rankHonourNameByLvCamp(static_cast<int32_t>(p.Player_Rank), static_cast<int32_t>(p.Player_Camp)));
  room_->setText("所在房间：" + m.getOccupationRoomName(l.roomType, l.roomId, l.difficult));
  times_->setText("挑战次数：" + std::to_string(l.battleNum) + "/5");
  reward_->setText("奖励状态：" + std::to_string(m.getArenaHonour(l.roomType, l.roomId, l.difficult)) + "荣誉/分钟");
  honour_->setText("累积荣誉\n" + std::to_string(l.honour));
  // With nothing collected the button is both disabled and grey; both are set on each call, so it
  // recovers once honour is above 0.
  const bool open = l.honour > 0;
  claim_->setIsEnabled(open);
  claim_->setFilter(open ? nullptr : DisplayFilters::gray());
}

}  // namespace game
