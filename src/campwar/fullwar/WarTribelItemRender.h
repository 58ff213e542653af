#pragma once
#include <memory>
#include <string>

#include "arena/rankings/RankInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One row of the warrior board: the background and mark of its place in its camp, the portrait with its stars,
// the name and the day's kills and won defences.
class WarTribelItemRender : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 315, HEIGHT = 130;

  // The background of a place within the camp.
  static std::string backgroundOf(int32_t campRank);

  RankInfoPtr info;

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& killsLabel() const { return kills_; }
  const std::shared_ptr<MyLabel>& defenceLabel() const { return defence_; }
  const std::string& shownBackground() const { return bgName_; }
  // The place mark: the picture's name for places 1 to 3, else the digits.
  const std::string& shownMark() const { return markName_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Sprite> stars_, mark_;
  std::shared_ptr<MyLabel> name_, kills_, defence_;
  std::string bgName_, markName_;
};

}  // namespace game
