/*
 * Loads a battle's two background pictures in a chain and scrolls them between waves. The
 * constructor loads the main picture, its callback loads the second, and that one's callback marks
 * the map loaded and reports completion. Each step continues even when a picture fails, so
 * completion does not depend on the files. move then rearranges the pictures for the coming wave
 * and slides the whole sprite.
 */
#include "battle/screens/SceneMap.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "shell/resources/Assets.h"
#include "shell/resources/ResAssetManager.h"

namespace game {

namespace {
// Both helpers accept short or empty lists, which is what remains after SceneMapInfo::dispose.
std::string first(const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); }
int32_t at(const std::vector<int32_t>& list, size_t i, int32_t fallback) {
  return i < list.size() ? list[i] : fallback;
}
}  // namespace

SceneMap::SceneMap(std::shared_ptr<SceneMapInfo> info)
    : info_(info ? std::move(info) : std::make_shared<SceneMapInfo>()) {
  // If both textures are already held, the whole chain finishes inside this constructor, before a
  // completion callback can be set.
  load(first(info_->filePathArr), first(info_->fileNameArr), [this] { onMainLoaded(); });
}

SceneMap::~SceneMap() { *alive_ = false; }

void SceneMap::load(const std::string& path, const std::string& name, std::function<void()> then) {
  if (name.empty() || Assets::getTexture(name)) {
    then();
    return;
  }
  auto file = Assets::getResFile(path);
  if (!file) {
    platform::log::warn("battle map {}: picture {} is missing; its place stays empty", info_->mapId, path);
    then();
    return;
  }
  // The callback may outlive the map and its continuation captures this, so it runs only while the
  // flag can be locked and is still true.
  std::weak_ptr<bool> alive = alive_;
  loading_ = Assets::enqueue({},
                             [alive, then = std::move(then)](const std::any&) {
                               if (auto a = alive.lock(); a && *a) then();
                             },
                             {}, false, {AssetItem(*file)});
}

void SceneMap::onMainLoaded() {
  auto texture = Assets::getTexture(first(info_->fileNameArr));
  if (!texture) platform::log::warn("battle map {}: main picture did not load", info_->mapId);
  main_ = std::make_shared<platform::Image>(texture);
  main_->setX(at(info_->mapPosArr, 0, 0));
  addChild(main_);
  load(first(info_->filePathArr1), first(info_->fileNameArr1), [this] { onSecondLoaded(); });
}

void SceneMap::onSecondLoaded() {
  auto texture = Assets::getTexture(first(info_->fileNameArr1));
  if (!texture) platform::log::warn("battle map {}: second picture did not load", info_->mapId);
  second_ = std::make_shared<platform::Image>(texture);
  second_->setX(at(info_->mapPosArr1, 0, 0));
  second_->setVisible(false);
  addChild(second_);
  // Set before the callback, which is copied because it may replace complete_ or dispose the map
  // while running.
  loaded_ = true;
  if (auto done = complete_) done();
}

void SceneMap::setIsComplete(std::function<void()> fn) {
  complete_ = std::move(fn);
  if (loaded_ && complete_) complete_();
}

// With the default positions each wave lies 1181 further right. For wave 1 a copy of the main
// picture, sharing its texture, goes to 959 beside the original at -222; for wave 2 the original
// jumps ahead to 2140 and the second picture appears at 2731.
void SceneMap::move(int32_t srcX, int32_t desX, double speed, int32_t curBarrier, std::function<void()> callfunc) {
  if (curBarrier == 1) {
    if (main_ && !copy_) {
      copy_ = std::make_shared<platform::Image>(main_->texture());
      addChildAt(copy_, getChildIndex(main_.get()) + 1);
    }
    if (copy_) copy_->setX(at(info_->mapPosArr, 1, 0));
    if (second_) second_->setX(at(info_->mapPosArr1, 1, 0));
  } else if (curBarrier == 2) {
    if (main_) main_->setX(at(info_->mapPosArr, 2, 0));
    if (second_) {
      second_->setX(at(info_->mapPosArr1, 2, 0));
      second_->setVisible(true);
    }
  }
  setX(srcX);
  auto& juggler = platform::Juggler::main();
  // Two tweens must not drive x together. The replaced scroll's callfunc is dropped with it.
  if (tween_) juggler.remove(tween_.get());
  tween_ = std::make_shared<platform::Tween>(std::static_pointer_cast<platform::TweenTarget>(handle()), speed);
  tween_->animate("x", desX);
  // A raw pointer, since a shared one held in the tween's own callback would keep the tween alive
  // for good.
  platform::Tween* self = tween_.get();
  tween_->onComplete = [this, self, callfunc = std::move(callfunc)] {
    platform::Juggler::main().remove(self);
    if (callfunc) callfunc();
  };
  juggler.add(tween_);
}

// Texture names are bare picture numbers, the same for different map ids; one left behind would be
// picked up by the next map's load.
void SceneMap::clearSeleUserTexture() {
  if (!info_) return;
  for (const auto& name : {first(info_->fileNameArr), first(info_->fileNameArr1)})
    if (!name.empty()) Assets::removeTexture(name, true);
}

void SceneMap::dispose() {
  if (isDisposed()) return;
  if (loading_) loading_->cancel();
  loading_.reset();
  // Must precede info_->dispose(), which empties the name lists this reads.
  clearSeleUserTexture();
  info_->dispose();
  for (auto* picture : {&main_, &copy_, &second_})
    if (*picture) {
      removeChild(picture->get());
      (*picture)->dispose();
      picture->reset();
    }
  if (tween_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(tween_.get());
  tween_.reset();
  complete_ = nullptr;
  FixedSizeSprite::dispose();
}

}  // namespace game
