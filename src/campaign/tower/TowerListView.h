#pragma once
#include <memory>
#include <vector>

#include "campaign/tower/TowerListItem.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"

namespace game {

class TowerGoldandMoney;
class TowerInfoView;
class TowerModel;

// The layer list ("TOWER_LIST"): the eight layers of the tower shown, top first; a reached layer opens the climb
// on it; the tower switch (the purgatory opens once three trial layers are cleared) and the way back.
class TowerListView : public BaseModuleView, public ITowerListViewHooks {
 public:
  static constexpr const char* BACKGROUND = "tower.Bg";
  static constexpr const char* PURGATORY_CLOSED = "炼狱塔在试练塔第三层通关后开放";
  static constexpr int32_t PURGATORY_GATE = 150;

  TowerListView();
  ~TowerListView() override;

  // Tutorial hook: [the layer-1 cell, this view], scrolled into view; none without a list.
  GuideTarget getFirstLayerAt() override;
  // Switches to the tower type (0 trial, 1 purgatory); refused with a toast while the purgatory is closed.
  void tabChangeHandler(int32_t type);
  void dispose() override;

  TowerModel& model() const;
  const std::vector<TowerLayerEntryPtr>& entries() const { return entries_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<TowerInfoView>& infoView() const { return info_; }
  const std::shared_ptr<platform::Button>& toPurgatoryButton() const { return toPurgatory_; }
  const std::shared_ptr<platform::Button>& toTrialButton() const { return toTrial_; }
  const std::shared_ptr<platform::Button>& backButton() const { return back_; }

 protected:
  void configUI() override;

 private:
  void initList();
  void onSelect(platform::Event&);
  void onProgress(platform::Event&);
  void onBack(platform::Event&);
  void onToPurgatory(platform::Event&);
  void onToTrial(platform::Event&);
  static std::string progressOf(const TowerModel& model, int32_t layer);

  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::ListCollection> data_;
  std::vector<TowerLayerEntryPtr> entries_;
  std::shared_ptr<TowerInfoView> info_;
  std::shared_ptr<TowerGoldandMoney> money_;
  std::shared_ptr<platform::Button> toPurgatory_, toTrial_, back_;
  bool built_ = false, listening_ = false, filling_ = false;
};

}  // namespace game
