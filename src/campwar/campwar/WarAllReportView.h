#pragma once
#include <memory>

#include "campwar/campwar/CampReportRows.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {

class CampWinBar;
class WinPlayerItem;

// The full report panel over a layer that keeps touches from the screen behind; all or own reports by a
// pair of boxes of which one is always ticked. Closing only takes it off the screen.
class WarAllReportView : public platform::Sprite {
 public:
  static constexpr double PANEL_X = 180, PANEL_Y = 110, PANEL_W = 600, PANEL_H = 420;
  static constexpr double LIST_W = 575, LIST_H = 137;

  WarAllReportView();
  ~WarAllReportView() override;
  void dispose() override;

  void updateReport();

  const std::shared_ptr<platform::Quad>& shield() const { return shield_; }
  const std::shared_ptr<platform::Check>& allBox() const { return all_; }
  const std::shared_ptr<platform::Check>& ownBox() const { return own_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  // What the list's items stand for.
  const CampReportRows& rows() const { return *rows_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<CampWinBar>& winBar() const { return winBar_; }
  WinPlayerItem* nameLine(int i) const { return names_[i].get(); }

 private:
  void onBox(bool allBox);

  std::shared_ptr<platform::Quad> shield_;
  std::shared_ptr<platform::Check> all_, own_;
  std::shared_ptr<CampReportRows> rows_ = std::make_shared<CampReportRows>();
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::Button> close_;
  std::shared_ptr<CampWinBar> winBar_;
  std::shared_ptr<WinPlayerItem> names_[3];
  bool syncing_ = false;
};

}  // namespace game
