#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Scale9Image.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class MainHandIconItem;

// The side menu below the more button: a column of shortcuts to the card list, strengthening, skills, the
// formation and the item bag. It is built anew for each opening and never shown as a screen.
class MainRightBtnBarCont : public BaseModuleView {
 public:
  static constexpr const char* BTN_STRENGTH = "btnStrength";
  static constexpr const char* BTN_CARDLAYOUT = "btnCardlayout";
  static constexpr double WIDTH = 125;
  static constexpr double HEIGHT = 520;

  MainRightBtnBarCont();
  ~MainRightBtnBarCont() override;

  // [entry, menu] for the entry that carries the name, else nullopt.
  std::optional<std::pair<std::shared_ptr<MainHandIconItem>, std::shared_ptr<MainRightBtnBarCont>>> getBtnByName(
      const std::string& name);
  void dispose() override;

  const std::vector<std::shared_ptr<MainHandIconItem>>& entries() const { return entries_; }
  std::shared_ptr<platform::ScrollContainer> scrollContainer;

 private:
  std::shared_ptr<platform::Scale9Image> background_;
  std::vector<std::shared_ptr<MainHandIconItem>> entries_;
};

}  // namespace game
