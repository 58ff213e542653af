#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "shell/root/GameNavigator.h"
#include "shell/root/Theme.h"
#include "shell/root/frontViews.h"

namespace game {

// The root of the display tree. Once on the stage it loads the first batch of files (the loading-screen
// pictures and the layout, module and animation lists), removes the logo, sets up the module lists, the theme,
// the screen navigator, the display layers and the overlay, shows the first screen and sets the music level.
class Game : public platform::Sprite {
 public:
  Game();
  ~Game() override;

  const std::shared_ptr<frontViews>& frontView() const { return frontView_; }
  const std::shared_ptr<GameNavigator>& navigator() const { return navigator_; }
  Theme* theme() const { return theme_.get(); }
  bool started() const { return started_; }

 private:
  void onAddedToStage();
  void onFirstBatch();
  void chooseFirstScreen();
  void onToLogin(platform::Event&);
  // Shows the loading screen and loads the loading sheet behind it (dropped again on entering the game).
  void gotoLoadingScreen();

  std::shared_ptr<frontViews> frontView_;
  std::shared_ptr<GameNavigator> navigator_;
  std::unique_ptr<Theme> theme_;
  bool started_ = false;
  bool begun_ = false;
  bool toLoginHeard_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool loadingSheetPending_ = false;
};

}  // namespace game
