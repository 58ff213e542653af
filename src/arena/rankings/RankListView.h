#pragma once
#include <memory>
#include <string>

#include "arena/rankings/RankInfo.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The leaderboards' rows (not selectable, without a scroll bar) and the own-place line under them.
class RankListView : public platform::Sprite {
 public:
  static constexpr double LIST_W = 707, LIST_H = 390, GAP = 2;
  static constexpr double TEXT_W = 250;

  RankListView();
  ~RankListView() override;

  void updateList(const RankList& rows);
  void setMyRankText(const std::string& text);

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<MyLabel>& myRankLabel() const { return myRank_; }

 private:
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<MyLabel> myRank_;
};

}  // namespace game
