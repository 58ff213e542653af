#pragma once
#include <memory>

#include "shell/modulebase/BaseModuleView.h"

namespace game {

class MopupInfoView;
class RecordListView;
class TowerModel;

// The mop-up screen ("TOWER_MOPUP"): the swept floors' records on the left, the control panel on the right.
class TowerMopupView : public BaseModuleView {
 public:
  TowerMopupView();
  ~TowerMopupView() override;
  void dispose() override;

  TowerModel& model() const;
  const std::shared_ptr<RecordListView>& recordView() const { return records_; }
  const std::shared_ptr<MopupInfoView>& infoView() const { return info_; }

 protected:
  void configUI() override;

 private:
  void onResetRecord(platform::Event&);
  void onFail(platform::Event&);
  void updateTowerMessage(platform::Event&);
  void unlisten();

  std::shared_ptr<RecordListView> records_;
  std::shared_ptr<MopupInfoView> info_;
  bool built_ = false, listening_ = false;
};

}  // namespace game
