#pragma once
#include <memory>

#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The auction house ("BLACK_MARKET_SCREEN"): the framed panel under the top bar, its title and figure
// pictures, and the offer rows. Built, it asks for the offers; each offer list redraws the rows at the saved
// scroll position. The back button returns to the main screen.
class BlackMarketView : public BaseModuleView {
 public:
  static constexpr const char* BACKGROUND = "blackMarketBg";
  static constexpr const char* TITLE = "blackMarketTitle";
  static constexpr const char* FIGURE = "blackMarketFigure";
  static constexpr double LIST_X = 240, LIST_Y = 140, LIST_W = 700, LIST_H = 476;

  BlackMarketView();
  ~BlackMarketView() override;

  void configUI() override;
  void dispose() override;

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<platform::Image>& title() const { return title_; }
  const std::shared_ptr<platform::Image>& figure() const { return figure_; }

 private:
  void onUpdate(platform::Event&);
  void unlisten();

  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::Image> title_, figure_;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
