#pragma once
#include <memory>

#include "campaign/tower/BarrierLabel.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class TowerModel;

// One floor marker: its bag (big on every tenth floor), its caption and the perfect-clear icon.
class TowerBarrier : public platform::Sprite {
 public:
  static constexpr int32_t BIG_BARRIER = 10;

  explicit TowerBarrier(const TowerModel& model);
  void setLabel(int32_t floor);

  int32_t index() const { return index_; }
  const std::shared_ptr<BarrierLabel>& label() const { return label_; }
  bool bigBag() const { return big_->visible(); }
  bool perfect() const { return perfect_ != nullptr; }

 private:
  const TowerModel& model_;
  int32_t index_ = 0;
  std::shared_ptr<platform::Image> small_, big_, perfect_;
  std::shared_ptr<BarrierLabel> label_;
};

}  // namespace game
