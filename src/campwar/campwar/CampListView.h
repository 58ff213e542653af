#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One camp's column of the hall (2 the tribe, 1 the alliance) with its member count under it.
class CampListView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 170, LIST_H = 400;

  explicit CampListView(int32_t camp);
  void updataCampList();
  void dispose() override;

  int32_t camp() const { return camp_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return count_; }

 private:
  int32_t camp_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<MyLabel> count_;
};

}  // namespace game
