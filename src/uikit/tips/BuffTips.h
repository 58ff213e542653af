#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The buff tip: the buff's icon, name and description over its background.
class BuffTips : public platform::Sprite {
 public:
  BuffTips();
  // A buff-table row, or nothing (the background alone).
  void setData(const CsvRowPtr& data);

  const std::shared_ptr<platform::Image>& icon() const { return icon_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& descLabel() const { return desc_; }

 private:
  std::shared_ptr<platform::Image> bg_, icon_;
  std::shared_ptr<MyLabel> name_, desc_;
};

}  // namespace game
