#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class CampProgressBar;
class KillListView;
class WarEnemyView;
class WarNextEnemyView;
class WarSelfInfoView;
class WarriorRankView;

// The main full-war screen ("FULL_WAR_SCREEN"): the five current opponents, the attack counter with its plus
// button, the own figures, the next opponent, the camp bar and the buttons of the two overlays. It asks for the
// own record, the camp kills and the lists each time it is built.
class FullWarView : public BaseModuleView {
 public:
  static constexpr const char* SCREEN = "FullWarScreen";
  static constexpr const char* STAMINA_TEXT = "挑战成功消耗4体力";
  static constexpr uint32_t COUNTER_FULL = 0xFF0000;
  static constexpr uint32_t COUNTER_OPEN = 0x4A9AD8;

  // The title of a player level.
  static std::string titleOf(int32_t level);

  FullWarView();
  ~FullWarView() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

  // --- what tests look at ---------------------------------------------------------------------------------
  const std::shared_ptr<MyLabel>& titleLabel() const { return title_; }
  const std::shared_ptr<MyLabel>& counterLabel() const { return counter_; }
  const std::shared_ptr<platform::Button>& plusButton() const { return plus_; }
  const std::shared_ptr<platform::Button>& boardButton() const { return boardBtn_; }
  const std::shared_ptr<platform::Button>& listsButton() const { return listsBtn_; }
  const std::shared_ptr<KillListView>& killList() const { return kills_; }
  const std::shared_ptr<WarSelfInfoView>& selfInfo() const { return self_; }
  const std::shared_ptr<WarNextEnemyView>& nextEnemy() const { return next_; }
  const std::shared_ptr<CampProgressBar>& campBar() const { return bar_; }
  int32_t price() const { return price_; }
  // The overlay shown now, or null.
  std::shared_ptr<WarriorRankView> board() const;
  std::shared_ptr<WarEnemyView> lists() const;

 private:
  void onSelf(platform::Event&);
  void openBoard();
  void openLists();

  bool built_ = false;
  int32_t price_ = 0;
  std::shared_ptr<MyLabel> title_, counter_;
  std::shared_ptr<platform::Button> plus_, boardBtn_, listsBtn_;
  std::shared_ptr<KillListView> kills_;
  std::shared_ptr<WarSelfInfoView> self_;
  std::shared_ptr<WarNextEnemyView> next_;
  std::shared_ptr<CampProgressBar> bar_;
  std::weak_ptr<WarriorRankView> board_;
  std::weak_ptr<WarEnemyView> lists_;
};

}  // namespace game
