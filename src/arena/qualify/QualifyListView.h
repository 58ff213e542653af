#pragma once
#include <array>
#include <memory>
#include <vector>

#include "arena/qualify/QualifyItem.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace game {

// The row of opponent cells: which cells stand follows the stage known at the last fill; it fills when built
// and on every new opponent list, not on a new stage alone.
class QualifyListView : public platform::Sprite {
 public:
  static constexpr size_t CELLS = 5;
  static constexpr double GAP = 12;

  QualifyListView();
  ~QualifyListView() override;
  void fill();
  void dispose() override;

  // The cells shown, left to right.
  std::vector<std::shared_ptr<QualifyItem>> shown() const;
  const std::array<std::shared_ptr<QualifyItem>, CELLS>& cells() const { return cells_; }

 private:
  void onTarget(platform::Event&);
  void listen(bool on);
  void show(size_t count, const std::vector<QualifyTargetPtr>& entries);

  std::array<std::shared_ptr<QualifyItem>, CELLS> cells_;
  bool listening_ = false;
};

}  // namespace game
