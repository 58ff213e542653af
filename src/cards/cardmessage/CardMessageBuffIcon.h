#pragma once
#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace game {

// The icon of one buff skill over its background: the buff-skill picture "61" until setIcon names the buff's
// own picture. Its size is the one its owner sets.
class CardMessageBuffIcon : public FixedSizeSprite {
 public:
  static constexpr const char* BG = "buffBg";
  static constexpr const char* DEFAULT_ICON = "61";
  static constexpr double ICON_SIZE = 35;
  static constexpr double INSET = 5;

  CardMessageBuffIcon();
  // The picture the buff row names in Csv_ClassName; no row keeps the picture shown.
  void setIcon(const CsvRowPtr& buffInfo);
  // The name of the picture shown.
  const std::string& iconName() const { return iconName_; }
  const std::shared_ptr<platform::Image>& icon() const { return icon_; }
  void dispose() override;

  // The buff icons of a card row, in the order of its Csv_BuffSkill list, `spacing` apart from x 0: each entry
  // is a buff-skill id whose buff id names the buff row. Entries that are not numbers are left out and logged.
  static std::vector<std::shared_ptr<CardMessageBuffIcon>> iconsOf(const CsvRowPtr& card, double spacing);

 private:
  std::shared_ptr<platform::Image> bg_, icon_;
  std::string iconName_;
};

}  // namespace game
