#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class RoomInfoPanel;

// The mixed rooms (the arena's tab 1): the three difficulties of the player's level band with their rates,
// the exit button on the difficulty held, the own panel and the claim of the collected honour.
class DuelAreanView : public platform::Sprite {
 public:
  static constexpr const char* BACKGROUND = "duelArean_backGround";
  static constexpr int32_t HOLD_HOURS = 2;
  static constexpr double EXIT_SCALE = 0.6;

  DuelAreanView();
  ~DuelAreanView() override;
  void dispose() override;

  // The three rate lines; once, at build.
  void setHorour();
  void setState(bool held);
  void setButtonState();
  void refresh();
  void challenge(int32_t difficult);
  void exitRoom();
  void claim();

  int32_t nHonour() const { return nHonour_; }
  const std::array<std::shared_ptr<platform::Button>, 3>& difficultyButtons() const { return buttons_; }
  const std::array<std::shared_ptr<MyLabel>, 3>& rateLabels() const { return rates_; }
  const std::shared_ptr<platform::Button>& exitButton() const { return exit_; }
  const std::shared_ptr<RoomInfoPanel>& infoPanel() const { return info_; }

 private:
  void onArenaInfo(platform::Event&);

  std::shared_ptr<platform::Image> bg_;
  std::array<std::shared_ptr<platform::Button>, 3> buttons_;
  std::array<std::shared_ptr<MyLabel>, 3> rates_;
  std::shared_ptr<platform::Button> exit_;
  std::shared_ptr<RoomInfoPanel> info_;
  int32_t nHonour_ = 0;
  bool listening_ = false;
};

}  // namespace game
