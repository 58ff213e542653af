#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/AModuleView.h"
#include "uikit/icons/EffectObject.h"

namespace game {

class ISeleGold;

// The goddess screen: the list of goddesses on the left and the selected goddess's detail panel beside it.
// Sub-views 1 (halo layout) and 3 (skill choice) lie over the main view; 2 (promotion) and 4 (energy ring)
// replace it and rebuild it with "Load_Screen" when they close.
class GoldnessSysScreen : public AModuleView {
 public:
  static constexpr double LIST_X = 24, LIST_Y = 110, LIST_W = 334, LIST_H = 445, LIST_GAP = 15;
  static constexpr double EFFECT_X = 380, EFFECT_Y = 420;

  GoldnessSysScreen();
  ~GoldnessSysScreen() override;

  void configUI() override;
  // Removes the main view and the open sub-view.
  void closeView();
  void dispose() override;

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<platform::Image>& background() const { return bg_; }
  const std::shared_ptr<EffectObject>& selectEffect() const { return effect_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<platform::DisplayObject>& panel() const { return panel_; }
  const std::shared_ptr<platform::DisplayObject>& subView() const { return sub_; }
  // How many times the selection effect was started.
  int effectPlays() const { return effectPlays_; }

  void addEvent() override;
  void removeEvent() override;

 private:
  void onListChange(platform::Event&);
  void onLoadScreen(platform::Event&);
  void onUnloadScreen(platform::Event&);
  void onProperty(platform::Event&);
  void replayEffect();
  void openSubView(int n);
  static ISeleGold* seleOf(const std::shared_ptr<platform::DisplayObject>& view);

  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<EffectObject> effect_;
  std::shared_ptr<platform::DisplayObject> panel_;
  std::shared_ptr<platform::DisplayObject> sub_;
  std::shared_ptr<platform::Button> close_;
  std::shared_ptr<platform::List> list_;
  bool builtOnce_ = false;
  bool listening_ = false;
  bool bgRequested_ = false;
  int effectPlays_ = 0;
};

}  // namespace game
