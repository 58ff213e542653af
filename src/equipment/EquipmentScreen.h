#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"

namespace platform {
class Tween;
}

namespace game {

class EquipmentInfo;
class EquipmentModel;
class EquipmentOutPutItem;
class EquipTechItem;
class MyLabel;
class SingleEquipment;

// The workshop ("EQUIPMENT_SCREEN"): five technicians and the hammer count on the left, the output area in the
// middle, the one-key buttons and the box button on the right. Its cells are rebuilt from the model on every
// opening and dropped when it closes.
class EquipmentScreen : public BaseModuleView {
 public:
  static constexpr const char* BACKGROUND = "EquipGround";
  static constexpr const char* LAYOUT = "equipment";
  static constexpr const char* HAMMER = "btnHammer1";
  static constexpr const char* DESC = "icon_make_Desc";
  static constexpr int32_t HAMMER_ID = 20802;
  static constexpr int64_t REINDEX_MS = 100;
  static constexpr double FLIGHT_SECONDS = 1;
  static constexpr double STAGGER_SECONDS = 0.05;
  static constexpr double TECH_X = 30, TECH_Y = 40, TECH_ROW = 100;
  static constexpr double OUTPUT_X = 270, OUTPUT_Y = 110;
  static constexpr double KEYS_X = 770, KEYS_Y = 170, KEYS_ROW = 70;

  EquipmentScreen();
  ~EquipmentScreen() override;

  // Appends a cell for the record at the end of the output area.
  void addEquipmentItem(const std::shared_ptr<EquipmentInfo>& data);
  // Takes that item's cell out; with "getequip" its icon first flies to the box button.
  void removeEquipmentItem(int32_t guid, const std::string& marker = "");
  // Re-lays the output area 100 ms after the last call.
  void refreshOutputEquipIndex();
  void refreshTechState(int32_t index);
  void refreshHammer();

  const std::shared_ptr<platform::Sprite>& outputArea() const { return output_; }
  const std::shared_ptr<platform::Button>& boxButton() const { return box_; }
  const std::vector<std::shared_ptr<platform::Button>>& oneKeyButtons() const { return keys_; }
  const std::shared_ptr<MyLabel>& hammerLabel() const { return hammerCount_; }
  // Icons still on their way to the box button.
  const std::vector<std::shared_ptr<SingleEquipment>>& flights() const { return flights_; }

  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

 protected:
  void configUI() override;

 private:
  void addCloneEquip(const EquipmentOutPutItem& cell);
  void onBagOrPlayer(platform::Event&);
  static EquipmentModel& model();

  bool built_ = false;
  bool listening_ = false;
  std::shared_ptr<platform::Image> ground_, hammer_, desc_;
  std::shared_ptr<MyLabel> hammerCount_;
  std::shared_ptr<platform::Sprite> output_;
  std::vector<std::shared_ptr<platform::Button>> keys_;
  std::shared_ptr<platform::Button> box_;
  std::vector<std::shared_ptr<SingleEquipment>> flights_;
  std::vector<std::shared_ptr<platform::Tween>> tweens_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
