#pragma once
#include <memory>

#include "battle/figures/IActiveObject.h"
#include "platform/render/Geom.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class GoddesAvatar;
class GoddesEffect;

// The goddess of position 19 or 20. She stands in no formation: for her skill she comes onto the battle
// screen with her portrait and the skill's burst, and when the skill has ended she shrinks away towards her
// gauge on the top bar. Card operations of the figure interface do nothing on her.
class SceneGoddessObject : public FixedSizeSprite, public IGoddessObject {
 public:
  static constexpr double EFFECT_X = 100;
  static constexpr double EFFECT_Y = 175;
  static constexpr double NOT_REVERSED_SHIFT = 335;

  SceneGoddessObject();
  ~SceneGoddessObject() override;

  void reverseGodAvatar();
  // The top bar's goddess icon she shrinks towards; none leaves the point as it is.
  void setSrcPos(const platform::DisplayObject* srcObj);
  // The screen she comes onto.
  void setContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container) { container_ = container; }

  // IGoddessObject.
  void moveToAttack(std::function<void()> callback, int32_t skillId) override;
  void back() override;
  void setCardData(std::shared_ptr<BattleCardInfo> cardInfo) override;
  void isLock(bool) override {}
  bool mcIsFinished() const override { return true; }
  void addBuff(int32_t) override {}
  void flashCard(bool) override {}
  void normalCard() override {}
  void setDrop(std::shared_ptr<BattleActionInfo>) override {}
  std::shared_ptr<BattleCardInfo> getCardData() const override { return nullptr; }
  bool getDeath() const override { return false; }
  int32_t getPos() const override { return 0; }
  void handlerHp(int32_t = 0) override {}
  void moveToRangeAttack(IActiveObject*, std::function<void()>) override {}
  void moveToSingleAttack(IActiveObject*, std::function<void()>) override {}
  void removeAllBuff() override {}
  void removeBuff(int32_t) override {}
  void runAction(int32_t, bool = false) override {}
  void setDeath(bool) override {}
  void setPos(int32_t) override {}
  void shadeCard(const std::string&) override {}
  platform::DisplayObject* asDisplayObject() override { return this; }
  void dispose() override;

  // Her leaving has ended: she and her effect leave the screen.
  void backCallback();

  const std::shared_ptr<GoddesAvatar>& avatar() const { return avatar_; }
  const std::shared_ptr<GoddesEffect>& effect() const { return effect_; }
  const std::shared_ptr<BattleCardInfo>& record() const { return record_; }
  bool reversed() const { return reversed_; }
  platform::Point srcPos() const { return srcPos_; }

 private:
  double speedLevel() const;

  std::shared_ptr<GoddesAvatar> avatar_;
  std::shared_ptr<GoddesEffect> effect_;
  std::shared_ptr<BattleCardInfo> record_;
  bool reversed_ = false;
  std::weak_ptr<platform::DisplayObjectContainer> container_;
  platform::Point srcPos_{-250, -250};
  platform::Point desPos_{0, 0};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
