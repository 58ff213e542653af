#pragma once
#include <memory>
#include <vector>

#include "goddess/ISeleGold.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class Card;
class GetEnergyView;
class SingleEnergyGoddess;

// The energy ring in place of the goddess screen's main view: every goddess's energy at her place on the ring;
// a touch on an activated one opens the refining panel. Its close gives the goddess screen back.
class GoddessEnergy : public platform::Sprite, public ISeleGold {
 public:
  static constexpr const char* BACKGROUND = "bigEnergyGround";
  static constexpr double RING_X = 10, RING_Y = 40;

  GoddessEnergy();
  ~GoddessEnergy() override;

  void updata() override;
  void removedata() override;
  void dispose() override;
  void close();
  // Opens a new refining panel for the goddess.
  void openPanel(const std::shared_ptr<Card>& card);

  const std::vector<std::shared_ptr<SingleEnergyGoddess>>& places() const { return places_; }
  const std::shared_ptr<GetEnergyView>& panel() const { return panel_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }

 private:
  void onEnergy(platform::Event&);
  void listen(bool on);

  std::shared_ptr<platform::Image> bg_;
  std::vector<std::shared_ptr<SingleEnergyGoddess>> places_;
  std::shared_ptr<GetEnergyView> panel_;
  std::shared_ptr<platform::Button> close_;
  bool requested_ = false;
  bool listening_ = false;
};

}  // namespace game
