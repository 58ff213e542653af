#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace game {

// A sprite-sheet animation loaded from "textures/animation/" the first time it plays and unloaded when the last
// effect of that sheet is disposed. One pass by default; setLoopTimes(0) makes it endless.
//   auto fx = std::make_shared<EffectObject>("reward.RewardBoxSelectMC.png");
//   fx->_completeCallback = [fx] { fx->removeFromParent(); };
//   fx->play();
class EffectObject : public FixedSizeSprite {
 public:
  static constexpr const char* PATH = "textures/animation/";

  explicit EffectObject(const std::string& atlasName, std::optional<std::string> subTexturePrefix = std::nullopt);
  ~EffectObject() override;

  void play();
  void stop();
  void reset();
  void loadMC(std::function<void()> callback);
  void setFps(double fps) { _fps = fps; }
  void fps(double fps);
  // Blank frames after the clip's frames: a pause between passes.
  void interval(int frames);
  void isrefresh(bool on) { _isrefresh = on; }
  void setEffectScale(double scale);
  void setLoopTimes(int n);

  std::function<void()> _completeCallback;

  const std::string& atlasName() const { return _trimatlasName; }
  const std::string& xmlName() const { return _xmlName; }
  bool isLoaded() const { return _isLoaded; }
  bool isPlaying() const;
  const platform::MovieClipPtr& clip() const { return _mc; }
  // Live effects of one sheet.
  static int usersOf(const std::string& atlasName);

  void dispose() override;

 private:
  void load(std::function<void()> then);
  bool sheetHeld() const;
  static void sheetLoaded(const std::string& sheet);
  void onLoaded();
  void buildAndStart();
  void onClipComplete(platform::Event&);
  void syncBlankFrames();

  std::string _atlasName;
  std::string _trimatlasName;
  std::string _xmlName;
  std::optional<std::string> _subTexturePrefix;
  double _fps = 12;
  int _loopTimes = 1;
  bool _isLoop = false;
  int _interval = 0;
  double _scaleMCX = 1, _scaleMCY = 1;
  bool _isrefresh = false;
  bool _isLoaded = false;
  bool _loading = false;
  bool _wantPlay = false;
  bool _disposed = false;
  platform::MovieClipPtr _mc;
  int _blankFrames = 0;
  platform::TexturePtr _blank;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

using EffectObjectPtr = std::shared_ptr<EffectObject>;

}  // namespace game
