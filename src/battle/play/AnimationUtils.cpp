#include "battle/play/AnimationUtils.h"

#include "platform/display/DisplayObjectContainer.h"

namespace game {

void AnimationUtils::playPVEBarrierWord(int, Callback) {}
void AnimationUtils::playPVPBarrierWord(Callback) {}
void AnimationUtils::playRoundEffect(int, Callback) {}
void AnimationUtils::playReadyEffect(Callback) {}
void AnimationUtils::playGOEffect(Callback) {}
void AnimationUtils::playPianoEffect(int, const std::vector<DisplayObjectPtr>&, ContainerPtr, platform::Point,
                                     platform::Point, Callback, double, double) {}
void AnimationUtils::playImpactEffect(const DisplayObjectPtr&, const DisplayObjectPtr&, const ContainerPtr&, Callback,
                                      double, double) {}
void AnimationUtils::playStampEffect(const DisplayObjectPtr&, double, Callback, double) {}
void AnimationUtils::playPoundEffectEx(const FigureDict*, int32_t, int32_t, Callback) {}
void AnimationUtils::playPoundEffect(const DisplayObjectPtr&, Callback) {}
void AnimationUtils::playWordArrEffect(const std::vector<DisplayObjectPtr>&, const DisplayObjectPtr&) {}
void AnimationUtils::playWordEffect(const DisplayObjectPtr&, const DisplayObjectPtr&, double, double, double, double) {}
void AnimationUtils::playSkillNameFlyEffect(const std::string&, const DisplayObjectPtr&, double, double, double) {}
void AnimationUtils::playDropGoodEffect(int32_t, int32_t, const DisplayObjectPtr&, const DisplayObjectPtr&) {}
void AnimationUtils::playShakeEffect(const DisplayObjectPtr&, Callback, double, double, double) {}
void AnimationUtils::playSlideEffect(const DisplayObjectPtr&, const std::vector<SlidePoint>&,
                                     const std::vector<double>&, const ContainerPtr&, Callback) {}
void AnimationUtils::playScaleEffect(int, const DisplayObjectPtr&, double, std::optional<platform::Point>,
                                     std::optional<platform::Point>, Callback, double) {}
void AnimationUtils::playMiddleMessageEffect(const DisplayObjectPtr&, platform::Point, double,
                                             std::function<void(const DisplayObjectPtr&)>) {}
void AnimationUtils::clearWordObjArr() {}

}  // namespace game
