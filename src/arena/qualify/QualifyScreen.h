#pragma once
#include <memory>

#include "arena/qualify/QualifyListView.h"
#include "arena/qualify/QualifyRankView.h"
#include "arena/qualify/QualifySelfInfo.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The qualifying screen: the opponent row and the own-info panel, or in their place the division board. Its
// return button first hides a board that is shown; otherwise it leaves the qualifying for the main screen.
class QualifyScreen : public BaseModuleView {
 public:
  static constexpr double PANEL_W = 875, PANEL_H = 495, PANEL_X = 40, PANEL_Y = 110;

  QualifyScreen();
  ~QualifyScreen() override;

  void configUI() override;
  void dispose() override;
  // Builds the board on first use; true shows it in place of the row and the panel.
  void rankState(bool isPop);
  void onReturn();

  const std::shared_ptr<QualifyListView>& listView() const { return list_; }
  const std::shared_ptr<QualifySelfInfo>& selfInfo() const { return self_; }
  // Null until first shown.
  const std::shared_ptr<QualifyRankView>& rankView() const { return rank_; }
  bool rankShown() const { return rank_ && rank_->parent() == this; }

 private:
  std::shared_ptr<QualifyListView> list_;
  std::shared_ptr<QualifySelfInfo> self_;
  std::shared_ptr<QualifyRankView> rank_;
  bool built_ = false;
};

}  // namespace game
