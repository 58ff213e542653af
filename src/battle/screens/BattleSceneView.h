#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/play/IBattleSceneView.h"
#include "platform/core/Memory.h"
#include "shell/modulebase/AModuleView.h"

namespace platform {
class Sprite;
}

namespace game {

class EffectObject;
class ResAssetManager;

class BattleSceneCtrlBase;
class BattleSceneModel;
class FixedSizeSprite;
class SceneFormationObject;
class SceneGoddessObject;
class SceneMap;
class SceneMapManager;
class ScenePlayerFormation;
class SceneUI;

// The campaign's battle screen and the base of the other battle screens: the map, the object layer with both
// formations, the interface layer, and the goddess figures that come on top only while they cast. The
// playback controller drives it through the battle-screen operations. The variants change the map, the top
// bar kind, the enemy's visibility and the entrance.
class BattleSceneView : public AModuleView, public IBattleSceneView {
 public:
  static constexpr double MAP_MOVE_TIME = 0.6;
  static constexpr double GODDESS_SHIFT = 283;
  // The arms of the grid crosses of the desktop test mode.
  static constexpr double GRID_ARM = 20;

  BattleSceneView();
  ~BattleSceneView() override;

  // The five screen classes in place of the shell's placeholders under the eleven battle ids.
  static void registerScreens();
  // The battle screen of a battle id; null for other ids and for the result screen.
  static std::shared_ptr<BattleSceneView> makeScreen(const std::string& screenId);

  void setupctrl(AModuleCtrl* pCtrl, std::function<void()> func) override;
  void loadRes() override;
  void configUI() override;
  void disponseUI() override;
  void dispose() override;

  // IBattleSceneView.
  void initFormation() override;
  void move(std::function<void()> callback) override;
  void setWalkState(bool value) override;
  void showEnemyFormation() override;
  void clearEnemyFormation() override;
  void clearFormation() override;
  void setDeath() override;
  void isLock(bool flag) override;
  void removeAllBuff() override;
  void showPlayCtrlBtn(bool flag) override;
  BattleTopUIBase* getTopUI() override;
  void addDrop(int32_t type) override;
  bool isFinishedDropAnimate() override;
  IActiveObject* getCardObjByPos(int32_t pos) override;
  IActiveObject* getSelfCenterObj(int32_t pos) override;
  IActiveObject* getOtherCenterObj(int32_t pos) override;
  platform::DisplayObject* asDisplayObject() override { return this; }

  SceneMap* sceneMap() const { return _sceneMap.get(); }
  SceneUI* sceneUI() const { return _sceneUI.get(); }
  FixedSizeSprite* objectLayer() const { return _objLayer.get(); }
  ScenePlayerFormation* selfFormation() const { return _selfFormation.get(); }
  SceneFormationObject* otherFormation() const { return _otherFormation.get(); }
  SceneGoddessObject* goddess(int32_t pos) const;
  platform::Sprite* gridShape() const { return _gridShape.get(); }

 protected:
  // The map of the screen; complete runs once both pictures are in. None: the screen opens without a map.
  virtual std::shared_ptr<SceneMap> initSceneMap(std::function<void()> complete);
  // A map of one screen: pictures 1 and 2 of the folder, the second never shown.
  std::shared_ptr<SceneMap> singleScreenMap(int32_t mapId, std::function<void()> complete);
  // The top bar kind of the interface layer.
  virtual int32_t initSceneUI() const;
  // The enemy formation shows at once (otherwise it is faded in after the entrance).
  virtual bool enemyShownAtOnce() const { return false; }
  // Loads the module list and the goddesses' large pictures, then builds the screen.
  void pushInfo();
  // Both sides pound onto the field; callback once both have landed. again: later entrances pound too, and the
  // pound's sheet is held until the screen closes.
  void poundEntrance(std::function<void()> callback, bool again = false);
  // The map scroll into the current wave with the own side walking.
  void scrollEntrance(std::function<void()> callback);
  static bool leftSide(int32_t pos);

  std::shared_ptr<SceneMap> _sceneMap;
  std::shared_ptr<FixedSizeSprite> _objLayer;
  std::shared_ptr<SceneUI> _sceneUI;
  BattleSceneCtrlBase* _pCtrl = nullptr;
  std::shared_ptr<ScenePlayerFormation> _selfFormation;
  std::shared_ptr<SceneFormationObject> _otherFormation;
  std::shared_ptr<SceneGoddessObject> _leftGoddess;
  std::shared_ptr<SceneGoddessObject> _rightGoddess;
  // The desktop test mode's grid crosses.
  std::shared_ptr<platform::Sprite> _gridShape;
  BattleSceneModel* _sceneModel;
  SceneMapManager& _mapMan;

 private:
  void onMapLoaded();
  void poundSideDone(bool left);
  void setupGoddesses();
  void drawGrid();
  std::function<void()> guarded(std::function<void()> fn);

  std::function<void()> pending_;
  bool leftPounded_ = false;
  bool rightPounded_ = false;
  bool mapBuilt_ = false;
  bool mapLoaded_ = false;
  bool pushed_ = false;
  // Holds the pound's sheet from the first entrance to the end of a fight that pounds at every wave: without it
  // the sheet went with a wave's last pound and was decoded again for the next wave's first.
  std::shared_ptr<EffectObject> poundSheet_;
  // The large pictures this screen loaded, released with it.
  std::vector<std::string> goddessPictures_;
  // The screen's own load, cancelled if the screen closes before its pictures arrive.
  std::shared_ptr<ResAssetManager> loading_;
  // The heap keeps its free pages while the fight plays; they go back once it closes.
  std::optional<platform::memory::PagesHold> pagesHold_{std::in_place};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
