#pragma once
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// The contents of a dungeon's perfect-clear box, and the claim (169) on the campaign map.
class BarrierRewardsBox : public platform::Sprite {
 public:
  struct Reward {
    int type = 0;  // 0 a card, any other an item
    int32_t id = 0;
    double num = 0;
    bool operator==(const Reward&) const = default;
  };
  // The box row's Csv_Bonus triples (whole ones only), then its money, gold, stamina, experience and honour
  // above 0 as items.
  static std::vector<Reward> contents(const CsvRowPtr& box);

  BarrierRewardsBox();
  void setParent(platform::Sprite* screen) { screen_ = screen; }
  // Nothing without either row.
  void show(const CsvRowPtr& dungeon, const CsvRowPtr& box);
  void fadeOut();
  void dispose() override;

  const std::shared_ptr<platform::Sprite>& panelBox() const { return panel_; }
  const std::shared_ptr<platform::Button>& gainBtn() const { return gain_; }
  const std::shared_ptr<platform::Button>& cancelBtn() const { return cancel_; }
  const std::vector<std::shared_ptr<GoodsItem>>& icons() const { return icons_; }

 private:
  void onGain(platform::Event&);
  void onCancel(platform::Event&);
  void stopTween();

  platform::Sprite* screen_ = nullptr;
  std::shared_ptr<platform::Image> mask_;
  std::shared_ptr<platform::Sprite> panel_, iconBox_;
  std::shared_ptr<platform::Button> gain_, cancel_;
  std::vector<std::shared_ptr<GoodsItem>> icons_;
  std::shared_ptr<platform::Tween> tween_;
  CsvRowPtr dungeon_, box_;
};

}  // namespace game
