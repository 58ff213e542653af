#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class CardHp;
class BurnBossModel;
class BurnBossPlayerSelectView;
class BurnbossTopView;
class BurnBossGainCoinView;
class BurnBossDamageView;

// The boss screen ("BURNBOSS_SCREEN"): the boss and its HP, the participants, the own standing, the currency
// bar, the best three and the coin feed on one scene layer that greys while the player cools down; above it
// the cooling countdown with its paid end, the close button and the damage ranking.
class BurnBossView : public BaseModuleView {
 public:
  static constexpr int64_t TICK_MS = 1000;
  static constexpr const char* BACKGROUND = "strongBackGround";

  BurnBossView();
  ~BurnBossView() override;

  void configUI() override;
  void addEvent() override;
  void removeEvent() override;
  void dispose() override;

  // The ranking panel, made anew on each touch of the ranking button.
  void openDamageView();
  // The confirmation of the paid end of the cooling.
  void askBuyCooling();

  // --- what tests look at ---------------------------------------------------------------------------------
  const std::shared_ptr<platform::Sprite>& sceneLayer() const { return layer_; }
  const platform::MovieClipPtr& figure() const { return figure_; }
  const std::shared_ptr<CardHp>& hpGauge() const { return hpGauge_; }
  const std::shared_ptr<MyLabel>& hpText() const { return hpText_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return count_; }
  const std::shared_ptr<MyLabel>& ownLine() const { return own_; }
  const std::shared_ptr<MyLabel>& diamondLabel() const { return diamonds_; }
  const std::shared_ptr<MyLabel>& goldLabel() const { return gold_; }
  const std::shared_ptr<platform::Button>& diamondAdd() const { return addDiamonds_; }
  const std::shared_ptr<platform::Button>& goldAdd() const { return addGold_; }
  const std::shared_ptr<platform::Button>& rankButton() const { return rank_; }
  const std::shared_ptr<MyLabel>& coolingLabel() const { return coolingText_; }
  const std::shared_ptr<platform::Image>& coolingBackground() const { return coolingBg_; }
  const std::shared_ptr<platform::Button>& coolingButton() const { return coolingBtn_; }
  const std::shared_ptr<BurnBossPlayerSelectView>& options() const { return options_; }
  const std::shared_ptr<BurnbossTopView>& topThree() const { return top3_; }
  const std::shared_ptr<BurnBossGainCoinView>& feed() const { return feed_; }
  const std::shared_ptr<BurnBossDamageView>& damageView() const { return damage_; }
  bool greyed() const;
  bool counting() const;
  // The last HP ratio handed to the gauge; -1 before any.
  double hpRatio() const { return hpRatio_; }

 private:
  static BurnBossModel& model();
  void onPlayerCount(platform::Event&);
  void onHp(platform::Event&);
  void onPlayerMessage(platform::Event&);
  void onCooling(platform::Event&);
  void onPlayerData(platform::Event&);
  void tick();
  void endCooling();
  void listen(bool on);

  std::shared_ptr<platform::Sprite> layer_, top_;
  platform::MovieClipPtr figure_;
  std::shared_ptr<CardHp> hpGauge_;
  std::shared_ptr<MyLabel> hpText_, count_, own_, diamonds_, gold_, coolingText_;
  std::shared_ptr<platform::Button> addDiamonds_, addGold_, rank_, coolingBtn_;
  std::shared_ptr<platform::Image> coolingBg_;
  std::shared_ptr<BurnBossPlayerSelectView> options_;
  std::shared_ptr<BurnbossTopView> top3_;
  std::shared_ptr<BurnBossGainCoinView> feed_;
  std::shared_ptr<BurnBossDamageView> damage_;
  double deadline_ = 0;
  double hpRatio_ = -1;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
