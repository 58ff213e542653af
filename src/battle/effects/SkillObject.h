#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/effects/SkillEffectList.h"
#include "battle/effects/SkillItemEffect.h"
#include "battle/play/SkillManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/Geom.h"
#include "tables/csv/CsvRow.h"

namespace platform {
class Event;
}

namespace game {

class IActiveObject;

// One skill of a battle action shown from its caster to its targets in stages of effect clips on the skill-effect
// layer, telling three moments at most once each: the caster clip is over, the targets are struck, the effect
// has ended. The five kinds differ in the stages after the caster's. Hold it by std::shared_ptr.
class SkillObject : public ISkillEffect, public std::enable_shared_from_this<SkillObject> {
 public:
  SkillObject(int32_t skillId, IActiveObject* src, std::vector<IActiveObject*> desArray = {},
              std::function<void()> callback = {});
  ~SkillObject() override;
  SkillObject(const SkillObject&) = delete;
  SkillObject& operator=(const SkillObject&) = delete;

  void setCenterDes(IActiveObject* figure) override;
  void setNeedFlipEffect(bool flip) override { needFlipEffect_ = flip; }
  void setNeedCallback(bool on) override { needCallback_ = on; }
  void setStructCallback(std::function<void()> f) override { structCallback_ = std::move(f); }
  void setMyEffectCallback(std::function<void()> f) override { myEffectCallback_ = std::move(f); }
  void play() override;
  void dispose() override;

  static bool isEffectNull(const std::string& name) { return name.empty() || name == "0" || name == "skip"; }

  // What the kinds' stages and the tests read.
  struct Target {
    platform::Point centre;
    double dis = 0, angle = 0;            // from the caster centre
    double chainDis = 0, chainAngle = 0;  // from the previous point of the chain
  };
  const std::vector<Target>& targets() const { return targets_; }
  const platform::Point& srcCenter() const { return srcCenter_; }
  bool isDisposed() const { return disposed_; }
  // The travel stage's length: Csv_MiddleEffectTime over the speed factor cut to its whole part.
  double middleTime() const;

 protected:
  // The stage after the caster clip (the caster-clip callback runs at its start).
  virtual void nextStage() = 0;
  // Mirrors the caster clip when the effect is mirrored.
  virtual bool flipsMyEffect() const { return false; }
  // The per-frame check of a timed stage.
  virtual void frameCallback() {}
  // The targets are struck; by default the projectile's course: earlier clips go, the callback, then one
  // struck clip per target.
  virtual void structEffectRun();
  // The first struck clip to end ends the effect.
  virtual void structCompleteCallback();
  // Whether the effect has what its course needs (targets; a centre for the formation-centre kind).
  virtual bool hasCourse() const { return !targets_.empty(); }

  void myEffectRun();
  void disposeMyEffect();
  void disposeMiddleEffect();
  void disposeStruckEffect();
  void disposeRangeEffect();
  void runStructCallback();
  void runMyEffectCallback();
  // The start of a middle stage: the caster clip's callback runs and the earlier clips go. False when that
  // ended the effect, or when there is no middle clip and the effect went straight to its struck stage.
  bool enterMiddleStage();
  void startFrameCheck();
  void stopFrameCheck();

  // What a clip's end starts.
  enum class Then { Nothing, NextStage, Struck, StruckComplete };
  // A clip on the skill-effect layer at a point (the caller plays it); its end, or its failure to load, starts
  // `then` while the effect runs.
  SkillItemEffectPtr makeClip(const std::string& name, platform::Point at, IntPoint offsets, int32_t delay,
                              int32_t passes, bool flip, Then then);
  // The struck stage of every kind but the hopping and formation-centre ones: the earlier clips go, the struck
  // callback runs, then one struck clip per target centre (or the end without a struck clip).
  void struckStage(bool flip, bool soundPerClip);
  // The struck clips, one per target centre, with Csv_StruckSound as each is made when asked. A clip that ends
  // at once ends the effect only at endIfPending(), so that the struck callback still comes first.
  void makeStruckClips(bool flip, bool soundPerClip);
  void endIfPending();
  // Csv_StruckSound once per target centre, 80 ms apart.
  void playStruckSounds();
  static void playSound(const std::string& name);
  std::string text(const char* column) const;
  int32_t number(const char* column) const;
  IntPoint offsets(const char* column) const;
  int64_t now() const;

  int32_t skillId_;
  CsvRowPtr row_;
  std::string myEffect_, middleEffect_, struckEffect_;
  IActiveObject* src_ = nullptr;
  int32_t srcPos_ = -1;
  bool srcIsCard_ = false;
  platform::Point srcCenter_;
  std::optional<platform::Point> centerPoint_;
  std::vector<Target> targets_;

  SkillItemEffectPtr myEffectItem_;
  std::vector<SkillItemEffectPtr> middleItems_;
  std::vector<SkillEffectListPtr> middleLists_;
  std::vector<SkillItemEffectPtr> struckItems_;
  SkillItemEffectPtr rangeItem_;

  int64_t startTime_ = 0;
  bool needFlipEffect_ = false;
  bool needCallback_ = true;
  bool disposed_ = false;

 private:
  void onMyEffectEnd();
  void onClipEnd(Then then);
  void onStageFrame(platform::Event& e);
  std::optional<platform::Point> centreOf(IActiveObject* figure) const;

  std::function<void()> callback_;
  std::function<void()> structCallback_;
  std::function<void()> myEffectCallback_;
  bool listening_ = false;
  bool inStruck_ = false;    // struck clips are being made
  bool endPending_ = false;  // one of them ended at once
};

}  // namespace game
