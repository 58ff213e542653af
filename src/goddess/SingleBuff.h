#pragma once
#include <memory>

#include "goddess/BuffSkillBase.h"
#include "platform/controls/Callout.h"

namespace game {

class BuffInfoView;

// A goddess's halo icon: the picture of the halo skill of her level. On the goddess screen a tap opens the halo
// editor; elsewhere it shows her nine slots in a callout.
class SingleBuff : public BuffSkillBase {
 public:
  static constexpr double PICTURE_SIZE = 65, PICTURE_AT = 7;

  explicit SingleBuff(bool hander = false, bool embattle = false);
  ~SingleBuff() override;

  void setData(const std::shared_ptr<Card>& card) override;
  void setSureHander(bool on);
  // The popup's settings.
  void setViewX(double v) { viewX_ = v; }
  void setViewY(double v) { viewY_ = v; }
  void setBuffSpaceX(double v) { spaceX_ = v; }
  void setBuffSpaceY(double v) { spaceY_ = v; }
  void setOnlyShowBuff(bool on) { onlyShowBuff_ = on; }
  void setShowBuffDi(bool on) { showBuffDi_ = on; }

  const std::shared_ptr<platform::Image>& picture() const { return pic_; }
  const std::shared_ptr<Card>& card() const { return card_; }
  const std::shared_ptr<BuffInfoView>& popup() const { return popup_; }
  int32_t skillId() const { return skillId_; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);
  void onPopupClosed(platform::Event& e);

  bool embattle_;
  bool attached_ = false;
  std::shared_ptr<platform::Image> di_;
  std::shared_ptr<platform::Image> pic_;
  std::shared_ptr<Card> card_;
  int32_t skillId_ = 0;
  double viewX_ = 280, viewY_ = 60, spaceX_ = 120, spaceY_ = 94;
  bool onlyShowBuff_ = false, showBuffDi_ = false;
  std::shared_ptr<BuffInfoView> popup_;
  std::shared_ptr<platform::Callout> callout_;
};

}  // namespace game
