#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace game {

class GoodsItem;

// The grid of a several-prize result with its "确定" button.
class TurnEggMachineMoreView : public platform::Sprite {
 public:
  TurnEggMachineMoreView();
  void show(const std::vector<std::string>& entries);
  const std::vector<std::shared_ptr<GoodsItem>>& cells() const { return cells_; }
  const std::shared_ptr<platform::Button>& okBtn() const { return ok_; }
  std::function<void()> onOk;

 private:
  std::shared_ptr<platform::Sprite> grid_;
  std::vector<std::shared_ptr<GoodsItem>> cells_;
  std::shared_ptr<platform::Button> ok_;
};

// The machine: its draw animations, the single prize and the result grid; it ends each display by setting
// the model's isEnd.
class TurnEggMachineView : public platform::Sprite {
 public:
  static constexpr int64_t SINGLE_SHOW_MS = 1000;

  TurnEggMachineView();
  ~TurnEggMachineView() override;

  const std::shared_ptr<GoodsItem>& single() const { return single_; }
  const std::shared_ptr<TurnEggMachineMoreView>& more() const { return more_; }
  bool lightOn() const { return light_ && light_->parent() != nullptr; }

  void dispose() override;

 private:
  void onOne(platform::Event&);
  void onMore(platform::Event&);
  void closeGrid();
  // Plays one of the two draw clips once, then runs done (at once without the clip).
  void playOnce(platform::MovieClipPtr& clip, std::function<void()> done);
  void stopClip(platform::MovieClipPtr& clip);

  bool listening_ = false;
  uint32_t hideTimer_ = 0;
  platform::MovieClipPtr oneClip_, moreClip_, light_;
  std::shared_ptr<GoodsItem> single_;
  std::shared_ptr<TurnEggMachineMoreView> more_;
};

}  // namespace game
