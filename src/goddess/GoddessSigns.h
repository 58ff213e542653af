#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/AModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class GoddessTouchStarView;
class SingleStar;

// The constellation: twelve signs of ten stars lit in id order (836) for diamonds, gold or free tries, the totals
// of every lit star, the next star's rate and marker, and the arrows between the signs.
class GoddessSigns : public AModuleView {
 public:
  static constexpr int32_t FIRST_STAR = 1000, SIGNS = 12, STARS = 10;
  static constexpr double AREA_X = 40, AREA_Y = 80, AREA_W = 622, AREA_H = 538;
  static constexpr const char* ORDER_TOAST = "该星星不可点亮，请按顺序依次点亮！";
  static constexpr const char* GOLD_TOAST = "金币不够";
  static constexpr const char* DIAMOND_DIALOG = "钻石不够了，去充值？";
  static constexpr const char* NEXT_TOAST = "查看下一星座需要点亮本星座所有星星！";

  GoddessSigns();
  ~GoddessSigns() override;

  void configUI() override;
  void dispose() override;

  // The sign that holds the last lit star (sign 0 when none is lit).
  static int32_t firstSign(int64_t starId);
  void refreshTheSigns();
  void touchTheStar(int index);
  void clickUpBtn();
  void clickDownBtn();
  void updateStar(platform::Event&);
  // Opens the star panel for the star at that index of the shown sign.
  void openStar(int index, int state);

  int32_t sign() const { return sign_; }
  int32_t starId() const { return starId_; }
  int32_t starIndex() const { return starIndex_; }
  const std::array<std::shared_ptr<SingleStar>, 10>& stars() const { return stars_; }
  const std::array<std::shared_ptr<platform::Quad>, 9>& lines() const { return lines_; }
  const std::shared_ptr<MyLabel>& rateText() const { return rate_; }
  const std::shared_ptr<MyLabel>& freeText() const { return free_; }
  const std::shared_ptr<MyLabel>& purseText() const { return purse_; }
  const std::string& purseIcon() const { return purseIcon_; }
  const std::shared_ptr<MyLabel>& totalsText() const { return totals_; }
  const std::shared_ptr<platform::Button>& upButton() const { return up_; }
  const std::shared_ptr<platform::Button>& downButton() const { return down_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<platform::MovieClip>& marker() const { return marker_; }
  const std::shared_ptr<platform::MovieClip>& lightClip() const { return lighting_; }
  const std::shared_ptr<GoddessTouchStarView>& panel() const { return panel_; }
  const std::string& signPicture() const { return signPic_; }
  // The star the marker lies over, -1 when it is not shown.
  int markerIndex() const { return markerIndex_; }

 private:
  void onPlayer(platform::Event&);
  void writePurse();
  void setArrow(const std::shared_ptr<platform::Button>& b, bool on);
  void releaseSign();
  std::shared_ptr<platform::MovieClip> clip(const std::string& name, bool loop);
  void playOver(const std::shared_ptr<platform::MovieClip>& c, int index);

  int32_t sign_ = 0;
  int32_t starId_ = 999;
  int32_t starIndex_ = 0;
  int markerIndex_ = -1;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<platform::Image> signBg_;
  std::string signPic_;
  std::shared_ptr<platform::Image> signName_;
  std::shared_ptr<platform::Sprite> lineLayer_;
  std::shared_ptr<platform::Sprite> starLayer_;
  std::array<std::shared_ptr<SingleStar>, 10> stars_;
  std::array<std::shared_ptr<platform::Quad>, 9> lines_;
  std::shared_ptr<MyLabel> rate_;
  std::shared_ptr<MyLabel> free_;
  std::shared_ptr<platform::Image> purseImg_;
  std::string purseIcon_;
  std::shared_ptr<MyLabel> purse_;
  std::shared_ptr<MyLabel> totals_;
  std::shared_ptr<platform::Button> up_;
  std::shared_ptr<platform::Button> down_;
  std::shared_ptr<platform::Button> close_;
  std::shared_ptr<platform::MovieClip> lighting_;
  std::shared_ptr<platform::MovieClip> marker_;
  std::shared_ptr<GoddessTouchStarView> panel_;
  bool bgRequested_ = false;
  bool listening_ = false;
};

}  // namespace game
