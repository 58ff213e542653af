#pragma once
#include <string>

#include "shell/modulebase/BaseModuleView.h"
#include "shell/screens/ScreenManager.h"

namespace game {

// The module screen of an id whose feature has not landed yet: framed like the feature's screen will be (the
// full frame, the top bar alone for the main screen, or a bare screen with a return button), and labelled with
// the id.
class PlaceholderModuleView : public BaseModuleView {
 public:
  PlaceholderModuleView(std::string id, std::string className, ScreenKind kind);
  const std::string& standsFor() const { return id_; }
  void configUI() override;

 private:
  std::string id_, className_;
  ScreenKind kind_;
};

}  // namespace game
