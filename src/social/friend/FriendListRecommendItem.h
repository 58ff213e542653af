#pragma once
#include <cstdint>
#include <memory>
#include <set>

#include "platform/controls/Button.h"
#include "social/friend/FriendListItemRenderer.h"
#include "social/friend/FriendModel.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// One recommended player of the search tab: the leader card's head (with its tip), name, card level, power,
// skill, stars and camp, and "加为好友", which stays "已申请" for the rest of the run once used.
class FriendListRecommendItem : public ListItemRenderer {
 public:
  static constexpr int32_t ADD_TEXT = 639;
  static constexpr const char* APPLIED = "已申请";

  FriendListRecommendItem();
  ~FriendListRecommendItem() override;

  // The actor ids applied to from a recommendation row in this run; never emptied.
  static std::set<int32_t>& applied();

  std::shared_ptr<RecommendInfo> entry() const { return entry_; }
  const FriendRowParts& parts() const { return parts_; }
  const std::shared_ptr<platform::Button>& addButton() const { return add_; }

 protected:
  void initialize() override;
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void redraw();
  void apply();

  std::shared_ptr<RecommendInfo> entry_;
  FriendRowParts parts_;
  std::shared_ptr<platform::Button> add_;
};

}  // namespace game
