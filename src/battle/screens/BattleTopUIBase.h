#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Button;
class Event;
class Image;
}  // namespace platform

namespace game {

class BattleSceneModel;
class Card;
class GoddessUI;
class MyLabel;

// The bar every battle shows: bout, speed button, the four drop counters, the player's rank badge, captain
// skill and goddess gauge. It builds itself once it is on the stage.
class BattleTopUIBase : public platform::Sprite {
 public:
  BattleTopUIBase();
  ~BattleTopUIBase() override;

  GoddessUI* leftGoddess() const { return leftGoddess_.get(); }
  // Counts a drop of cards, badges, equipment or magic stones; other kinds are not counted.
  void addGoods(int32_t goodstype);
  // The counter label the figures fly a drop of that kind to; null for other kinds.
  MyLabel* getDropByType(int32_t type) const;
  void dispose() override;

  // The speed level of the whole run (-1 until the first bar is built).
  static int32_t speedLevel();
  bool built() const { return built_; }
  int32_t dropCount(size_t slot) const { return slot < counts_.size() ? counts_[slot] : 0; }
  MyLabel* dropLabel(size_t slot) const { return slot < labels_.size() ? labels_[slot].get() : nullptr; }
  MyLabel* boutLabel() const { return boutTxt_.get(); }
  MyLabel* captainText() const { return myCaptainTxt.get(); }
  platform::Image* rankBadge() const { return rankBadge_.get(); }
  platform::Button* speedButton() const { return speedBtn_.get(); }
  const std::string& speedSkin() const { return speedSkin_; }

 protected:
  static constexpr const char* SCREEN_NAME = "SceneTopUI";
  // Drop counter slots, in the order of their labels.
  enum Slot : size_t { CARDS = 0, EQUIPMENT = 1, BADGES = 2, MAGIC = 3 };

  virtual void initHandler();
  virtual void updateBount();
  virtual void updateFury();
  // The captain-skill mark-up of a card; the player's side adds the count of own cards with that skill.
  static std::string captainSkillText(const std::shared_ptr<Card>& card, int32_t plainKey, int32_t namedKey,
                                      bool withCount);
  // The player's and the opponent's rank and camp: the header keeps wire order, so a defender's own values are
  // the second side's.
  void sideRank(bool own, int32_t& rank, int32_t& camp) const;
  std::shared_ptr<platform::Image> makeRankBadge(bool own, double x) const;
  std::shared_ptr<MyLabel> makeSkillLabel(const std::string& markup, double x, double y) const;

  BattleSceneModel& _sceneModel;
  std::shared_ptr<MyLabel> myCaptainTxt;

 private:
  void onStage(platform::Event& e);
  void onBout(platform::Event& e);
  void onFury(platform::Event& e);
  void onSpeed(platform::Event& e);
  void setSpeedSkin();
  void refreshDrops();
  // The counter slot of a drop kind; none for kinds that are not counted.
  static std::optional<size_t> slotOf(int32_t type);

  bool built_ = false;
  std::shared_ptr<GoddessUI> leftGoddess_;
  std::shared_ptr<platform::Image> rankBadge_;
  std::shared_ptr<MyLabel> boutTxt_;
  std::shared_ptr<platform::Button> speedBtn_;
  std::string speedSkin_;
  std::array<int32_t, 4> counts_{};
  std::array<std::shared_ptr<MyLabel>, 4> labels_;
};

}  // namespace game
