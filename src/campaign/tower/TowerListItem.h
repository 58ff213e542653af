#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/tower/TowerListCtrl.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class GoodsItem;
class TowerModel;

// One layer of the list: reached or not, its progress text and its drops (asked for on its first draw).
struct TowerLayerEntry {
  int32_t layer = 1;
  bool isPass = false;
  std::string curBarrier;
  TowerModel* model = nullptr;
  std::optional<std::vector<TowerDrop>> dropList;
};
using TowerLayerEntryPtr = std::shared_ptr<TowerLayerEntry>;

// A layer cell: the top layer taller, skins per tower, greyed and disabled while not open, brightened while
// it is the chosen layer; a press that opened a drop's tip does not select it.
class TowerListItem : public ListItemRenderer {
 public:
  static constexpr uint32_t TEXT_COLOR = 0xFCFCFC;
  static constexpr uint32_t GLOW_COLOR = 0x2C1807;
  static constexpr const char* DROP_CAPTION = "本层掉落";

  TowerListItem();
  ~TowerListItem() override;

  void setIsSelected(bool selected) override;
  void dispose() override;

  const TowerLayerEntryPtr& entry() const { return entry_; }
  const MyLabelPtr& progressText() const { return progress_; }
  const std::vector<std::shared_ptr<GoodsItem>>& dropIcons() const { return icons_; }
  const std::string& skinName() const { return skin_; }
  bool highlighted() const { return highlighted_; }
  bool greyed() const { return greyed_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void redoHighlight();
  void onLayerChange(platform::Event&);
  void clearIcons();
  void listen(TowerModel* model);

  TowerLayerEntryPtr entry_;
  MyLabelPtr progress_, caption_;
  std::shared_ptr<platform::Image> layerPicture_;
  std::vector<std::shared_ptr<GoodsItem>> icons_;
  std::string skin_;
  bool highlighted_ = false, greyed_ = false;
  TowerModel* listening_ = nullptr;
};

}  // namespace game
