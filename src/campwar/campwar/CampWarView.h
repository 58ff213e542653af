#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class CampListView;
class CampMainView;
class WarAllReportView;

// The camp war screen ("CAMP_WAR_SCREEN"): the tribe's hall on the left, the alliance's on the right, the
// centre between them and the report button. Hall and report messages come in bursts, so each part is
// redrawn once, a second after the last change of its burst.
class CampWarView : public BaseModuleView {
 public:
  static constexpr int64_t REDRAW_MS = 1000;

  CampWarView();
  ~CampWarView() override;
  void configUI() override;
  void dispose() override;

  // The return button: clear, 562, the main screen.
  void goBack();
  void showReports();
  void hallRedraw();
  void reportRedraw();

  const std::shared_ptr<CampListView>& tribeColumn() const { return tribe_; }
  const std::shared_ptr<CampListView>& allianceColumn() const { return alliance_; }
  const std::shared_ptr<CampMainView>& centre() const { return centre_; }
  const std::shared_ptr<WarAllReportView>& reportPanel() const { return panel_; }
  const std::shared_ptr<platform::Button>& reportButton() const { return reportBtn_; }
  int hallRedraws() const { return hallRedraws_; }
  int reportRedraws() const { return reportRedraws_; }

 private:
  void onCampList(platform::Event&);
  void onReport(platform::Event&);
  void listen(bool on);

  std::shared_ptr<CampListView> tribe_, alliance_;
  std::shared_ptr<CampMainView> centre_;
  std::shared_ptr<WarAllReportView> panel_;
  std::shared_ptr<platform::Button> reportBtn_;
  int hallRedraws_ = 0, reportRedraws_ = 0;
  bool built_ = false, listening_ = false;
};

}  // namespace game
