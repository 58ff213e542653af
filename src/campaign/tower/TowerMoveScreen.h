#pragma once
#include <any>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class TowerGoldandMoney;
class TowerInfoView;
class TowerModel;
class TowerMoveView;

// The climb screen ("TOWER_MOVE"): the climbing view of the shown layer, the info panel, the money bar and the
// buttons for the mop-up, the layer reset, the tower switch, the layer list and the way back.
class TowerMoveScreen : public BaseModuleView {
 public:
  static constexpr const char* BACKGROUND = "tower.Bg";
  static constexpr const char* FREE_RESET = "免费重置";
  static constexpr int32_t FREE_RESETS = 2;
  static constexpr int32_t MAX_RESETS = 4;
  static constexpr double VIEW_X = 400;

  TowerMoveScreen();
  ~TowerMoveScreen() override;

  void update();
  void resetView();
  void intoSlzt();
  void intoLyzt();
  void dispose() override;

  TowerModel& model() const;
  // The layer a reset acts on: the list's chosen layer when opened from it, else the model's.
  int32_t layer() const;
  const std::shared_ptr<TowerMoveView>& moveView() const { return view_; }
  const std::shared_ptr<TowerInfoView>& infoView() const { return info_; }
  const std::shared_ptr<platform::Button>& mopupButton() const { return mopup_; }
  const std::shared_ptr<platform::Button>& resetButton() const { return reset_; }
  const std::shared_ptr<platform::Button>& toPurgatoryButton() const { return toPurgatory_; }
  const std::shared_ptr<platform::Button>& toTrialButton() const { return toTrial_; }
  const std::shared_ptr<platform::Button>& layerListButton() const { return layers_; }
  const std::shared_ptr<platform::Button>& backButton() const { return back_; }

 protected:
  void configUI() override;

 private:
  void resetBtnState();
  void buildView();
  void switched();
  void runReset();

  std::shared_ptr<TowerMoveView> view_;
  std::shared_ptr<TowerInfoView> info_;
  std::shared_ptr<TowerGoldandMoney> money_;
  std::shared_ptr<platform::Button> mopup_, reset_, toPurgatory_, toTrial_, layers_, back_;
  int32_t resetCount_ = 0;
  bool built_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
