#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The camp choice: pictures that describe both camps and three buttons, no frame. A button is the only way
// out.
class SelectCampScreen : public BaseModuleView {
 public:
  static constexpr const char* LAYOUT = "selectCamp";

  void configUI() override;

  const std::shared_ptr<platform::Button>& allianceButton() const { return alliance_; }
  const std::shared_ptr<platform::Button>& randomButton() const { return random_; }
  const std::shared_ptr<platform::Button>& tribeButton() const { return tribe_; }

 private:
  void place(const platform::DisplayObjectPtr& d, const char* item);
  std::shared_ptr<platform::Button> button(const char* up, const char* down, const char* label, int32_t code,
                                           const char* item);

  std::shared_ptr<platform::Button> alliance_, random_, tribe_;
  bool built_ = false;
};

}  // namespace game
