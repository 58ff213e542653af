#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class Card;

// The goddess screen's controller ("GOLDNESSSYS_SCREEN"). Every opening asks for the activation scores, also
// when the screen is already the current one. Disposing it with its screen makes the next getInstance() a
// fresh controller.
class GoldnessSysCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "GoldnessSysCtrl";

  static GoldnessSysCtrl& getInstance();
  GoldnessSysCtrl();

  void openView(std::any pdata = {}) override;
  void dispose() override;
  // The model's list itself.
  std::vector<std::shared_ptr<Card>>& getGonessList() const;

  // The list row whose goddess the detail panel shows; -1 none.
  int32_t indexs = -1;
};

}  // namespace game
