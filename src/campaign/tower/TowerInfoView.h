#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class TowerModel;

// The tower's info panel, in the layer list's form (record, resets, revives) or the climb screen's (also the
// current layer and floor). A spent revive offers a purchase.
class TowerInfoView : public platform::Sprite {
 public:
  static constexpr uint32_t TEXT_COLOR = 0xFCFCFC;
  static constexpr const char* VALUE_COLOR = "#f9c444";
  static constexpr double LINE_X = 50;
  static constexpr int32_t RESETS = 4;

  TowerInfoView(bool isListView, TowerModel& model);
  ~TowerInfoView() override;

  // Background and title by form and tower, then update().
  void updateTitle();
  void update();
  void dispose() override;

  // The personal record of a total: {layer, floor}.
  static std::pair<int32_t, int32_t> record(int32_t total, int32_t floorsPerLayer);

  bool isListView() const { return isListView_; }
  // The lines' plain texts (without mark-up): layer, floor (both "" in the list form), record, resets.
  std::string layerText() const { return layerText_; }
  std::string floorText() const { return floorText_; }
  std::string recordText() const { return recordText_; }
  std::string resetText() const { return resetText_; }
  const std::array<std::shared_ptr<platform::Button>, 3>& reviveButtons() const { return revives_; }
  const std::string& backgroundName() const { return bgName_; }
  const std::string& titleName() const { return titleName_; }

 private:
  void onUpdate(platform::Event&);
  void onSpentRevive(platform::Event&);
  MyLabelPtr line(double y);
  void setLine(const MyLabelPtr& label, std::string& plain, const std::string& head, const std::string& value);

  bool isListView_;
  TowerModel& model_;
  platform::DisplayObjectPtr bg_, title_;
  std::string bgName_, titleName_;
  MyLabelPtr layer_, floor_, record_, resets_, reviveCaption_;
  std::string layerText_, floorText_, recordText_, resetText_;
  std::array<std::shared_ptr<platform::Button>, 3> revives_;
  bool listening_ = false;
};

}  // namespace game
