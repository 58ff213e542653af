#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/Geom.h"

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class IActiveObject;

// Short display effects of the battle (wave banners, pops, flights, pounds, shakes) and the message box's
// rising line. Effects draw on GameLayerMgr::skillEffectLayer (loot on accessGoodsLayer) and run on the main
// juggler. An effect whose objects are freed while it runs stops quietly: its completion is never called.
class AnimationUtils {
 public:
  AnimationUtils() = delete;

  using Callback = std::function<void()>;
  using DisplayObjectPtr = platform::DisplayObjectPtr;
  using ContainerPtr = std::shared_ptr<platform::DisplayObjectContainer>;
  // Figures of a formation by position.
  using FigureDict = std::map<int32_t, std::shared_ptr<IActiveObject>>;

  // Letter cascades.
  static constexpr int PianoType_YEnter = 0;  // fall in from above
  static constexpr int PianoType_YLeave = 1;  // fall out downwards
  static constexpr int PianoType_XEnter = 2;  // fly in from the right
  static constexpr int PianoType_XLeave = 3;  // fly out to the left
  // Directions of playScaleEffect.
  static constexpr int Scale_Dir_Out = 0;  // grow from nothing
  static constexpr int Scale_Dir_In = 1;   // shrink to nothing
  // Vertical start offset of a stack of HP numbers, by their count (1 to 6).
  static constexpr double WordEffectOffset[6] = {0, 0, 30, 30, 60, 90};

  struct SlidePoint {
    double x = 0;
    double y = 0;
    double alpha = 1;
  };

  // Wave banner with number n (1 to 3), then "GO", then callBack.
  static void playPVEBarrierWord(int n, Callback callBack);
  // Ready banner, then "GO", then callBack.
  static void playPVPBarrierWord(Callback callBack);
  static void playRoundEffect(int n, Callback callBack);
  static void playReadyEffect(Callback callBack);
  static void playGOEffect(Callback callBack);

  // Letters one after another from beginPos towards endPos (see the PianoType kinds); the container defaults
  // to the effect layer; only the first letter waits for delay.
  static void playPianoEffect(int type, const std::vector<DisplayObjectPtr>& arr, ContainerPtr container,
                              platform::Point beginPos, platform::Point endPos, Callback callBack, double delay,
                              double perTime);
  // Two halves meet inside container, which then shrinks into the screen centre and is taken off.
  static void playImpactEffect(const DisplayObjectPtr& leftObj, const DisplayObjectPtr& rightObj,
                               const ContainerPtr& container, Callback callBack, double moveTime, double shrinkTime);
  // Drops target from bigScale times its size onto its place.
  static void playStampEffect(const DisplayObjectPtr& target, double time = 0.08, Callback callBack = {},
                              double bigScale = 2);

  // The figures of positions beginPos..endPos land one after another, 100 ms apart. A null dictionary does
  // nothing; empty positions and cards without data are skipped at once.
  static void playPoundEffectEx(const FigureDict* dict, int32_t beginPos, int32_t endPos, Callback callBack);
  // The sheet of the pound's dust cloud.
  static constexpr const char* POUND_SHEET = "pound_effect.png";
  static void playPoundEffect(const DisplayObjectPtr& card, Callback next);

  // HP numbers popped over a figure, stacked 30 apart.
  static void playWordArrEffect(const std::vector<DisplayObjectPtr>& arr, const DisplayObjectPtr& source);
  static void playWordEffect(const DisplayObjectPtr& obj, const DisplayObjectPtr& source, double offsetX = 0,
                             double offsetY = 0, double scaleTime = 0.2, double riseTime = 1);
  // A skill's name picture (skill-text cache folder) grows over the figure, then drifts away.
  static void playSkillNameFlyEffect(const std::string& picName, const DisplayObjectPtr& source, double offsetX = 0,
                                     double offsetY = 0, double growTime = 1);
  // A card (dropType BattleSceneModel::Drop_Card) or item icon flies from a figure to its top-bar counter.
  static void playDropGoodEffect(int32_t dropType, int32_t id, const DisplayObjectPtr& from,
                                 const DisplayObjectPtr& to);

  static void playShakeEffect(const DisplayObjectPtr& obj, Callback callBack = {}, double xRange = 10,
                              double yRange = 10, double time = 0.4);
  // Through the points in turn on layer, segment k taking times[k - 1] / speed level; then taken off the layer.
  // The callback is never called.
  static void playSlideEffect(const DisplayObjectPtr& obj, const std::vector<SlidePoint>& points,
                              const std::vector<double>& times, const ContainerPtr& layer, Callback callBack = {});
  // A missing point is the screen centre.
  static void playScaleEffect(int dir, const DisplayObjectPtr& obj, double time, std::optional<platform::Point> from,
                              std::optional<platform::Point> to, Callback callBack, double delay = 0);
  // The message box's line: rises dis px over 2 s while fading in and out, then is taken off and handed back.
  static void playMiddleMessageEffect(const DisplayObjectPtr& target, platform::Point beginPos, double dis,
                                      std::function<void(const DisplayObjectPtr&)> callBack);

  // Forgets the cached banner letters, numbers and "GO" halves (and stops a banner still running).
  static void clearWordObjArr();
};

}  // namespace game
