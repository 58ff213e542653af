#pragma once
#include <memory>
#include <vector>

#include "arena/rooms/RoomTap.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

// Tier 3: a vertical scrolling list of room rows.
class HeroView : public platform::Sprite {
 public:
  explicit HeroView(RoomTap onTap);
  void updata(const std::vector<WarNodePtr>& rooms);
  const std::shared_ptr<platform::List>& list() const { return list_; }

 private:
  std::shared_ptr<platform::List> list_;
};

}  // namespace game
