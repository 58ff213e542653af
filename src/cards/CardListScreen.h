#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "uikit/widgets/CustomPages.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class CardListItemRenderer;

// The paged card grid with its kind tabs: the card browser ("index"), the card picker of the growth screens,
// and the host of the sell (view 5) and resolve (view 6) views. The mode is the opening data.
class CardListScreen : public BaseModuleView, public ICardListScreenHooks {
 public:
  using CardPtr = std::shared_ptr<Card>;
  using CardList = std::vector<CardPtr>;
  static constexpr int PAGE_SIZE = 24;
  static constexpr int SELL_VIEW = 5;
  static constexpr int RESOLVE_VIEW = 6;
  static constexpr double GRID_W = 690, GRID_H = 400;
  static constexpr uint32_t FULL_COLOR = 0xFF0000;
  static constexpr uint32_t COUNT_COLOR = 0xFFFFFF;
  static constexpr const char* HIGH_QUALITY_TOAST = "全选功能不会选择高品质卡牌！";

  CardListScreen();
  ~CardListScreen() override;

  // --- what the tutorial finds -----------------------------------------------------------------------------
  // The index-th cell of the page shown, scrolled to; null without a grid or such a cell.
  std::shared_ptr<platform::ItemRenderer> getCardAt(int32_t index) override;
  // [cell, screen] of the first card of the page with that table id; none when there is none.
  GuideTarget getCardBy(int32_t cardID) override;
  GuideTarget getCardByGUID(double cardGUID, bool scroll = true) override;

  // --- state, for callers that look at the screen ----------------------------------------------------------
  const std::string& mode() const { return mode_; }
  int viewNum() const { return view_; }
  bool closing() const { return closing_; }
  const CardList& tabList() const { return tabList_; }
  const CardList& viewList() const { return viewList_; }
  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<CustomPages>& pages() const { return pages_; }
  const std::shared_ptr<platform::Button>& sellButton() const { return sellBtn_; }
  const std::shared_ptr<platform::Button>& resolveButton() const { return resolveBtn_; }
  const std::shared_ptr<platform::Button>& commitButton() const { return commitBtn_; }
  const std::shared_ptr<platform::Check>& selectAllBox() const { return selectAll_; }
  const std::shared_ptr<MyLabel>& totalLabel() const { return total_; }
  const std::shared_ptr<platform::Button>& helpButton() const { return help_; }
  const std::string& counterText() const { return counter_; }
  uint32_t counterColor() const { return counterColor_; }
  // The cards of the page shown.
  CardList pageCards() const;
  CardList selectedCards() const;

  // The back button's action.
  void onBack();
  void showTab(int tab);
  void openView(int view);

  void dispose() override;

 protected:
  void configUI() override;
  void addEvent() override;
  void removeEvent() override;

 private:
  bool pickMode() const;
  void buildGrid(bool sellCells);
  void dropGrid();
  void showPage(int page);
  void refreshView();
  void setCounter(const std::string& text, uint32_t color);
  void onTabChange(platform::Event&);
  void onPageChange(platform::Event&);
  void onGridChange(platform::Event&);
  void onSellBtn(platform::Event&);
  void onResolveBtn(platform::Event&);
  void onCommit(platform::Event&);
  void onSelectAll(platform::Event&);
  void onCardList(platform::Event&);
  void pickAction(const CardPtr& card);
  void returnAction();
  void handOn(const CardPtr& card, int tab);
  bool refuse(const CardPtr& card);
  std::vector<platform::DisplayObjectPtr> cellOf(int index, bool scroll);
  void updateTotal();
  void showTabBar(bool on);

  std::string mode_ = "index";
  int view_ = 0;
  bool closing_ = false;
  bool built_ = false;
  bool listening_ = false;
  bool selectingAll_ = false;
  CardList tabList_, viewList_;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::List> grid_;
  std::shared_ptr<CustomPages> pages_;
  std::shared_ptr<platform::Button> sellBtn_, resolveBtn_, commitBtn_, help_;
  std::shared_ptr<platform::Check> selectAll_;
  std::shared_ptr<platform::Image> goldBg_, goldIcon_, selectAllCaption_;
  std::shared_ptr<MyLabel> total_;
  std::string counter_;
  uint32_t counterColor_ = COUNT_COLOR;
  platform::Rectangle gridPos_{70, 130, GRID_W, GRID_H};
};

}  // namespace game
