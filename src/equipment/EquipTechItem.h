#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// One technician of the workshop's column: a frame that makes an item when tapped, the technician's picture and
// a hover frame that switch to their pressed looks while touched, and the summon button of technician 4.
// Any state but 1 greys the cell and stops its frame taking touches.
class EquipTechItem : public platform::Sprite {
 public:
  static constexpr int32_t AVAILABLE = 1;
  static constexpr int32_t SUMMONABLE = 4;

  EquipTechItem(int32_t needindex, std::string techname, int32_t state);
  ~EquipTechItem() override;

  int32_t needindex() const { return needindex_; }
  const std::string& techname() const { return techname_; }
  int32_t state() const { return state_; }
  void setState(int32_t state);

  const std::shared_ptr<platform::Button>& frame() const { return frame_; }
  const std::shared_ptr<platform::Button>& summonButton() const { return summon_; }
  const std::shared_ptr<platform::Image>& picture() const { return picture_; }
  const std::shared_ptr<platform::Image>& hover() const { return hover_; }
  bool pressed() const { return pressed_; }

  void dispose() override;

 private:
  void onFrameTouch(platform::Event& event);
  void setPressed(bool down);
  std::string pictureName(bool down) const;

  int32_t needindex_;
  std::string techname_;
  int32_t state_ = 0;
  bool pressed_ = false;
  std::shared_ptr<platform::Button> frame_, summon_;
  std::shared_ptr<platform::Image> picture_, hover_;
};

}  // namespace game
