#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class TowerModel;

// One drop of a layer: a card (type 0) or an item (type 1).
struct TowerDrop {
  int32_t itemId = 0;
  int32_t type = 0;
  bool operator==(const TowerDrop&) const = default;
};

// The layer list's controller ("TOWER_LIST"): the drops of a layer and the layer reset request.
class TowerListCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "TowerListCtrl";
  static constexpr const char* TowerPos = "tower";
  static constexpr int32_t CARD_DROP = 0;
  static constexpr int32_t ITEM_DROP = 1;

  static TowerListCtrl& getInstance();
  TowerListCtrl();

  TowerModel& model() const;
  // The data is not passed on.
  void openView(std::any pdata = {}) override;
  // The drops of the monsters of a layer (1-8) of the tower shown, in order of first appearance, each id once.
  std::vector<TowerDrop> getDropList(int32_t layer) const;
  // Remembers the floors cleared before the reset and sends it; layer is 0-based.
  void resetlayer(int32_t layer);
};

}  // namespace game
