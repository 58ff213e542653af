#pragma once
#include <string>

#include "platform/controls/ScreenNavigator.h"

namespace game {

// A plain screen that names the screen id it stands for, until that screen's feature lands.
class PlaceholderScreen : public platform::Screen {
 public:
  PlaceholderScreen(std::string id, std::string className);
  const std::string& standsFor() const { return id_; }

 protected:
  void initialize() override;

 private:
  std::string id_, className_;
};

}  // namespace game
