#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace game {

class WardView;
class WarReportView;
class WinPlayerItem;

// The centre of the camp war screen: fury, wins, blessings and countdown, the three best streaks and the own
// statistics.
class CampMainView : public platform::Sprite {
 public:
  CampMainView();
  ~CampMainView() override;
  void dispose() override;

  void updateReport();

  const std::shared_ptr<WardView>& ward() const { return ward_; }
  const std::shared_ptr<WarReportView>& selfPanel() const { return self_; }
  WinPlayerItem* streakLine(int i) const { return lines_[i].get(); }

 private:
  std::shared_ptr<WardView> ward_;
  std::shared_ptr<WarReportView> self_;
  std::shared_ptr<WinPlayerItem> lines_[3];
};

}  // namespace game
