#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One military rank of the rank list: its icon (grey above the player's rank), its name in the rank's colour,
// and the highlight of the selected cell. It redraws on every player update.
class HonorRankItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 250, HEIGHT = 71;
  static constexpr uint32_t REACHED = 0xF9C444;
  static constexpr uint32_t LOCKED = 0xD2D2D2;

  HonorRankItem();
  ~HonorRankItem() override;
  void dispose() override;

  int32_t level() const { return level_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<platform::Image>& icon() const { return icon_; }
  bool highlighted() const { return select_ && select_->visible(); }

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;

 private:
  void onPlayerData(platform::Event&);
  void listen(bool on);

  std::shared_ptr<platform::Image> bg_, select_, icon_;
  std::shared_ptr<MyLabel> name_;
  int32_t level_ = -1;
  bool listening_ = false;
};

}  // namespace game
