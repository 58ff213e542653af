#pragma once
#include <memory>

#include "battle/figures/SceneCardObject.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace game {

// The figure of a card on the player's side: a card figure with a look for each life state (normal, tomb,
// angel, revive), a pulsing frame while unlocked, a drag onto another position to change the formation
// between waves, and a tap on a dead card to revive it for gold.
class ScenePlayerCard : public SceneCardObject {
 public:
  static constexpr int effect_state_angle = 1;
  static constexpr int effect_state_tomb = 2;
  static constexpr int effect_state_revive = 3;
  static constexpr int effect_state_normal = 4;
  static constexpr const char* DRAG_FORMAT = "battle_drag_format";
  static constexpr double TOMB_SPEED = 0.6;
  static constexpr double PULSE_TIME = 0.4;

  // What a drag carries under DRAG_FORMAT.
  struct DragSource {
    std::weak_ptr<ScenePlayerCard> src;
  };

  explicit ScenePlayerCard(int32_t pos);
  ~ScenePlayerCard() override;

  void isLock(bool flag) override;
  void setDeath(bool value) override;
  // Puts the avatar back as the bottom child at (0, 0) after a drag carried it away.
  void resetCard2D();
  void dispose() override;

  int effectState() const { return _effect_state; }
  bool preIsDeath() const { return _preIsDeath; }
  const std::shared_ptr<platform::Image>& angel() const { return _angel; }
  const std::shared_ptr<platform::Button>& reviveWord() const { return _reviveWord; }
  const std::shared_ptr<platform::Image>& tomb() const { return _tomb; }
  const std::shared_ptr<platform::Image>& selectedBg() const { return _selectedBg; }

 protected:
  void onCardRevive(platform::Event& e) override;
  void deathEnded() override {}

 private:
  void refreshLook();
  void stopEffects();
  void normalLook();
  void tombLook();
  void reviveLook(bool withWord);
  void pulse(const std::shared_ptr<platform::Tween>& tween, bool on);
  void onTouch(platform::Event& e);
  void onDragEnter(platform::Event& e);
  void onDragDrop(platform::Event& e);
  void onDragComplete(platform::Event& e);
  void offerRevive();

  std::shared_ptr<platform::Image> _angel;
  std::shared_ptr<platform::Tween> _angelFlash;
  std::shared_ptr<platform::Button> _reviveWord;
  std::shared_ptr<platform::Tween> _reviveFlash;
  std::shared_ptr<platform::Image> _tomb;
  std::shared_ptr<platform::Image> _selectedBg;
  std::shared_ptr<platform::Tween> _selectedFlash;
  bool _preIsDeath = false;
  int _effect_state = 0;
  bool _isDraging = false;
  std::shared_ptr<platform::FragmentFilter> grey_;
};

}  // namespace game
