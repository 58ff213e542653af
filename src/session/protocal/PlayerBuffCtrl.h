#pragma once
#include <memory>

namespace platform {
class DisplayObject;
}

namespace game {

// The tip on the main screen's stamina bar that explains the current regeneration rate.
class PlayerBuffCtrl {
 public:
  static PlayerBuffCtrl& getInstance();

  // The main screen hands its stamina bar over each time it is built.
  void writeBuffData(std::shared_ptr<platform::DisplayObject> buffView);
  // Refreshes the tip from the stamina-buff model; nothing without an anchor.
  void setBuff();

  const std::shared_ptr<platform::DisplayObject>& anchor() const { return anchor_; }

 private:
  std::shared_ptr<platform::DisplayObject> anchor_;
};

}  // namespace game
