#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The secret shop and the host of the shop frame's other views: nine slots three a row, the renewal
// countdown, the ordinary and senior refresh, and the gold, diamond and refresh-stone counters.
class SecretShopView : public platform::Sprite {
 public:
  static constexpr double GRID_X = 60, GRID_Y = 150, GRID_W = 800, GRID_H = 330;
  static constexpr const char* NOTICE_TEXT = "请注意，商城已刷新了新的物品！";

  SecretShopView();
  ~SecretShopView() override;

  // Builds the view and draws it from the current data.
  void build();
  // Hosts the view of that tab; 0 keeps the secret shop.
  void updataTabChange(int index);
  // The vertical scroll position of the first shown list that holds entries, else 0.
  double getLogV() const;

  // "刷新时间：" and hh:mm:ss of that many ms left.
  static std::string countdownText(double ms);
  // The shortage question for that many missing stones.
  static std::string shortageText(int32_t missing);
  // The refresh of that kind (0 ordinary, 1 senior): nothing while no time is left, else the question.
  void refresh(int kind);

  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<platform::Button>& refreshButton() const { return refresh_; }
  const std::shared_ptr<platform::Button>& seniorButton() const { return senior_; }
  const std::shared_ptr<MyLabel>& countdown() const { return countdown_; }
  const std::shared_ptr<MyLabel>& goldCounter() const { return gold_; }
  const std::shared_ptr<MyLabel>& moneyCounter() const { return money_; }
  const std::shared_ptr<MyLabel>& stoneCounter() const { return stones_; }
  // The hosted view of another tab, or null while the secret shop shows.
  const platform::DisplayObjectPtr& hosted() const { return hosted_; }
  // The list of a hosted view whose position getLogV saves (set by the hosted view).
  std::weak_ptr<platform::List> hostedList;
  int shownTab() const { return tab_; }

  void dispose() override;

 private:
  void listen();
  void unlisten();
  void drawList();
  void drawCounters();
  void drawStones();
  void onShopList(platform::Event&);
  void onRemainTime(platform::Event&);
  void onPlayer(platform::Event&);
  void onItems(platform::Event&);
  void onRefresh(platform::Event&);
  void onSenior(platform::Event&);
  void swapContent(platform::DisplayObjectPtr next);

  std::shared_ptr<platform::Sprite> content_, secret_;
  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<platform::List> grid_;
  std::shared_ptr<platform::Button> refresh_, senior_;
  std::shared_ptr<MyLabel> countdown_, gold_, money_, stones_;
  platform::DisplayObjectPtr hosted_;
  std::shared_ptr<platform::Tween> fade_;
  int tab_ = 0;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
