#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "session/records/CardTeam.h"
#include "uikit/icons/Avatar.h"

namespace platform {
class Event;
}

namespace game {

class LayoutItem;

// What a cell's drag carries under "avatar-drag-format": the dragged entry, and the cell it left (the drag
// manager forgets its source before the drop).
struct LayoutDrag {
  std::shared_ptr<CardTeam> cardTeam;
  std::weak_ptr<platform::DisplayObject> source;
};

// One position of the formation grid, drag source and drop target at once. A drop sends only the dragged
// card's move (302); the cells show the exchange at once and the model changes with the server's answer.
class LayoutItem : public platform::Sprite {
 public:
  static constexpr const char* DRAG_FORMAT = "avatar-drag-format";
  static constexpr double AVATAR_SCALE = 0.9;

  LayoutItem(int32_t pos, int32_t formationType);
  ~LayoutItem() override;

  void update(const std::shared_ptr<CardTeam>& cardTeam);
  void cleanUp();
  void isLookCard(bool look) { look_ = look; }

  int32_t pos() const { return pos_; }
  int32_t formationType() const { return type_; }
  const std::shared_ptr<CardTeam>& cardTeam() const { return entry_; }
  const AvatarPtr& avatar() const { return avatar_; }
  bool lookMode() const { return look_; }
  void dispose() override;

 private:
  void onTouch(platform::Event& e);
  void onDragStart(platform::Event& e);
  void onDragEnter(platform::Event& e);
  void onDragDrop(platform::Event& e);
  void onDragComplete(platform::Event& e);
  void listen(bool on);

  int32_t pos_;
  int32_t type_;
  bool look_ = false;
  bool dragging_ = false;
  std::shared_ptr<CardTeam> entry_;
  std::shared_ptr<platform::Image> bg_;
  AvatarPtr avatar_;
  double gripX_ = 0, gripY_ = 0;
  int touchId_ = -1;
  std::vector<AvatarPtr> dragImages_;
};

}  // namespace game
