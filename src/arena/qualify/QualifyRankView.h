#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arena/qualify/RankItem.h"
#include "platform/controls/List.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The division board: the emblem, the player count, the rows, the player's own row and the progress text. It
// changes only when a new board arrives.
class QualifyRankView : public platform::Sprite {
 public:
  static constexpr const char* HEADER = "名次          姓名           服务器    等级    胜场    负场    分数";
  static constexpr const char* SELF_LABEL = "我自己";
  static constexpr double LIST_HEIGHT = 310, ROW_GAP = 2;

  QualifyRankView();
  void refresh();
  void dispose() override;

  const std::string& emblemName() const { return emblemName_; }
  const std::shared_ptr<MyLabel>& countLine() const { return count_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<RankItem>& selfRow() const { return self_; }
  const std::shared_ptr<MyLabel>& progress() const { return progress_; }
  // The header's words, one over each column.
  const std::vector<std::shared_ptr<MyLabel>>& header() const { return header_; }

 private:
  void onRank(platform::Event&);
  void listen(bool on);

  std::shared_ptr<platform::Image> emblem_;
  std::shared_ptr<MyLabel> count_, progress_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<RankItem> self_;
  std::vector<std::shared_ptr<MyLabel>> header_;
  std::string emblemName_;
  bool listening_ = false;
};

}  // namespace game
