#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "campwar/campwar/CampWarModel.h"
#include "platform/controls/DataItem.h"

namespace game {

// The reports the full report panel lists, with the round tags of its view: the panel's own copy, so a line
// scrolled into view later reads what the last redraw listed. A redraw rewrites only the rows that differ (the ones
// dropped at the front, those whose tag moved, the new ones), so thousands of kept reports cost no copy of their
// players at every burst. The list's items are small keys of one redraw; a key of an earlier redraw finds nothing,
// and so every line in view is drawn again as the redraw asks.
class CampReportRows {
 public:
  struct Key {
    uint32_t redraw = 0;
    uint32_t index = 0;
    bool operator==(const Key&) const = default;
  };

  // The rows become `reports`, each with tags[i] as its round tag, or its own tag without `tags`.
  void assign(const std::vector<CampReport>& reports, const std::vector<int32_t>* tags = nullptr);
  // One key for each row, of this redraw.
  std::vector<platform::DataItem> items() const;
  // The row a key of the last redraw stands for; nullptr for anything else.
  const CampReport* find(const platform::DataItem& item) const;
  const std::deque<CampReport>& rows() const { return rows_; }

 private:
  std::deque<CampReport> rows_;  // dropped at the front, added at the back
  uint32_t redraw_ = 0;
};

}  // namespace game
