#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "campwar/worldboss/WorldBossModel.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// What a ranking line draws: its row, and the scene and full HP that colour it and give its share.
struct WorldBossRecordItem {
  WorldBossHertRow row;
  int32_t sceneId = 0;
  int32_t fullHp = 0;
  bool operator==(const WorldBossRecordItem&) const = default;
};

// One ranking line, 24 high: rank, name and damage with its share of the boss.
class WorldBossRecordList : public ListItemRenderer {
 public:
  static constexpr double HEIGHT = 24;
  static constexpr uint32_t ALLIANCE = 0x188AFF;
  static constexpr uint32_t TRIBE = 0xFF4318;

  // The share of the boss's full HP in whole percent, at least 1 (also while no full HP is known).
  static int64_t share(int64_t damage, int64_t fullHp);
  // "5W(50%)" from 10000 up, else the damage and the share in brackets; `blank` puts a blank before them.
  static std::string damageText(int32_t damage, int32_t fullHp, bool blank);
  // The line's colour: by camp in scenes 2 and 3, white elsewhere.
  static uint32_t colourOf(int32_t camp, int32_t sceneId);

  const std::shared_ptr<MyLabel>& rankLabel() const { return rank_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& damageLabel() const { return damage_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> rank_, name_, damage_;
};

// The damage ranking: the panel with its header and the own line; its list lies on the battlefield itself.
class WorldBossRecordView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 270, HEIGHT = 320;

  explicit WorldBossRecordView(platform::Sprite& screen);
  ~WorldBossRecordView() override;
  void dispose() override;

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<MyLabel>& ownLine() const { return own_; }

 private:
  void onList(platform::Event&);
  void onSelf(platform::Event&);

  std::shared_ptr<platform::List> list_;
  std::shared_ptr<MyLabel> own_;
};

}  // namespace game
