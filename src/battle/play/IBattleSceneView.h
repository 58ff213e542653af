#pragma once
#include <cstdint>
#include <functional>

namespace platform {
class DisplayObject;
}

namespace game {

class IActiveObject;
class BattleTopUIBase;

// What the playback loop and the action interpreter ask of the battle screen shown for a fight. The real
// screens and the test stand-in implement it.
class IBattleSceneView {
 public:
  virtual ~IBattleSceneView() = default;

  // Both formations built anew from the current battle layout; the enemy's hidden where the kind fades it in.
  virtual void initFormation() = 0;
  // The entrance of the current wave; callback runs once when it has finished.
  virtual void move(std::function<void()> callback) = 0;
  virtual void setWalkState(bool value) = 0;
  virtual void showEnemyFormation() = 0;
  virtual void clearEnemyFormation() = 0;
  virtual void clearFormation() = 0;
  // Every figure whose position dies in the report and is not dead yet dies now.
  virtual void setDeath() = 0;
  virtual void isLock(bool flag) = 0;
  virtual void removeAllBuff() = 0;
  // The next-wave control of the interface layer.
  virtual void showPlayCtrlBtn(bool flag) = 0;
  // The top bar; null on screens without one.
  virtual BattleTopUIBase* getTopUI() = 0;
  // The top bar counts one drop of that kind.
  virtual void addDrop(int32_t type) = 0;
  // Every enemy figure has finished its drop, death and return; true without an enemy formation.
  virtual bool isFinishedDropAnimate() = 0;
  // 19 and 20 the goddesses, below 9 the own formation, from 9 the enemy's; null when absent.
  virtual IActiveObject* getCardObjByPos(int32_t pos) = 0;
  // The centre figure (4 or 13) of pos's side, or of the other side. Below 9 and 19 are the player's side.
  virtual IActiveObject* getSelfCenterObj(int32_t pos) = 0;
  virtual IActiveObject* getOtherCenterObj(int32_t pos) = 0;

  // The screen as a node of the display tree (the shake moves it, casting goddesses enter it).
  virtual platform::DisplayObject* asDisplayObject() = 0;
};

}  // namespace game
