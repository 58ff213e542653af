#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "campwar/burnboss/BurnBossModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class MainCardAvatarListItem;

// The three best coin earners; a place the ranking does not reach keeps what it showed.
class BurnbossTopView : public platform::Sprite {
 public:
  static constexpr int ROWS = 3;
  static constexpr double ROW_W = 230, ROW_H = 40, ROW_GAP = 6;

  BurnbossTopView();
  ~BurnbossTopView() override;
  void dispose() override;

  const std::shared_ptr<MyLabel>& nameLabel(int i) const { return names_[static_cast<size_t>(i)]; }
  const std::shared_ptr<MyLabel>& amountLabel(int i) const { return amounts_[static_cast<size_t>(i)]; }

 private:
  void onCoinList(platform::Event&);
  std::array<std::shared_ptr<MyLabel>, ROWS> names_, amounts_;
};

// One recent coin gain: "(world服)name获得了铸币amount", wrapped.
class BurnBossGainCoinList : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 250, HEIGHT = 50;
  const std::shared_ptr<MyLabel>& line() const { return line_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> line_;
};

// The feed of recent coin gains: the newest ten, the newest on top.
class BurnBossGainCoinView : public platform::Sprite {
 public:
  static constexpr int SHOWN = 10;
  static constexpr double WIDTH = 290, HEIGHT = 300;

  BurnBossGainCoinView();
  ~BurnBossGainCoinView() override;
  void dispose() override;
  const std::shared_ptr<platform::List>& list() const { return list_; }

 private:
  void onGainList(platform::Event&);
  std::shared_ptr<platform::List> list_;
};

// One damage ranking row: place, home server, name and damage.
class BurnBossDamageList : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 450, HEIGHT = 30;
  const std::shared_ptr<MyLabel>& seqLabel() const { return seq_; }
  const std::shared_ptr<MyLabel>& worldLabel() const { return world_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& damageLabel() const { return damage_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> seq_, world_, name_, damage_;
};

// The damage ranking over the boss screen: half-black cover, the panel, the captain, the own line as it stood
// when the panel opened, and the first ten rows of the ranking.
class BurnBossDamageView : public platform::Sprite {
 public:
  static constexpr int SHOWN = 10;
  static constexpr double PANEL_X = 180, PANEL_Y = 80, PANEL_W = 600, PANEL_H = 480;

  explicit BurnBossDamageView(const std::string& ownLine);
  ~BurnBossDamageView() override;
  void dispose() override;

  const std::shared_ptr<platform::Quad>& cover() const { return cover_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<MyLabel>& ownLine() const { return own_; }
  const std::shared_ptr<MainCardAvatarListItem>& captain() const { return captain_; }

 private:
  void onDamageList(platform::Event&);
  std::shared_ptr<platform::Quad> cover_;
  std::shared_ptr<platform::Button> close_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<MyLabel> own_;
  std::shared_ptr<MainCardAvatarListItem> captain_;
};

}  // namespace game
