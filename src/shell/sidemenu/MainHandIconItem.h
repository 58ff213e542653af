#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"

namespace game {

// One entry of the side menu: a single unlabelled button built from the entry's data.
class MainHandIconItem : public platform::Sprite {
 public:
  static constexpr const char* BUTTON_NAME = "MainHandIconBtn";

  struct Data {
    std::vector<std::string> name;  // skins: up, down
    std::function<void()> callfunc;
    double w = 110;
    double h = 110;
  };

  MainHandIconItem() = default;
  // Removes and disposes what the entry held, then builds the button.
  void setData(const Data& data);
  const std::shared_ptr<platform::Button>& button() const { return button_; }
  void dispose() override;

 private:
  void onTriggered(platform::Event&);
  std::shared_ptr<platform::Button> button_;
  std::function<void()> callfunc_;
};

}  // namespace game
