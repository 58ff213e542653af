#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"

namespace game {

class CardUpView;
class CardEvolutionView;
class CardChangeView;
class CardCastView;
class CardBreakThroughView;

// The strengthening screen: the framed panel with a back button, the vertical bar of five tabs and the content
// area that holds the one panel of the tab shown. Tabs 2 to 4 open at player level 50; a panel is built anew on
// every selection of its tab.
class CardStrengthScreen : public BaseModuleView, public ICardStrengthScreenHooks {
 public:
  static constexpr int CARD_UP_TAB_INDEX = 0;
  static constexpr int CARD_EVOLUTION_TAB_INDEX = 1;
  static constexpr int CardUp_Tab = 0;
  static constexpr int CHANGE_TAB = 2, CAST_TAB = 3, BREAK_TAB = 4;
  static constexpr int32_t GATE_LEVEL = 50;
  static constexpr std::array<int, 5> TAB_TEXTS = {894, 896, 244, 897, 898};
  static constexpr std::array<const char*, 5> TAB_BACKGROUNDS = {"panel_bg5", "skillSysSceneBg", "skillSysSceneBg",
                                                                 "skillSysSceneBg1", "skillSysSceneBg2"};
  // The content area, in screen coordinates.
  static constexpr double CONTENT_X = 60, CONTENT_Y = 125, CONTENT_W = 730, CONTENT_H = 470;

  CardStrengthScreen();
  ~CardStrengthScreen() override;

  // --- the tutorial's hooks ------------------------------------------------------------------------------
  int32_t getTabIndex() override;
  GuideTarget getTabBtn(int32_t index) override;
  std::shared_ptr<Card> getCurUpCard() override;
  std::shared_ptr<platform::ItemRenderer> getUpCardFrom(int32_t index) override;
  GuideTarget getSelCardBtn() override;
  GuideTarget getStrengthUpBtn() override;
  std::shared_ptr<Card> getCurAdvanceCard() override;
  GuideTarget getAdvanceSelCardBtn() override;
  GuideTarget getAdvanceDoneBtn() override;

  // --- panels --------------------------------------------------------------------------------------------
  void updateCardLevelUpContent();
  void updateCardEvolutionView();
  void updateCardChangeView();
  void updateCardCastView();
  void updateCardBreakThroughView();
  void disposeCardUpView();

  // --- answers -------------------------------------------------------------------------------------------
  // An evolution (type 0) or cast (1, 2) succeeded and the selection moved: the panel of that kind is built
  // anew only while its tab shows.
  void evolutionSucceeded(int32_t type);
  void playEvolveEff(bool succ);
  void playChangeEff(bool succ);
  void rushSuccess(bool succ);

  // The back button's action.
  void closeHandel();

  // --- parts, for callers that look at the screen --------------------------------------------------------
  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<platform::Sprite>& content() const { return content_; }
  const std::shared_ptr<CardUpView>& cardUpView() const { return upView_; }
  const std::shared_ptr<CardEvolutionView>& evolutionView() const { return evolutionView_; }
  const std::shared_ptr<CardChangeView>& changeView() const { return changeView_; }
  const std::shared_ptr<CardCastView>& castView() const { return castView_; }
  const std::shared_ptr<CardBreakThroughView>& breakThroughView() const { return breakView_; }
  // The background the tab shown set ("" before any).
  const std::string& backgroundName() const { return bgName_; }
  int lastSelIndex() const { return _lastSelIndex; }
  // How many panels were built since the screen was made (a panel is built once per selection).
  int panelsBuilt() const { return built_; }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void tabchangeHandler(platform::Event&);
  void setBackground(int index);
  void clearContent();
  template <class Panel>
  void dropPanel(std::shared_ptr<Panel>& panel);
  GuideTarget pair(const platform::DisplayObjectPtr& control);

  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::Sprite> content_;
  std::shared_ptr<platform::DisplayObject> bg_;
  std::string bgName_;
  std::shared_ptr<CardUpView> upView_;
  std::shared_ptr<CardEvolutionView> evolutionView_;
  std::shared_ptr<CardChangeView> changeView_;
  std::shared_ptr<CardCastView> castView_;
  std::shared_ptr<CardBreakThroughView> breakView_;
  int _lastSelIndex = 0;
  int built_ = 0;
  bool configured_ = false;
};

}  // namespace game
