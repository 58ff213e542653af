#pragma once
#include <array>
#include <memory>
#include <string>

#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One row of the division board: place, name, server, level, wins, losses and points. In division 6 the
// points are hidden and a row less than a day in the division is marked as protected.
class RankItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 680, HEIGHT = 30;
  static constexpr int32_t PROTECTED_HOURS = 24;
  enum Column { RANK, NAME, SERVER, LEVEL, WINS, LOSSES, SCORE, COLUMNS };

  // isSelf changes nothing in what the row shows.
  explicit RankItem(bool isSelf = false);
  bool isSelf() const { return isSelf_; }
  std::string text(Column c) const { return labels_[c] ? labels_[c]->text() : std::string(); }
  const std::shared_ptr<MyLabel>& label(Column c) const { return labels_[c]; }
  // Where a column's text starts in the row; the board's header words stand there too.
  static double columnX(Column c);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  bool isSelf_;
  std::array<std::shared_ptr<MyLabel>, COLUMNS> labels_;
};

}  // namespace game
