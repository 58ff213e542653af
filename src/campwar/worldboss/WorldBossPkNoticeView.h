#pragma once
#include <memory>
#include <string>

#include "campwar/worldboss/WorldBossModel.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One kill notice: its number and the streak's text, both wrapping.
class WorldBossPkNoticeList : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 260;
  // The notice's text by streak.
  static std::string noticeText(const WorldBossNoticeRow& row);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> number_, text_;
};

// The kill-notice panel: the first ten notices of the last 599.
class WorldBossPkNoticeView : public platform::Sprite {
 public:
  static constexpr size_t MAX_ROWS = 10;

  WorldBossPkNoticeView();
  ~WorldBossPkNoticeView() override;
  void dispose() override;

  // Null until the first non-empty update.
  const std::shared_ptr<platform::List>& list() const { return list_; }

 private:
  void onNotices(platform::Event&);

  std::shared_ptr<platform::List> list_;
};

}  // namespace game
