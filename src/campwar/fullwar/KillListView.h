#pragma once
#include <array>
#include <memory>

#include "campwar/fullwar/KillItemView.h"
#include "platform/display/Sprite.h"

namespace game {

// The five current opponents side by side. Each new list counts the day's failures; a list without failures
// lets the failure advice come again.
class KillListView : public platform::Sprite {
 public:
  static constexpr int CELLS = 5;
  static constexpr double GAP = 10;

  KillListView();
  void dispose() override;

  const std::shared_ptr<KillItemView>& cell(int i) const { return cells_[static_cast<size_t>(i)]; }

 private:
  void onUpdate(platform::Event&);
  void onSelf(platform::Event&);
  void listen(bool on);
  void draw();
  void drawSpent();

  std::array<std::shared_ptr<KillItemView>, CELLS> cells_;
  bool listening_ = false;
};

}  // namespace game
