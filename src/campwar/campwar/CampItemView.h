#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// What a hall row shows, by value, so that a redraw in place draws again the rows whose member changed.
struct CampItemData {
  int32_t actorId = 0;
  int32_t camp = 0;
  int32_t state = 0;
  std::string actorName;
  bool operator==(const CampItemData&) const = default;
};

// A hall row, 162 x 30: own or other background, waiting or fighting icon, the name coloured.
class CampItemView : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 162, HEIGHT = 30;

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::string& backgroundName() const { return bgName_; }
  const std::string& iconName() const { return iconName_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void setPicture(std::shared_ptr<platform::Image>& slot, std::string& held, const std::string& name, double x);

  std::shared_ptr<platform::Image> bg_, icon_;
  std::shared_ptr<MyLabel> name_;
  std::string bgName_, iconName_;
};

}  // namespace game
