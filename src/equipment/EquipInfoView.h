#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class EquipmentInfo;

// The detail popup of one item over the whole stage: icon, name, type, level and energy, the base lines with
// the refine gain, the recast line and the description; opened from the box (kind 2 box, 3 worn) it has the
// lock, decompose and wear buttons, from the card detail (kind 1) none.
class EquipInfoView : public platform::Sprite {
 public:
  static constexpr double PANEL_W = 756, PANEL_H = 432;
  static constexpr double PANEL_X = (960 - PANEL_W) / 2, PANEL_Y = (640 - PANEL_H) / 2;

  EquipInfoView(std::shared_ptr<EquipmentInfo> _equipInfo, int32_t _type, bool inEquipmentScreen = true);
  ~EquipInfoView() override;

  // The level and energy texts of the popup ("3/10" and "1.2万/2万", "max", "---").
  static std::string levelText(const EquipmentInfo& e);
  static std::string energyText(const EquipmentInfo& e);
  // The energy that reaching the next level takes in all (the row of level + 1, or of the maximum level).
  static int64_t energyTotal(const EquipmentInfo& e);
  // The base lines: label, ":" and the value with the refine gain plus the growth part.
  static std::vector<std::string> baseLines(const EquipmentInfo& e);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& recastLines() const { return recast_; }
  const std::shared_ptr<platform::Button>& lockButton() const { return lock_; }
  const std::shared_ptr<platform::Button>& decomposeButton() const { return decompose_; }
  const std::shared_ptr<platform::Button>& wearButton() const { return wear_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  // The texts of every label, top to bottom, for what the popup says.
  std::vector<std::string> texts() const;

  void dispose() override;

 private:
  void build(bool buttons);
  void buildButtons();
  std::shared_ptr<MyLabel> label(const std::string& text, double x, double y, double w, float size = 18,
                                 uint32_t color = 0xFFFFFF);
  void close();

  std::shared_ptr<EquipmentInfo> info_;
  int32_t type_;
  std::vector<std::string> lines_, recast_;
  std::vector<std::shared_ptr<MyLabel>> labels_;
  std::shared_ptr<platform::Button> lock_, decompose_, wear_, close_;
};

}  // namespace game
