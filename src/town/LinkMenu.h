#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/DelayedCall.h"

namespace game {

// A building's pop menu of three buttons: they fan out of one point the first time the menu is put on the
// stage; a press folds them back and then runs that button's action, which opens its feature and destroys the
// menu. A press while it folds runs its action at once; nothing of a destroyed menu runs later.
class LinkMenu : public platform::Sprite {
 public:
  static constexpr double FAN_X = 35;
  static constexpr double FAN_Y = 52;
  static constexpr double BUTTON_SECONDS = 0.1;
  static constexpr double FADE_OUT_SECONDS = 0.2;
  static constexpr double DESTROY_SECONDS = 0.05;
  static constexpr const char* BACKGROUND = "shopbg";
  static constexpr const char* ATLAS = "main_spritesheet1";

  ~LinkMenu() override;

  std::shared_ptr<platform::Button> btnSecret, btnGift, btnBadge;
  const std::vector<std::shared_ptr<platform::Button>>& buttons() const { return buttons_; }
  const std::shared_ptr<platform::Image>& background() const { return bg_; }
  bool isClosing() const { return closing_; }
  bool isDestroyed() const { return destroyed_; }
  // Runs after an action has destroyed the menu (the town closes the callout that held it).
  std::function<void()> afterAction;

  void dispose() override;

 protected:
  struct Entry {
    const char* up;
    const char* down;
    double x, y;
    std::function<void()> action;
  };
  explicit LinkMenu(double fadeInSeconds);
  virtual std::vector<Entry> entries() = 0;

 private:
  void onAddedToStage(platform::Event&);
  void onPress(platform::Event& e);
  void act(size_t index);
  void destroyParts();

  double fadeIn_;
  std::shared_ptr<platform::Image> bg_;
  std::vector<std::shared_ptr<platform::Button>> buttons_;
  std::vector<std::function<void()>> actions_;
  bool built_ = false, closing_ = false, destroyed_ = false;
  std::shared_ptr<platform::DelayedCall> destroyCall_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
