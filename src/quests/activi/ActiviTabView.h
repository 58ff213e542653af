#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TabBar.h"
#include "platform/display/Sprite.h"

namespace game {

// A bar of choices: the season bar ("1赛季" ... ) or the category bar of the season shown. Its first entry is
// selected whenever it is filled; a later choice calls the handler with the index.
class ActiviTabView : public platform::Sprite {
 public:
  using Choice = std::function<void(int32_t index)>;

  explicit ActiviTabView(Choice onChoice, double tabGap = 4);

  void setLabels(const std::vector<std::string>& labels);
  const std::shared_ptr<platform::TabBar>& bar() const { return bar_; }
  // Chooses an entry as a press on it does.
  void choose(int32_t index);

  void dispose() override;

 private:
  void onChange(platform::Event&);
  void chosen(int32_t index);

  Choice onChoice_;
  double gap_;
  bool filling_ = false;
  int32_t chosen_ = 0;
  std::shared_ptr<platform::TabBar> bar_;
};

// The season bar: three seasons, the first selected at opening.
class ActiviTallyView : public ActiviTabView {
 public:
  explicit ActiviTallyView(Choice onChoice);
};

}  // namespace game
