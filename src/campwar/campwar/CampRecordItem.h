#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "campwar/campwar/CampReportRows.h"
#include "campwar/campwar/CampWarModel.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A line of the full report panel, 570 wide: the round header when the entry carries a round, and the
// report's words under it; as high as its text, 20 more with a header. Its item is a key of the panel's rows.
class CampRecordItem : public ListItemRenderer {
 public:
  explicit CampRecordItem(std::shared_ptr<const CampReportRows> rows) : rows_(std::move(rows)) {}

  static constexpr double WIDTH = 570;
  static constexpr double HEADER_H = 20;

  // What a report says, as mark-up; player names are escaped, never read as mark-up.
  struct Context {
    int32_t boxType = 1;
    int32_t furyTribe = 0;
    int32_t furyAlliance = 0;
    int32_t selfId = 0;
    std::string selfName;
  };
  static std::string reportText(const CampReport& entry, const Context& context);
  static Context currentContext();
  // The colour of a winner's streak.
  static uint32_t streakColour(int32_t streak);

  const std::shared_ptr<MyLabel>& header() const { return header_; }
  const std::shared_ptr<MyLabel>& body() const { return text_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<const CampReportRows> rows_;
  std::shared_ptr<MyLabel> header_, text_;
};

}  // namespace game
