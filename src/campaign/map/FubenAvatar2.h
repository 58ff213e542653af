#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"

namespace game {

// A stage's head picture: the card frame with the stage's big card-head tile over it.
class FubenAvatar2 : public platform::Sprite {
 public:
  FubenAvatar2();
  // Swaps the head for the row's Csv_InstanceResourcesS; the frame stays.
  void setData(const CsvRowPtr& row);
  void dispose() override;
  const std::shared_ptr<platform::Image>& head() const { return head_; }

 private:
  std::shared_ptr<platform::Image> bg_, head_;
};

}  // namespace game
