#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One row of the ladder's top list: the portrait with its stars (and the owner's rush label for a quality-16
// card), the name, the rank's reward and the rank drawn as pictures.
class ArenaRankItemRenderer : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 545, HEIGHT = 124;

  // The pictures of a rank, back to front: the medal of ranks 1 to 3 with its digit, else one digit picture a
  // digit.
  static std::vector<std::string> rankPictures(int32_t rank);

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& goldLabel() const { return gold_; }
  const std::shared_ptr<MyLabel>& honourLabel() const { return honour_; }
  const std::vector<std::string>& shownRank() const { return rankNames_; }
  const std::shared_ptr<platform::Sprite>& stars() const { return stars_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Sprite> stars_, rank_;
  std::shared_ptr<MyLabel> name_, reward_, gold_, honour_;
  std::vector<std::string> rankNames_;
};

}  // namespace game
