#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The star tip (tip kind 7): a star's name, its stat lines, the skill it opens and its diamond price.
class GoddessStarTipsView : public platform::Sprite {
 public:
  static constexpr int TIPS_TYPE = 7;
  static constexpr double WIDTH = 280, LINE = 26;

  // The five team-wide stats a star may add, with their labels, in the order every list shows them.
  struct StarStat {
    const char* label;
    const char* column;
  };
  static const std::vector<StarStat>& statList();
  // The stat lines of a row ("label:  +value", only values above 0) and then its skill line.
  static std::vector<std::string> bodyLines(const CsvRowPtr& row);
  static std::string skillLine(const CsvRowPtr& row);

  GoddessStarTipsView();
  void setData(int32_t starId);

  const std::vector<std::shared_ptr<MyLabel>>& lines() const { return lines_; }

 private:
  std::shared_ptr<platform::Scale9Image> bg_;
  std::vector<std::shared_ptr<MyLabel>> lines_;
};

}  // namespace game
