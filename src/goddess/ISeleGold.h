#pragma once

namespace game {

// The goddess screen's panels and sub-views: filled from the model's selected goddess, released on removal.
class ISeleGold {
 public:
  virtual ~ISeleGold() = default;
  virtual void updata() = 0;
  // Stops listeners and timers and releases pictures and children.
  virtual void removedata() = 0;
};

}  // namespace game
