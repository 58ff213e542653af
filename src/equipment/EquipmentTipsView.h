#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class EquipmentInfo;
class SingleEquipment;

// The tooltip of an item (tip type 12): the name in its quality's colour, level and energy, the base lines, the
// recast line, the description and the energy decomposing it gives.
class EquipmentTipsView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 220;
  // The data of an equipment tip: the item's guid and its record (or only the equipment id).
  struct Data {
    int32_t id = 0;
    std::shared_ptr<EquipmentInfo> equipInfo;
  };

  explicit EquipmentTipsView(int32_t _tipType = 0, double w = 0, double h = 0);
  ~EquipmentTipsView() override;

  void setData(const std::any& data);
  void setEquipTips(const std::shared_ptr<EquipmentInfo>& _data);
  double width() const override { return WIDTH; }

  // "分解能量: " and the item's energy on decomposing: the row's base, the charged power and the refine bonus.
  static int64_t decomposePower(const EquipmentInfo& e);
  const std::vector<std::string>& texts() const { return texts_; }
  const std::shared_ptr<EquipmentInfo>& shown() const { return shown_; }

  void dispose() override;

 private:
  void clear();

  std::shared_ptr<EquipmentInfo> shown_;
  std::shared_ptr<SingleEquipment> icon_;
  std::vector<std::shared_ptr<MyLabel>> labels_;
  std::vector<std::string> texts_;
};

}  // namespace game
