/*
 * Shows one player line whose streak suffix is fixed at construction. updata sets colour and text
 * together, so a line can be reused for the other camp; clearData blanks the text but leaves the
 * colour.
 */
#include "campwar/campwar/WinPlayerItem.h"

#include <string>

#include "campwar/campwar/CampWarColours.h"
#include "tables/text/KeyWord.h"

namespace game {

WinPlayerItem::WinPlayerItem(bool showStreak) : showStreak_(showStreak) {
  label_ = std::make_shared<MyLabel>("", 200, campwarcolours::ALLIANCE, "center", 24, 16);
  addChild(label_);
}

void WinPlayerItem::updata(const PlayerInfoPtr& info, int) {
  if (!info) return;
  label_->setColor(campwarcolours::ofCamp(info->camp));
  label_->setText(showStreak_ ? info->actorName + "  " + std::to_string(info->cw) + lan(1348) : info->actorName);
}

void WinPlayerItem::clearData() { label_->setText(""); }

}  // namespace game
