#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/figures/IActiveObject.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class Event;
class Tween;
}  // namespace platform

namespace game {

class BattleSceneModel;
class Buff;
class Card2D;
class CardHp;

// The figure of one card on the battle field: its avatar, the HP bar under it, buff icons in two columns
// beside it, and the moves, blink, tints, death fade and drop flight the playback asks of it. The first x and
// y it is given are its home, where it walks back to after an attack.
class SceneCardObject : public FixedSizeSprite, public IActiveObject {
 public:
  static constexpr int DEATH_SPEED = 1;
  static constexpr double SINGLE_ATTACK_GAP = 162;
  static constexpr double RANGE_ATTACK_GAP = 270;
  static constexpr double UNSET = -1000;

  // The top bar's counter label of a drop kind on the active battle screen, or nothing; the battle screen fills
  // it. Empty: no drop flies.
  static inline std::function<platform::DisplayObjectPtr(int32_t dropType)> dropDestination;

  // width and height -1 give the ordinary size; hpType 0 the common HP skin, 1 the boss skin.
  explicit SceneCardObject(int32_t pos, double width = -1, double height = -1, int hpType = 0);
  ~SceneCardObject() override;

  // IActiveObject.
  void isLock(bool flag) override;
  bool mcIsFinished() const override;
  void addBuff(int32_t buffid) override;
  void back() override;
  void flashCard(bool value) override;
  void normalCard() override;
  void setDrop(std::shared_ptr<BattleActionInfo> actionInfo) override;
  std::shared_ptr<BattleCardInfo> getCardData() const override { return _cardInfo; }
  bool getDeath() const override { return _isDeath; }
  int32_t getPos() const override { return _pos; }
  void handlerHp(int32_t value = 0) override;
  void moveToRangeAttack(IActiveObject* centerCard, std::function<void()> callback) override;
  void moveToSingleAttack(IActiveObject* attackCard, std::function<void()> callback) override;
  void removeAllBuff() override;
  void removeBuff(int32_t buffid) override;
  void runAction(int32_t action, bool isLoop = false) override;
  void setDeath(bool value) override;
  void setPos(int32_t pos) override;
  void shadeCard(const std::string& shadeType) override;
  void setCardData(std::shared_ptr<BattleCardInfo> cardInfo) override;
  platform::DisplayObject* asDisplayObject() override { return this; }

  void runActionEx(int32_t action, std::function<void()> callback = {}, const std::vector<std::any>& args = {});
  void stopAction();
  // True takes the avatar out of the figure, false puts it back on top.
  void hideCard(bool value);
  std::shared_ptr<Buff> getBuff(int32_t buffid) const;
  // A fresh copy of the avatar for a move's shadow trail, or nothing.
  std::shared_ptr<Card2D> createShadowCard(const std::any& = {});

  // Placing the figure; the first x and the first y ever given become its home.
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y) {
    setX(x);
    setY(y);
  }
  bool setTweenProperty(std::string_view name, double value) override;
  void dispose() override;

  double homeX() const { return _orignCenterX; }
  double homeY() const { return _orignCenterY; }
  bool isLocked() const { return _isLock; }
  bool deathFinished() const { return _deathFinished; }
  bool backFinished() const { return _backFinished; }
  const std::shared_ptr<BattleActionInfo>& dropInfo() const { return _dropInfo; }
  const std::shared_ptr<Card2D>& cardPic() const { return _cardpic; }
  const std::shared_ptr<CardHp>& hpBar() const { return _hpprog; }
  const std::vector<std::shared_ptr<Buff>>& buffs() const { return _buffArray; }
  bool flashing() const;

 protected:
  bool hasRecordOnStage() const;
  // The card's HP fraction on the bar.
  void updateHp();
  virtual void onCardRevive(platform::Event& e);
  // The death fade has ended: the pending drop flies.
  virtual void deathEnded();
  void onAddedToStage(platform::Event& e);
  void layoutBuffs();
  BattleSceneModel& model() const;

  std::shared_ptr<BattleCardInfo> _cardInfo;
  std::shared_ptr<CardHp> _hpprog;
  bool _isLock = true;
  std::shared_ptr<Card2D> _cardpic;
  int32_t _pos;
  std::shared_ptr<platform::Tween> _flashTween;
  std::shared_ptr<BattleActionInfo> _dropInfo;
  bool _isDeath = false;
  bool _deathFinished = true;
  double _orignCenterX = UNSET;
  double _orignCenterY = UNSET;
  bool _backFinished = true;
  std::vector<std::shared_ptr<Buff>> _buffArray;

 private:
  void attackMove(IActiveObject* target, double gap, bool shadow, std::function<void()> callback);
  void setBackFinished(bool value);
};

}  // namespace game
