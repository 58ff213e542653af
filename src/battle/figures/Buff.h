#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"

namespace platform {
class Image;
}

namespace game {

// A buff's 20 x 20 icon beside a figure, with how many times the same buff is applied to it.
class Buff : public platform::Sprite {
 public:
  static constexpr double SIZE = 20;

  explicit Buff(int32_t buffId);

  // The buff's table row, or nothing.
  const CsvRowPtr& row() const { return row_; }
  bool isHelpful() const;
  int32_t getId() const;
  int count = 1;
  // One count less (all of them when forced); at none the icon leaves its parent and is disposed. True when it
  // is gone.
  bool disposeParam(bool force);
  // Disposes the icon whatever its count (it stays where it is; disposeParam(true) also takes it off).
  void dispose() override;

  const std::shared_ptr<platform::Image>& picture() const { return picture_; }

 private:
  CsvRowPtr row_;
  std::shared_ptr<platform::Image> picture_;
};

}  // namespace game
