#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One icon of the town's top bar.
struct TopBarEntry {
  bool canShow = true;
  std::vector<std::string> name;  // default, pressed and disabled pictures
  std::string className;          // selects the cell's mark rule
  std::function<void()> callfunc;
  double w = 0, h = 0;  // 0: 110 x 110
};
using TopBarEntryPtr = std::shared_ptr<TopBarEntry>;

// A top-bar icon: its button, a count badge, a glow while the count is positive and a red dot by its class.
class MainHandleListItem : public ListItemRenderer {
 public:
  static constexpr double DEFAULT_SIZE = 110;
  static constexpr const char* QUEST_PICTURE = "rw01";

  MainHandleListItem();
  ~MainHandleListItem() override;

  void updateTipsValue(int value);
  TopBarEntryPtr entry() const { return data().object<TopBarEntry>(); }
  int count() const { return count_; }
  bool glowing() const { return glow_; }

  const std::shared_ptr<platform::Button>& button() const { return button_; }
  const std::shared_ptr<platform::Sprite>& badge() const { return badge_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return countLabel_; }
  const std::shared_ptr<platform::Image>& redDot() const { return redDot_; }
  const std::shared_ptr<EffectObject>& glowEffect() const { return effect_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onIconState(platform::Event&);
  void onPlayerData(platform::Event&);
  void refreshDot(bool iconState, bool playerData);
  void onButton(platform::Event&);
  void placeBadge(double buttonWidth);

  int count_ = 0;
  bool glow_ = false;
  bool built_ = false, listening_ = false;
  std::shared_ptr<platform::Button> button_;
  std::shared_ptr<platform::Sprite> badge_;
  std::shared_ptr<MyLabel> countLabel_;
  std::shared_ptr<EffectObject> effect_;
  std::shared_ptr<platform::Image> redDot_;
};

// The top bar's rules on the features' states, shared by the screen and its cells.
namespace topbar {
// The time-limited gifts' seconds left by the server clock.
double timeLeft();
bool activityDot();
}  // namespace topbar

}  // namespace game
