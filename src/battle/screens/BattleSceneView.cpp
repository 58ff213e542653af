/*
 * Builds and runs a battle screen in stages: loadRes gets the map, pushInfo queues the pictures,
 * and configUI stacks the map, the object layer and the interface. After that the formations are
 * created, brought in by a pound or a map scroll, and looked up by position. The scene model
 * supplies the stage, the current wave and the goddess records. Asynchronous steps report back
 * through guarded callbacks, so one that arrives after the view is destroyed does nothing. dispose
 * undoes the stages, and the functions at the end pick a screen class from the screen table.
 */
#include "battle/screens/BattleSceneView.h"

#include <cmath>

#include "battle/BattleSceneModel.h"
#include "battle/figures/GoddessUI.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/figures/SceneGoddessObject.h"
#include "battle/figures/ScenePlayerFormation.h"
#include "battle/play/AnimationUtils.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/report/BattleCardInfo.h"
#include "battle/screens/BattleTopUIPVP.h"
#include "battle/screens/SceneBurnbossView.h"
#include "battle/screens/SceneMap.h"
#include "battle/screens/SceneMapManager.h"
#include "battle/screens/ScenePVPView.h"
#include "battle/screens/SceneTowerView.h"
#include "battle/screens/SceneUI.h"
#include "battle/screens/SceneWorldBossView.h"
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/media/DecodeWorker.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/config/UrlManager.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/screens/ScreenManager.h"
#include "uikit/controls/FixedSizeSprite.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

namespace {
constexpr const char* kModule = "SCREEN_BATTLE";
constexpr const char* kMusic = "fight";

// Empty when the record, its card or the card's table row is missing; pushInfo then loads no
// picture for that goddess.
std::string goddessResource(const std::shared_ptr<BattleCardInfo>& record) {
  const auto row = record && record->card ? record->card->pCsv : nullptr;
  return row ? row->getString("Csv_ResourceId") : std::string();
}
}  // namespace

BattleSceneView::BattleSceneView()
    : _sceneModel(&ModenManager::getInstance().initBattleSceneModel()), _mapMan(SceneMapManager::getInstance()) {
  SoundManager::getInstance().playBgSound(kMusic);
}

// The flag falls before the members are destroyed, so a guarded callback fired during their
// teardown is ignored too.
BattleSceneView::~BattleSceneView() { *alive_ = false; }

// The wrapper holds the flag weakly and does not keep the view alive. It calls fn only while the
// flag exists and is still true; an empty fn is accepted.
std::function<void()> BattleSceneView::guarded(std::function<void()> fn) {
  std::weak_ptr<bool> alive = alive_;
  return [alive, fn = std::move(fn)] {
    if (auto a = alive.lock(); a && *a && fn) fn();
  };
}

void BattleSceneView::setupctrl(AModuleCtrl* pCtrl, std::function<void()> func) {
  // A controller of another kind leaves _pCtrl null. It is stored before the base setup runs, and
  // configUI later hands it to the interface layer.
  _pCtrl = dynamic_cast<BattleSceneCtrlBase*>(pCtrl);
  AModuleView::setupctrl(pCtrl, std::move(func));
}

void BattleSceneView::loadRes() {
  // The two flags settle whether the map completes inside initSceneMap or later. If inside,
  // onMapLoaded only notes it, as _sceneMap is not assigned yet, and the check at the end goes on.
  // If later, mapBuilt_ is already true and onMapLoaded goes on itself.
  mapBuilt_ = false;
  mapLoaded_ = false;
  _sceneMap = initSceneMap(guarded([this] { onMapLoaded(); }));
  mapBuilt_ = true;
  // Without a map, or with one that completed while it was being built, the screen goes on at once.
  if (!_sceneMap || mapLoaded_) pushInfo();
}

void BattleSceneView::onMapLoaded() {
  mapLoaded_ = true;
  if (mapBuilt_) pushInfo();
}

std::shared_ptr<SceneMap> BattleSceneView::initSceneMap(std::function<void()> complete) {
  auto row = _sceneModel->barrierInfo();
  if (!row) {
    // A report whose stage has no row still plays, on a plain background.
    platform::log::warn("battle report names no known stage; the fight plays without a map");
    // complete is not called on this path; loadRes sees the null map and continues by itself.
    return nullptr;
  }
  return _mapMan.getMapByBarrierId(row->getInt32("Csv_MapId"), std::move(complete));
}

std::shared_ptr<SceneMap> BattleSceneView::singleScreenMap(int32_t mapId, std::function<void()> complete) {
  auto info = std::make_shared<SceneMapInfo>(mapId);
  info->mapPosArr = {0};
  info->setMapSuffix({1});
  return _mapMan.getMapByMapInfo(std::move(info), std::move(complete));
}

int32_t BattleSceneView::initSceneUI() const { return BattleSceneModel::FUBEN_BOUT; }

void BattleSceneView::pushInfo() {
  // Loading starts once per view, however many times the map reports completion.
  if (pushed_) return;
  pushed_ = true;
  auto files = GameLoadinMan::getIns().getModuleResFile(kModule);
  std::vector<AssetItem> items(files.begin(), files.end());
  goddessPictures_.clear();
  for (int32_t pos : {BattleSceneModel::LEFT_GODDESS_INDEX, BattleSceneModel::RIGHT_GODDESS_INDEX}) {
    const std::string res = goddessResource(_sceneModel->getCardInfoByPos(pos));
    if (res.empty()) continue;
    const std::string name = "god_" + res + "_di";
    // The name is noted even when the texture is already present, so disponseUI releases it in
    // both cases; only a missing texture adds a file to the load.
    goddessPictures_.push_back(name);
    if (Assets::getTexture(name)) continue;
    if (auto file = Assets::getResFile(UrlManager::getBigGodAvatarUrl(res))) items.emplace_back(*file);
  }
  // The handle is kept so that dispose can cancel the load; the screen is built when the load
  // completes.
  loading_ = Assets::enqueue(
      {}, [done = guarded([this] { initU_E(); })](const std::any&) { done(); }, {}, false, std::move(items));
}

// Needs the map from loadRes, if there is one. The order of addChild calls is the drawing order:
// map at the back, figures above it, interface in front. The interface must exist before
// setupGoddesses, which asks its top bar for the goddesses' places.
void BattleSceneView::configUI() {
  PlayerCtrl::getInstance().refreshPlayerPreAttribute();
  _sceneModel->resetCurBattleBarrier();
  _sceneModel->setIsPauseState(false);
  _objLayer = std::make_shared<FixedSizeSprite>();
  _objLayer->setWidth(GameConfig::GAME_WIDTH);
  _objLayer->setHeight(GameConfig::GAME_HEIGHT);
  _sceneUI = std::make_shared<SceneUI>(_pCtrl, initSceneUI());
  // A felled figure's drop flies to the top bar's counter of its kind while this screen shows.
  std::weak_ptr<platform::DisplayObject> self = handle();
  // The hook is static and can be called from outside this view, so it tests a weak reference
  // before touching the view. Null is returned when the view, its top bar or a counter for the
  // type is missing. dispose clears the hook.
  SceneCardObject::dropDestination = [this, self](int32_t type) -> platform::DisplayObjectPtr {
    if (!self.lock()) return nullptr;
    auto* top = getTopUI();
    auto* counter = top ? top->getDropByType(type) : nullptr;
    return counter ? counter->handle() : nullptr;
  };
  if (_sceneMap) addChild(_sceneMap);
  addChild(_objLayer);
  addChild(_sceneUI);
  setupGoddesses();
  AModuleView::configUI();
}

// Prepares up to two goddess figures and leaves them off the display list, held only by the
// members. Figures from an earlier call are disposed first, and a side without a record keeps a
// null member.
void BattleSceneView::setupGoddesses() {
  for (auto* old : {&_leftGoddess, &_rightGoddess})
    if (*old) {
      (*old)->removeFromParent();
      (*old)->dispose();
      old->reset();
    }
  auto* top = _sceneUI ? _sceneUI->getTopUI() : nullptr;
  for (int32_t pos : {BattleSceneModel::LEFT_GODDESS_INDEX, BattleSceneModel::RIGHT_GODDESS_INDEX}) {
    auto record = _sceneModel->getCardInfoByPos(pos);
    if (!record) continue;
    const bool left = pos == BattleSceneModel::LEFT_GODDESS_INDEX;
    auto god = std::make_shared<SceneGoddessObject>();
    // Each figure is centred and then shifted 283 to its side. On a stage 960 wide, a figure 300
    // wide would be centred at 330, giving 47 on the left and 613 on the right.
    const double x = std::floor((GameConfig::GAME_WIDTH - god->width()) / 2) + (left ? -GODDESS_SHIFT : GODDESS_SHIFT);
    god->setPosition(x, std::floor((GameConfig::GAME_HEIGHT - god->height()) / 2));
    god->setCardData(record);
    if (left) god->reverseGodAvatar();
    god->setContainer(std::static_pointer_cast<platform::DisplayObjectContainer>(handle()));
    // Her return point is converted through the display tree: she stands in it while it is taken.
    addChild(god);
    if (left && top) {
      god->setSrcPos(top->leftGoddess());
    } else if (!left) {
      // Only the PVP top bar has a place for the right goddess; with another bar her return point
      // is not set here.
      if (auto* pvp = dynamic_cast<BattleTopUIPVP*>(top)) god->setSrcPos(pvp->rightGoddess());
    }
    removeChild(god.get());
    (left ? _leftGoddess : _rightGoddess) = god;
  }
}

// Replaces both formations, so it can be called again for a new wave. It needs the object layer
// from configUI and does nothing without it. The enemy is added second and stays hidden unless the
// screen shows it at once; otherwise showEnemyFormation reveals it.
void BattleSceneView::initFormation() {
  clearFormation();
  if (!_objLayer) return;
  _selfFormation = std::make_shared<ScenePlayerFormation>(true, _objLayer);
  _objLayer->addChild(_selfFormation);
  _otherFormation = std::make_shared<SceneFormationObject>(false, _objLayer);
  _objLayer->addChild(_otherFormation);
  _otherFormation->setVisible(enemyShownAtOnce());
  if (GameConfig::isWindow && GameConfig::testMode) drawGrid();
}

void BattleSceneView::drawGrid() {
  // Cleared with the own side, then a cross on every grid point of both sides.
  if (_gridShape)
    _gridShape->removeChildren(0, -1, true);
  else
    _gridShape = std::make_shared<platform::Sprite>();
  _objLayer->addChild(_gridShape);
  for (SceneFormationObject* side : {static_cast<SceneFormationObject*>(_selfFormation.get()), _otherFormation.get()}) {
    for (int32_t pos : BattleSceneModel::getPosArrayByIsLeft(side->isLeft())) {
      const auto at = side->getCoordinateByPos(pos);
      // Grid points are relative to their formation, so its offset is added to place them in the
      // object layer.
      const double x = side->x() + at.x, y = side->y() + at.y;
      // Each bar is 40 long and starts 20 before the point: for a point at 100, 200 the horizontal
      // one runs from x 80 to 120 at y 200.
      auto across = std::make_shared<platform::Quad>(2 * GRID_ARM, 1, 0x00FF00);
      across->setPosition(x - GRID_ARM, y);
      auto down = std::make_shared<platform::Quad>(1, 2 * GRID_ARM, 0x00FF00);
      down->setPosition(x, y - GRID_ARM);
      _gridShape->addChild(across);
      _gridShape->addChild(down);
    }
  }
}

// The first wave pounds in; later waves scroll the map instead.
void BattleSceneView::move(std::function<void()> callback) {
  if (_sceneModel->getCurBattleBarrier() <= BattleSceneModel::BEGIN_BARRIER)
    poundEntrance(std::move(callback));
  else
    scrollEntrance(std::move(callback));
}

void BattleSceneView::poundEntrance(std::function<void()> callback, bool again) {
  // The callback and both flags are set before any effect starts, because a missing side reports
  // done at once within this call.
  pending_ = std::move(callback);
  leftPounded_ = rightPounded_ = false;
  if (again && !poundSheet_) poundSheet_ = std::make_shared<EffectObject>(AnimationUtils::POUND_SHEET);
  // Own cards hold positions 0 to 8 and enemy cards 9 to 17. The pointers refer to the formations'
  // own card tables, so nothing is copied.
  const auto* own = _selfFormation ? &_selfFormation->getCardDic() : nullptr;
  const auto* other = _otherFormation ? &_otherFormation->getCardDic() : nullptr;
  // A side without a formation has nothing to pound.
  if (own)
    AnimationUtils::playPoundEffectEx(own, 0, 8, guarded([this] { poundSideDone(true); }));
  else
    poundSideDone(true);
  if (other)
    AnimationUtils::playPoundEffectEx(other, 9, 17, guarded([this] { poundSideDone(false); }));
  else
    poundSideDone(false);
}

void BattleSceneView::poundSideDone(bool left) {
  (left ? leftPounded_ : rightPounded_) = true;
  // The first side to finish stops here; the second one goes on. An empty callback also ends here.
  if (!leftPounded_ || !rightPounded_ || !pending_) return;
  // pending_ is emptied before the call, so the callback may start another pound and store its own
  // without losing it.
  auto callback = std::move(pending_);
  pending_ = nullptr;
  callback();
}

// The walk state is switched on before the scroll and off on arrival, ahead of the callback, so
// the next step finds the figures standing. Without a map the arrival runs at once and the
// callback is still called.
void BattleSceneView::scrollEntrance(std::function<void()> callback) {
  const int32_t wave = _sceneModel->getCurBattleBarrier();
  setWalkState(true);
  auto arrived = guarded([this, callback = std::move(callback)] {
    setWalkState(false);
    if (callback) callback();
  });
  if (!_sceneMap) {
    arrived();
    return;
  }
  // The start and end of the scroll both come from the wave number, so each wave has its own
  // stretch of the map.
  _mapMan.moveMap(_sceneMap.get(), BattleSceneModel::getMoveSrcXByBarrier(wave),
                  BattleSceneModel::getMoveDesXByBarrier(wave), MAP_MOVE_TIME, wave, std::move(arrived));
}

void BattleSceneView::setWalkState(bool value) {
  if (_selfFormation) _selfFormation->setWalkState(value);
}

void BattleSceneView::showEnemyFormation() {
  if (!_otherFormation) return;
  _otherFormation->setVisible(true);
  _otherFormation->playEntranceEffect();
}

// Removes the enemy side alone and keeps the own formation. The reset makes later lookups of enemy
// positions return null.
void BattleSceneView::clearEnemyFormation() {
  if (!_otherFormation) return;
  _otherFormation->removeFromParent(true);
  _otherFormation.reset();
}

void BattleSceneView::clearFormation() {
  if (_selfFormation) {
    _selfFormation->removeFromParent(true);
    _selfFormation.reset();
  }
  clearEnemyFormation();
}

void BattleSceneView::setDeath() {
  if (_selfFormation) _selfFormation->setDeath();
  if (_otherFormation) _otherFormation->setDeath();
}

void BattleSceneView::isLock(bool flag) {
  if (_selfFormation) _selfFormation->isLock(flag);
  if (_otherFormation) _otherFormation->isLock(flag);
}

void BattleSceneView::removeAllBuff() {
  if (_selfFormation) _selfFormation->removeAllBuff();
  if (_otherFormation) _otherFormation->removeAllBuff();
}

void BattleSceneView::showPlayCtrlBtn(bool flag) {
  if (_sceneUI) _sceneUI->showPlayctrl(flag);
}

BattleTopUIBase* BattleSceneView::getTopUI() { return _sceneUI ? _sceneUI->getTopUI() : nullptr; }

void BattleSceneView::addDrop(int32_t type) {
  if (_sceneUI) _sceneUI->addGoods(type);
}

// With no enemy formation there are no drops to wait for, so the answer is true.
bool BattleSceneView::isFinishedDropAnimate() { return !_otherFormation || _otherFormation->isFinishedDropAnimate(); }

// Goddess indexes are matched before the range test, which admits only 0 to 17. The result is a
// plain pointer owned by the formation or by this view, and it is null when that side or figure
// does not exist; callers must not hold it past clearFormation or dispose.
IActiveObject* BattleSceneView::getCardObjByPos(int32_t pos) {
  if (pos == BattleSceneModel::LEFT_GODDESS_INDEX) return _leftGoddess.get();
  if (pos == BattleSceneModel::RIGHT_GODDESS_INDEX) return _rightGoddess.get();
  if (pos < 0 || pos >= 18) return nullptr;
  SceneFormationObject* side = pos < BattleSceneModel::LEFT_RIGHT_SPLIT
                                   ? static_cast<SceneFormationObject*>(_selfFormation.get())
                                   : _otherFormation.get();
  return side ? side->getCardObjByPos(pos) : nullptr;
}

// The split sorts formation positions; the left goddess is matched by her own index.
bool BattleSceneView::leftSide(int32_t pos) {
  return pos < BattleSceneModel::LEFT_RIGHT_SPLIT || pos == BattleSceneModel::LEFT_GODDESS_INDEX;
}

// 4 is the middle of positions 0 to 8 and 13 the middle of 9 to 17. For position 2 the own centre
// is 4 and the opposing one 13; the left goddess gets the same pair.
IActiveObject* BattleSceneView::getSelfCenterObj(int32_t pos) { return getCardObjByPos(leftSide(pos) ? 4 : 13); }

IActiveObject* BattleSceneView::getOtherCenterObj(int32_t pos) { return getCardObjByPos(leftSide(pos) ? 13 : 4); }

SceneGoddessObject* BattleSceneView::goddess(int32_t pos) const {
  if (pos == BattleSceneModel::LEFT_GODDESS_INDEX) return _leftGoddess.get();
  if (pos == BattleSceneModel::RIGHT_GODDESS_INDEX) return _rightGoddess.get();
  return nullptr;
}

void BattleSceneView::dispose() {
  if (isDisposed()) return;
  // Holds a reference to this view until the function ends, so that removing it from its parent
  // cannot destroy it halfway.
  auto keep = handle();
  _sceneModel->setPlayActionEnd();
  // Cleared before the interface goes, since the hook returns counters that belong to the top bar.
  SceneCardObject::dropDestination = nullptr;
  // Pictures still on their way would land in the registry after their release below, and stay for good.
  if (loading_) loading_->cancel();
  loading_.reset();
  platform::media::DecodeWorker::instance().dropPrefetched();
  // The formations were built with the object layer, so they are taken down before it.
  clearFormation();
  // Each part goes whether or not it was put on the screen: the map holds its textures until then.
  for (platform::DisplayObject* part :
       {static_cast<platform::DisplayObject*>(_leftGoddess.get()),
        static_cast<platform::DisplayObject*>(_rightGoddess.get()),
        static_cast<platform::DisplayObject*>(_sceneMap.get()), static_cast<platform::DisplayObject*>(_objLayer.get()),
        static_cast<platform::DisplayObject*>(_sceneUI.get())})
    if (part) {
      part->removeFromParent();
      part->dispose();
    }
  _leftGoddess.reset();
  _rightGoddess.reset();
  _gridShape.reset();
  if (poundSheet_) poundSheet_->dispose();
  poundSheet_.reset();
  SoundManager::getInstance().closebgSound();
  AModuleView::dispose();
  // The members are released only after the base has disposed, so they are still valid pointers
  // while it runs.
  _sceneMap.reset();
  _objLayer.reset();
  _sceneUI.reset();
  _pCtrl = nullptr;
  pending_ = nullptr;
  // The fight's sheets and the GL driver's frame data are freed by now; their pages go back to the system half a
  // second later, so the town after a fight is not left at the fight's peak and the frame that builds the next
  // screen does not also walk the heap.
  pagesHold_.reset();
  platform::memory::returnFreePagesSoon();
}

void BattleSceneView::disponseUI() {
  // The module files and goddess pictures are released only when a controller is set; the list of
  // names is emptied either way.
  if (_ctrl) {
    GameLoadinMan::getIns().removeModuleRes(kModule);
    for (const auto& name : goddessPictures_) Assets::removeSubT(name, true);
  }
  // Emptied after the release, so a second call does not remove the same pictures again.
  goddessPictures_.clear();
  AModuleView::disponseUI();
}

namespace {
using Maker = std::shared_ptr<BattleSceneView> (*)();
// One plain function per screen class, so a maker is a simple pointer that can be compared with
// null and copied into the registration below.
template <class View>
std::shared_ptr<BattleSceneView> make() {
  return std::make_shared<View>();
}
// The screen table names the class of each battle id.
Maker makerOf(const std::string& className) {
  if (className == "BattleSceneView") return &make<BattleSceneView>;
  if (className == "SceneTowerView") return &make<SceneTowerView>;
  if (className == "ScenePVPView") return &make<ScenePVPView>;
  if (className == "SceneWorldBossView") return &make<SceneWorldBossView>;
  if (className == "SceneBurnbossView") return &make<SceneBurnbossView>;
  // Class names outside these five give null, which marks the table row as not being a battle
  // screen handled here.
  return nullptr;
}
// The first table row with the id decides, even if its class has no maker. An unknown id gives
// null, and makeScreen passes that on as an empty pointer.
Maker makerFor(const std::string& screenId) {
  for (const auto& row : ScreenManager::table())
    if (screenId == row.id) return makerOf(row.className);
  return nullptr;
}
}  // namespace

std::shared_ptr<BattleSceneView> BattleSceneView::makeScreen(const std::string& screenId) {
  auto maker = makerFor(screenId);
  return maker ? maker() : nullptr;
}

// Rows of other classes are skipped and keep what they had. The maker is captured by value, and a
// view is constructed only when the registered function is called, a new one each time.
void BattleSceneView::registerScreens() {
  for (const auto& row : ScreenManager::table())
    if (auto maker = makerOf(row.className))
      ScreenManager::registerScreen(row.id, [maker]() -> platform::DisplayObjectPtr { return maker(); });
}

}  // namespace game
