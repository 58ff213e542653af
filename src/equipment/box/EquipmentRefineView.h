#pragma once
#include <memory>
#include <string>
#include <vector>

#include "equipment/EquipmentRushInfo.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class EquipmentBoxCtrl;
class EquipmentInfo;
class SingleEquipment;

// The box screen's refine tab: one worn item of the chosen card, its refine price, the protection offer and
// the before/after preview; the box screen builds one per tab or card change and disposes it after.
class EquipmentRefineView : public platform::Sprite {
 public:
  static constexpr const char* CAP_TIP = "该装备已达到精炼上限";
  static constexpr const char* SUCCESS_SHEET = "equipRecastSuccess.png";
  static constexpr const char* LOSS_SHEET = "equipLoss.png";
  static constexpr uint32_t CAP_COLOR = 0xFF0000;
  static constexpr uint32_t TIP_COLOR = 0xFFFFFF;
  static constexpr uint32_t TIP_OFF_COLOR = 0xC0C0C0;

  explicit EquipmentRefineView(EquipmentBoxCtrl& ctrl);
  ~EquipmentRefineView() override;

  // Empties the panel: no item, prices unknown.
  void refreshView();
  void setData(const std::shared_ptr<EquipmentInfo>& item);
  const std::shared_ptr<EquipmentInfo>& data() const { return data_; }

  // The refine button's press: the checks of the price in the current currency, then 673.
  void refine();

  double nowPay() const { return nowPay_; }
  double privatePay() const { return privatePay_; }
  const EquipmentRushInfo& rush() const { return rush_; }
  const EquipmentRushInfo& nextRush() const { return _rush_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& priceLabel() const { return price_; }
  const std::shared_ptr<MyLabel>& infoLabel() const { return info_; }
  const std::shared_ptr<MyLabel>& protectTip() const { return protectTip_; }
  const std::shared_ptr<platform::Check>& protectBox() const { return protect_; }
  const std::shared_ptr<platform::Sprite>& refineGroup() const { return group_; }
  const std::shared_ptr<platform::Button>& refineButton() const { return refineBtn_; }
  // Null while no cap tip is shown.
  const std::shared_ptr<MyLabel>& capTip() const { return capTip_; }
  // The preview's texts, row by row: the value now, then the value after the refine.
  std::vector<std::pair<std::string, std::string>> preview() const;
  const std::shared_ptr<SingleEquipment>& icon() const { return icon_; }
  const EffectObjectPtr& successEffect() const { return success_; }
  const EffectObjectPtr& lossEffect() const { return loss_; }

  void dispose() override;

 private:
  void showCapTip(const std::string& text);
  void removeCapTip();
  void clearPreview();
  void buildPreview(const EquipmentInfo& item);
  void onClick(platform::Event& e);
  void onRush(platform::Event& e);

  [[maybe_unused]] EquipmentBoxCtrl& ctrl_;
  std::shared_ptr<EquipmentInfo> data_;
  EquipmentRushInfo rush_;
  EquipmentRushInfo _rush_;
  double nowPay_ = 0;
  double privatePay_ = 0;
  bool listening_ = false;

  std::shared_ptr<SingleEquipment> icon_;
  std::shared_ptr<MyLabel> name_, price_, info_, protectTip_, capTip_;
  std::shared_ptr<platform::Sprite> group_;
  std::shared_ptr<platform::Image> arrow_;
  std::shared_ptr<platform::Check> protect_;
  std::shared_ptr<platform::Button> refineBtn_;
  std::vector<std::pair<std::shared_ptr<MyLabel>, std::shared_ptr<MyLabel>>> previewLabels_;
  EffectObjectPtr success_, loss_;
};

}  // namespace game
