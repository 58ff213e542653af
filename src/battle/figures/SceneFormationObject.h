#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "battle/figures/IActiveObject.h"
#include "platform/render/Geom.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class BattleCardInfo;
class BattleSceneModel;
class SceneCardObject;

// The 3 x 3 block of figures of one side, built from the current report's layout: one figure per position,
// empty ones included, on a grid of 137 x 157 cells. It answers for its figures as a group.
class SceneFormationObject : public FixedSizeSprite {
 public:
  using FigureDict = std::map<int32_t, std::shared_ptr<IActiveObject>>;
  static constexpr double WIDTH = 366;
  static constexpr double HEIGHT = 432;
  static constexpr double TOP = 111;
  static constexpr double MARGIN = 29;
  static constexpr double CELL_W = 137;
  static constexpr double CELL_H = 157;
  static constexpr double ENTRANCE_TIME = 0.3;

  SceneFormationObject(bool isLeft, const std::shared_ptr<platform::DisplayObjectContainer>& container);
  ~SceneFormationObject() override;

  // The grid point of a position, in the formation's coordinates.
  platform::Point getCoordinateByPos(int32_t pos) const;
  IActiveObject* getCardObjByPos(int32_t pos) const;
  SceneCardObject* figureAt(int32_t pos) const;
  const FigureDict& getCardDic() const { return _cardObjDic; }
  // Every figure the report lists as dead and that is not dead yet dies.
  void setDeath();
  bool isFinishedDropAnimate() const;
  void isLock(bool pislock);
  void removeAllBuff();
  // Fades the formation in within 0.3 s, whatever the battle speed.
  void playEntranceEffect(std::function<void()> callback = {}, int effectType = 2);
  void dispose() override;

  bool isLeft() const { return _IsLeft; }

 protected:
  // The side's figures; subclasses make their own kind (call from their constructor).
  virtual void initCardList();
  void place(const std::shared_ptr<SceneCardObject>& figure, int32_t pos);
  // A locked figure of the record's card (a boss figure for a boss row), kept and placed at the position.
  std::shared_ptr<SceneCardObject> addFigure(int32_t pos, std::shared_ptr<BattleCardInfo> info);
  BattleSceneModel& model() const;

  bool _IsLeft;
  std::weak_ptr<platform::DisplayObjectContainer> _container;
  FigureDict _cardObjDic;

  struct NoBuild {};
  SceneFormationObject(bool isLeft, const std::shared_ptr<platform::DisplayObjectContainer>& container, NoBuild);
};

}  // namespace game
