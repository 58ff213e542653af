#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace game {

class BattleActionInfo;
class BattleCardInfo;

// Everything that stands on a battle position: the card figures of both formations and the two goddess
// figures. The interpreter, the playback loop, the formations and the buff effects reach figures only
// through this interface, by position.
class IActiveObject {
 public:
  virtual ~IActiveObject() = default;

  // Locked player cards can be neither dragged nor tapped; unlocking makes their frame flash.
  virtual void isLock(bool flag) = 0;
  // Nothing left to finish: walk home done, death animation over, drop flight started.
  virtual bool mcIsFinished() const = 0;
  // A second add of the same buff raises its icon's count.
  virtual void addBuff(int32_t buffid) = 0;
  // Home after attacking (a goddess fades out towards the top bar).
  virtual void back() = 0;
  virtual void flashCard(bool value) = 0;
  virtual void normalCard() = 0;
  // A drop record (types 11, 12), shown flying to the top bar after the figure's death.
  virtual void setDrop(std::shared_ptr<BattleActionInfo> actionInfo) = 0;
  virtual std::shared_ptr<BattleCardInfo> getCardData() const = 0;
  virtual bool getDeath() const = 0;
  virtual int32_t getPos() const = 0;
  // Adds a signed HP change, kept within 0 and the maximum.
  virtual void handlerHp(int32_t value = 0) = 0;
  // Walk out for a range skill (towards the centre figure) or a single-target one, then call back; with no
  // centre or target figure the callback runs at once.
  virtual void moveToRangeAttack(IActiveObject* centerCard, std::function<void()> callback) = 0;
  virtual void moveToSingleAttack(IActiveObject* attackCard, std::function<void()> callback) = 0;
  virtual void removeAllBuff() = 0;
  // One count of the buff's icon; the icon goes at count 0.
  virtual void removeBuff(int32_t buffid) = 0;
  // A card animation of the skill row (attack or struck animation preset id).
  virtual void runAction(int32_t action, bool isLoop = false) = 0;
  virtual void setDeath(bool value) = 0;
  virtual void setPos(int32_t pos) = 0;
  // Tints the picture by a tint name ("obj_blue", "obj_gold" ...).
  virtual void shadeCard(const std::string& shadeType) = 0;
  virtual void setCardData(std::shared_ptr<BattleCardInfo> cardInfo) = 0;

  // The figure as a node of the display tree (its place, its parent), for effects and flights.
  virtual platform::DisplayObject* asDisplayObject() = 0;
};

// The goddess figures at 19 and 20 are never asked to walk: the interpreter brings one on for her skill and
// calls back() once the skill has ended.
class IGoddessObject : public IActiveObject {
 public:
  virtual void moveToAttack(std::function<void()> callback, int32_t skillId) = 0;
};

}  // namespace game
