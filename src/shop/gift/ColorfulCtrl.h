#pragma once
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ColorfulView;
class OpenGiftView;
class SevenGiftView;
class AccumulatedGiftView;
class ExchangeView;

// The colourful gifts ("COLORFUL_SCREEN"): open gift, daily recharge reward, spend gifts and gift codes,
// one tab's view at a time. It lives for the whole run.
class ColorfulCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ColorfulCtrl";
  static constexpr int TABS = 4;
  static ColorfulCtrl& getInstance();
  ColorfulCtrl();

  // The town's red dot.
  static bool getColorfulCanGet();
  // Drops every tab view and builds the one of the tab (0 to 3) into the window.
  void changeViewTab(int tab);
  // Keeps the spend-gift list's scroll position for the list rebuilt after the next 643.
  void saveAccType();
  void refreshOpenGiftState();
  void refreshSevenGiftState();
  void refreshAccumulatedGiftState();
  void dispose() override;

  std::shared_ptr<ColorfulView> view() const;
  const std::shared_ptr<OpenGiftView>& openView_() const { return _openView; }
  const std::shared_ptr<SevenGiftView>& sevenView() const { return _sevenView; }
  const std::shared_ptr<AccumulatedGiftView>& accumulatedView() const { return _accumulatedView; }
  const std::shared_ptr<ExchangeView>& exchangeView() const { return _exchangeView; }

 private:
  void dropTabs();
  std::shared_ptr<OpenGiftView> _openView;
  std::shared_ptr<SevenGiftView> _sevenView;
  std::shared_ptr<AccumulatedGiftView> _accumulatedView;
  std::shared_ptr<ExchangeView> _exchangeView;
};

}  // namespace game
