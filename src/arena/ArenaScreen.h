#pragma once
#include <cstdint>
#include <memory>

#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The arena screen: the framed panel with exactly one mode view, chosen by the tab it was opened on (0 the
// ladder; the room tabs add their views from their own feature).
class ArenaScreen : public BaseModuleView {
 public:
  static constexpr int32_t DOMAIN_RANK = 15;
  static constexpr const char* LAYOUT = "ArenaScreen";

  ArenaScreen();
  ~ArenaScreen() override;

  void configUI() override;
  void dispose() override;

  int32_t tab() const { return tab_; }
  // The mode view, null when none was added.
  const std::shared_ptr<platform::DisplayObject>& modeView() const { return mode_; }

 private:
  int32_t tab_ = 0;
  bool built_ = false;
  std::shared_ptr<platform::DisplayObject> mode_;
};

}  // namespace game
