#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "shell/root/frontViews.h"

namespace game {

// The root of the display tree. Once on the stage it loads the first batch of files (the loading-screen
// pictures and the layout, module and animation lists), removes the logo, sets up the module lists, the display
// layers and the overlay, and sets the music level.
class Game : public platform::Sprite {
 public:
  Game();
  ~Game() override;

  const std::shared_ptr<frontViews>& frontView() const { return frontView_; }
  bool started() const { return started_; }

 private:
  void onAddedToStage();
  void onFirstBatch();

  std::shared_ptr<frontViews> frontView_;
  bool started_ = false;
  bool begun_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
