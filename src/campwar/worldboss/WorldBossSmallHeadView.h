#pragma once
#include <cstdint>
#include <memory>

#include "campwar/worldboss/WorldBossModel.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;

// One enemy head, 70 x 70: portrait, name, a mask by state and a state countdown of its own. Touching it
// fights that player, whatever the state; the server decides.
class WorldBossSmallHeadView : public platform::Sprite {
 public:
  static constexpr double SIZE = 70;
  static constexpr int64_t TICK_MS = 1000;
  static constexpr size_t NAME_CHARS = 4;

  WorldBossSmallHeadView();
  ~WorldBossSmallHeadView() override;

  int32_t actorId() const { return actorId_; }
  void setDate(const WorldBossHeadRow& row);
  void maskHead(int32_t state, int32_t seconds);
  void dispose() override;

  // A name cut to its first four characters and "..." when longer.
  static std::string cutName(const std::string& name);

  int32_t seconds() const { return seconds_; }
  bool ticking() const;
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& stateLabel() const { return state_; }
  const std::shared_ptr<MyLabel>& timeLabel() const { return time_; }
  const std::shared_ptr<platform::Image>& fightMask() const { return fightMask_; }
  const std::shared_ptr<platform::Image>& reliveMask() const { return reliveMask_; }
  const std::shared_ptr<Avatar>& portrait() const { return avatar_; }

 private:
  void tick();
  void onTouch(platform::Event& e);
  void hideMasks();

  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, state_, time_;
  std::shared_ptr<platform::Image> fightMask_, reliveMask_;
  int32_t actorId_ = 0;
  int32_t seconds_ = 0;
  int32_t cardId_ = 0;
  bool drawn_ = false;
};

// The enemy-head panel: twelve heads in two rows of six, hidden until a row is theirs.
class WorldBossPlayerView : public platform::Sprite {
 public:
  static constexpr size_t HEADS = 12;

  WorldBossPlayerView();
  ~WorldBossPlayerView() override;
  void dispose() override;

  const std::vector<std::shared_ptr<WorldBossSmallHeadView>>& heads() const { return heads_; }

 private:
  void onList(platform::Event&);

  std::vector<std::shared_ptr<WorldBossSmallHeadView>> heads_;
};

}  // namespace game
