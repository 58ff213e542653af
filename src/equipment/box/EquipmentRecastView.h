#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class EquipmentBoxCtrl;
class EquipmentInfo;
class SingleEquipment;

// The box screen's recast tab: one worn item's current recast attribute beside the candidate of the last
// roll, the ranges a roll gives and the roll and save buttons; built per tab or card change, starting empty.
class EquipmentRecastView : public platform::Sprite {
 public:
  static constexpr const char* LAYOUT = "EquipmentBoxScreen";
  static constexpr const char* SUCCESS_SHEET = "equipRecastSuccess.png";
  static constexpr const char* NO_ATTRIBUTE = "??????";
  static constexpr uint32_t CANDIDATE_COLOR = 0x00FF00;

  explicit EquipmentRecastView(EquipmentBoxCtrl& ctrl);
  ~EquipmentRecastView() override;

  void setRecastEquipdata(const std::shared_ptr<EquipmentInfo>& item);
  // The candidate column, one text per attribute line.
  void setEndData(const std::vector<std::string>& texts);
  // The price label and whether the roll button answers.
  void checkGold();
  const std::shared_ptr<EquipmentInfo>& data() const { return data_; }

  // The buttons' presses.
  void recast();
  void save();

  // The roll's price in the current currency (gold already times 10000).
  int64_t price() const { return price_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return priceLabel_; }
  std::vector<std::string> ranges() const;
  std::vector<std::string> current() const;
  std::vector<std::string> candidate() const;
  const std::shared_ptr<platform::Button>& recastButton() const { return recastBtn_; }
  const std::shared_ptr<platform::Button>& saveButton() const { return saveBtn_; }
  const std::shared_ptr<SingleEquipment>& icon() const { return icon_; }
  const EffectObjectPtr& successEffect() const { return success_; }

  void dispose() override;

 private:
  // Places the object at the layout key's position, or at the fallback when the layout lacks it.
  static void place(platform::DisplayObject& obj, const char* key, double x, double y);
  void column(std::vector<std::shared_ptr<MyLabel>>& labels, const std::vector<std::string>& texts, double x,
              uint32_t color);
  void onClick(platform::Event& e);
  void onRecast(platform::Event& e);

  [[maybe_unused]] EquipmentBoxCtrl& ctrl_;
  std::shared_ptr<EquipmentInfo> data_;
  int64_t price_ = 0;
  bool listening_ = false;

  std::shared_ptr<SingleEquipment> icon_;
  std::shared_ptr<MyLabel> name_, priceLabel_;
  std::shared_ptr<platform::Image> arrow_;
  std::shared_ptr<platform::Button> saveBtn_, recastBtn_;
  std::array<std::shared_ptr<MyLabel>, 4> ranges_;
  std::vector<std::shared_ptr<MyLabel>> current_, candidate_;
  EffectObjectPtr success_;
};

}  // namespace game
