#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/DelayedCall.h"
#include "shell/modulebase/AModuleView.h"

namespace game {

class MainRightBtnBarCont;

// The framed feature screen: a full-screen floor picture, a bordered panel, a return and a close button, and
// the top bar over them (gold, diamonds, honour with the military-rank icon, the military-rank button and the
// more button that drops down the side menu). Pop-up panels that are not screens use it as their frame too.
class BaseModuleView : public AModuleView {
 public:
  static constexpr const char* FLOOR_PICTURE = "panel_bg";
  static constexpr const char* NO_CAMP_TEXT = "请先选择阵营！（10级可选阵营）";
  static constexpr double HONOUR_BAR_WIDTH = 118;
  static constexpr double GLOW_DELAY_SECONDS = 1;

  BaseModuleView();
  ~BaseModuleView() override;

  // --- frame ---------------------------------------------------------------------------------------------
  // The floor picture, the panel, then by the switches the close button, the return button and the top bar.
  virtual void initPanel4(std::function<void()> backBtnFun = {}, double panelW = 875, double panelH = 495,
                          double panelX = 40, double panelY = 110, double closeX = 855, double closeY = 90,
                          const std::string& panel_border = "panel_bg4");
  // A big picture of the cache as the floor picture, sized pw x ph when it arrives.
  virtual void setViewBg(const std::string& name, double pw, double ph);
  virtual void setViewBorder(bool show);
  virtual void setPanelBg(const std::string& name, double pw, double ph, bool isScale9 = true, double bgx = 20,
                          double bgy = 18, bool isBgScale9 = false, bool change = true);
  virtual void setPanelInfo(double panelW = 875, double panelH = 495, double panelX = 40, double panelY = 110);
  // nullopt removes the plate.
  virtual void initPaneltitleBg(std::optional<std::string> texture_name = std::string("titleDi"), double px = 370,
                                double py = 78);
  virtual void initPanelTextTitle(const std::string& title_name, double pw = 221, double ph = 65, double px = 370,
                                  double py = 88);
  // Leaves for the main screen.
  virtual void doCloseHander();
  void dispose() override;

  // --- what the tutorial finds: the control when it exists, is on the stage and is visible ---------------
  virtual std::shared_ptr<MainRightBtnBarCont> getRightMenu() const;
  virtual std::shared_ptr<platform::ToggleButton> getMoreBtn() const;
  virtual std::shared_ptr<platform::Button> getBackBtn() const;
  virtual std::shared_ptr<platform::Button> getCloseBtn() const;
  virtual std::shared_ptr<platform::Button> getBackOrCloseBtn() const;
  virtual std::shared_ptr<platform::Button> getCloseOrBackBtn() const;

  // --- parts, for callers that look at the frame ---------------------------------------------------------
  const std::shared_ptr<platform::Image>& floorPicture() const { return floor_; }
  const std::shared_ptr<platform::Scale9Image>& panel() const { return panel_; }
  const std::shared_ptr<platform::Image>& titlePlate() const { return titleBg_; }
  const std::shared_ptr<platform::Sprite>& topBar() const { return topBar_; }
  const std::shared_ptr<platform::TextField>& goldLabel() const { return goldLabel_; }
  const std::shared_ptr<platform::TextField>& diamondLabel() const { return diamondLabel_; }
  const std::shared_ptr<platform::TextField>& honourLabel() const { return honourLabel_; }
  const std::shared_ptr<platform::Image>& rankIcon() const { return rankIcon_; }
  const std::shared_ptr<platform::Sprite>& honourBar() const { return honourBar_; }
  const std::shared_ptr<platform::Button>& honourButton() const { return honourBtn_; }
  const std::shared_ptr<platform::DisplayObject>& honourGlow() const { return glow_; }
  // The name of the rank icon's picture ("" for none).
  const std::string& rankIconName() const { return rankIconName_; }
  const std::string& goldTip() const { return tips_[0]; }
  const std::string& diamondTip() const { return tips_[1]; }
  const std::string& honourTip() const { return tips_[2]; }
  const std::shared_ptr<platform::Callout>& moreCallout() const { return callout_; }

 protected:
  // The switches; see initPanel4.
  virtual void setTopView(bool show);
  virtual void setCloseBtn(bool show);
  virtual void setReturnBtn(bool show);
  virtual void setViewFloorBg(bool show);
  virtual void setViewPanleBg(bool show);

  double returnX = 7, returnY = 6;
  double closeX = 855, closeY = 90;
  std::function<void()> backBtnFun;
  std::function<void()> defCloseHander;
  std::shared_ptr<platform::TextField> _txtPanelTitle;

 private:
  void buildTopBar();
  void refreshTopBar();
  void onPlayerData(platform::Event&);
  void setGlowWanted(bool wanted);
  void stopGlow();
  void onReturnTriggered(platform::Event&);
  void onCloseTriggered(platform::Event&);
  void onHonourTriggered(platform::Event&);
  void onMoreTriggered(platform::Event&);
  void onCalloutClose(platform::Event&);
  void onMenuEntryTriggered(platform::Event&);
  void closeMenu();
  void cancelRequest(std::string& name, const void* requester);
  void tearDownTopBar();

  std::shared_ptr<platform::Image> floor_;
  std::shared_ptr<platform::Scale9Image> panel_;
  std::shared_ptr<platform::DisplayObject> extraBg_;
  std::shared_ptr<platform::Button> returnBtn_, closeBtn_;
  std::shared_ptr<platform::Image> titleBg_;

  std::shared_ptr<platform::Sprite> topBar_;
  std::shared_ptr<platform::DisplayObject> frames_[3];
  std::string tips_[3];
  std::shared_ptr<platform::TextField> goldLabel_, diamondLabel_, honourLabel_;
  std::shared_ptr<platform::Image> rankIcon_;
  std::string rankIconName_;
  std::shared_ptr<platform::Sprite> honourBar_;
  std::shared_ptr<platform::Button> honourBtn_;
  std::shared_ptr<platform::ToggleButton> moreBtn_;
  std::shared_ptr<platform::DisplayObject> glow_;
  std::shared_ptr<platform::DelayedCall> glowCall_;
  bool listening_ = false;

  std::shared_ptr<platform::Callout> callout_;
  std::shared_ptr<MainRightBtnBarCont> rightMenu_;

  // The two remembered cached-picture requests; each requester is a member's address.
  std::string bgRequest_, extraRequest_;
  char bgRequester_ = 0, extraRequester_ = 0;

  bool showTop_ = true, showReturn_ = true, showClose_ = false, showFloor_ = true, showPanel_ = true;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
