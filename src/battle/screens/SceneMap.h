#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/screens/IResourMan.h"
#include "battle/screens/SceneMapInfo.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class Image;
class Tween;
}  // namespace platform

namespace game {

class ResAssetManager;

// The background of a battle screen: loads its main and second picture one after the other, scrolls left into
// the second and third waves, and releases both textures when it goes. A picture that is missing or does not
// load leaves its place empty; the map completes all the same, so the fight plays on a plain background.
class SceneMap : public FixedSizeSprite, public IResourMan {
 public:
  explicit SceneMap(std::shared_ptr<SceneMapInfo> info);
  ~SceneMap() override;

  // Runs when both pictures are in; set after they are in, it runs at once.
  void setIsComplete(std::function<void()> fn);
  bool loaded() const { return loaded_; }
  // The scroll into wave curBarrier (1 or 2): x from srcX to desX over speed seconds, then callfunc.
  void move(int32_t srcX, int32_t desX, double speed, int32_t curBarrier, std::function<void()> callfunc = {});
  void clearSeleUserTexture() override;
  void dispose() override;

  const std::shared_ptr<SceneMapInfo>& info() const { return info_; }
  const std::shared_ptr<platform::Image>& mainPicture() const { return main_; }
  const std::shared_ptr<platform::Image>& mainCopy() const { return copy_; }
  const std::shared_ptr<platform::Image>& secondPicture() const { return second_; }

 private:
  void load(const std::string& path, const std::string& name, std::function<void()> then);
  void onMainLoaded();
  void onSecondLoaded();

  std::shared_ptr<SceneMapInfo> info_;
  std::shared_ptr<platform::Image> main_, copy_, second_;
  std::shared_ptr<platform::Tween> tween_;
  std::function<void()> complete_;
  bool loaded_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The picture on its way; cancelled with the map.
  std::shared_ptr<ResAssetManager> loading_;
};

}  // namespace game
