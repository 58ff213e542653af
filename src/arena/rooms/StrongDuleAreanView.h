#pragma once
#include <cstdint>
#include <memory>

#include "arena/WarNode.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class RoomInfoPanel;

// The domain rooms (the arena's tab 2): five tier tabs, the room counter, the own panel with the claim, and
// the view of the tier shown, which asks for its whole range at every showing.
class StrongDuleAreanView : public platform::Sprite {
 public:
  static constexpr const char* BACKGROUND = "strongBackGround";
  static constexpr int32_t TIERS = 5;
  // First and last room of each tier.
  static constexpr int32_t FIRST[TIERS] = {1, 2, 5, 11, 31};
  static constexpr int32_t LAST[TIERS] = {1, 4, 10, 30, 80};

  StrongDuleAreanView();
  ~StrongDuleAreanView() override;
  void dispose() override;

  void tabChangeHandler(int32_t index);
  void refreshInfo();
  // A cell's button: the range again, then the challenge of the room.
  void onCellTap(const WarNodePtr& room);
  void claim();

  const std::shared_ptr<platform::TabBar>& tabs() const { return tabs_; }
  const std::shared_ptr<MyLabel>& counter() const { return counter_; }
  const std::shared_ptr<RoomInfoPanel>& infoPanel() const { return info_; }
  const std::shared_ptr<platform::DisplayObject>& tierView() const { return tier_; }

 private:
  void onTab(platform::Event&);
  void onRoomList(platform::Event&);
  void onDomainInfo(platform::Event&);
  void onRankHonour(platform::Event&);
  void listen(bool on);
  void dropTier();

  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<MyLabel> counter_;
  std::shared_ptr<RoomInfoPanel> info_;
  std::shared_ptr<platform::DisplayObject> tier_;
  bool listening_ = false;
};

}  // namespace game
