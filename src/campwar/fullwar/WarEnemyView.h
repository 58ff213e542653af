#pragma once
#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

// The opponents already met beside those still to come, over the main screen; it follows each new list.
class WarEnemyView : public platform::Sprite {
 public:
  static constexpr double GAP = 5;

  WarEnemyView();
  void dispose() override;
  // Takes the panel off its parent and disposes it.
  void close();

  // Runs after the close button has closed the panel.
  std::function<void()> onClosed;

  const std::shared_ptr<platform::List>& passList() const { return pass_; }
  const std::shared_ptr<platform::List>& futureList() const { return future_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }

 private:
  void onUpdate(platform::Event&);

  std::shared_ptr<platform::List> pass_, future_;
  std::shared_ptr<platform::Button> close_;
};

}  // namespace game
