#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "tables/csv/CsvRow.h"
#include "tables/csv/CsvValue.h"

namespace game {

class IActiveObject;

// A skill effect of one kind (projectile, chain, cross, continuity, ordinate) as the manager drives it.
// The effect runs the caster-stage callback when its caster stage ends or is skipped, the struck callback
// once when its struck stage begins (also without a struck clip) and the finished callback (given to the
// factory) only when it is disposed with callbacks on. Its dispose must call
// SkillManager::getInstance().popSkillCache(this) and be safe to call twice.
class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;
  virtual void setNeedFlipEffect(bool flip) = 0;
  virtual void setStructCallback(std::function<void()> callback) = 0;
  virtual void setMyEffectCallback(std::function<void()> callback) = 0;
  // The centre figure of the cross kind; the others ignore it.
  virtual void setCenterDes(IActiveObject*) {}
  virtual void play() = 0;
  virtual void setNeedCallback(bool on) = 0;
  virtual void dispose() = 0;
};

// A looping buff effect on one figure. getBuffId is the buff-skill row's buff id, -1 without a row.
class IBuffEffect {
 public:
  virtual ~IBuffEffect() = default;
  virtual void play() = 0;
  virtual int32_t getBuffId() const = 0;
  virtual void dispose() = 0;
};

// The buff effect used until a buff-effect factory is set: it shows nothing and remembers what was asked.
class RecordedBuffEffect : public IBuffEffect {
 public:
  RecordedBuffEffect(int32_t buffId, int32_t rowBuffId, IActiveObject* figure)
      : asked(buffId), src(figure), id_(rowBuffId) {}
  void play() override { ++plays; }
  int32_t getBuffId() const override { return id_; }
  void dispose() override { disposed = true; }

  int32_t asked;
  IActiveObject* src;
  int plays = 0;
  bool disposed = false;

 private:
  int32_t id_;
};

// Skill and buff effects of a fight, and the skill and buff-skill lookups every screen uses.
//
// Effect kinds plug in through two factories (set once by the wiring of the effect kinds):
// - setSkillFactory(f): f(magicType, args) makes the effect of a skill row's Csv_MagicType, or null for a type it
//   does not play. Without a factory, or when it gives null, the step takes the no-kind path: the caster-stage
//   callback, the struck callback, then at once the finished callback.
// - setBuffFactory(f): f(buffId, figure, p1, p2) makes the buff effect; without one a RecordedBuffEffect is made.
// - setClipCacheClear(f): f empties the effect kinds' cache of loaded clips at the end of removeAllEffect.
// playSkill keeps the effect in the running list until its dispose pops it.
class SkillManager : public platform::EventDispatcher {
 public:
  static constexpr const char* SKILL_TYPE_DEFAULT = "";
  static constexpr const char* SKILL_TYPE_FIRE = "skill_type_fire";
  static constexpr const char* SKILL_TYPE_CHAIN = "skill_type_chain";
  static constexpr const char* SKILL_TYPE_CROSS = "skill_type_cross";
  static constexpr const char* SKILL_TYPE_CONTINUITY = "skill_type_continuity";
  static constexpr const char* SKILL_TYPE_ORDINATE = "skill_type_ordinate";
  static constexpr const char* SKILL_TYPE_BUFF = "skill_type_buff";

  static constexpr const char* BUFF_OBJ_BLUE = "obj_blue";
  static constexpr const char* BUFF_OBJ_GOLD = "obj_gold";
  static constexpr const char* BUFF_OBJ_KELLY = "obj_kelly";
  static constexpr const char* BUFF_OBJ_RED = "obj_red";
  static constexpr const char* BUFF_OBJ_FLASH = "obj_flash";
  static constexpr const char* BUFF_OBJ_DISAPPEAR = "obj_disappear";

  struct SkillArgs {
    int32_t skillId = 0;
    IActiveObject* src = nullptr;
    std::vector<IActiveObject*> targets;
    std::function<void()> callback;  // finished
    bool isLeft = true;              // the projectile kind's caster-on-left flag
  };
  using SkillFactory = std::function<std::shared_ptr<ISkillEffect>(const std::string& magicType, SkillArgs args)>;
  using BuffFactory = std::function<std::shared_ptr<IBuffEffect>(
      int32_t buffId, IActiveObject* src, std::optional<IntPoint> p1, std::optional<IntPoint> p2)>;

  static SkillManager& getInstance();

  void setSkillFactory(SkillFactory factory) { skillFactory_ = std::move(factory); }
  void setBuffFactory(BuffFactory factory) { buffFactory_ = std::move(factory); }
  void setClipCacheClear(std::function<void()> clear) { clearClips_ = std::move(clear); }

  // --- lookups (in skill-test mode the test tool's rows) ---------------------------------------------------
  CsvRowPtr getSkillInfoById(int32_t id) const;
  std::string getSkillNameById(int32_t id) const;
  CsvRowPtr getBuffSkillInfoByBuffId(int32_t buffId) const;
  CsvRowPtr getBuffSkillInfoBySkillId(int32_t id) const;
  int32_t getBuffInfoIdBySkillId(int32_t skillId) const;

  // --- skill effects ----------------------------------------------------------------------------------------
  void playSkill(int32_t skillId, IActiveObject* src, std::vector<IActiveObject*> desArray = {},
                 std::function<void()> callback = {}, std::function<void()> structCallback = {},
                 std::function<void()> myEffectCallback = {}, IActiveObject* centerDes = nullptr, bool needFlip = false,
                 bool isLef = true);
  const std::vector<std::shared_ptr<ISkillEffect>>& skillCache();
  void pushSkillCache(std::shared_ptr<ISkillEffect> effect);
  void popSkillCache(const ISkillEffect* effect);
  // Stops every running effect, the last started first, running their finished callbacks only when asked.
  void clearSkillCache(bool callback = true);
  // clearSkillCache, then empties the skill-effect layer.
  void removeAllEffect(bool isCallback = true);

  // --- buff effects: one per position and buff id ------------------------------------------------------------
  void addBuff(int32_t buffId, IActiveObject* src, int32_t pos, std::optional<IntPoint> p1 = std::nullopt,
               std::optional<IntPoint> p2 = std::nullopt);
  void removeBuff(int32_t buffId, int32_t pos);
  void removeCardBuff(int32_t pos);
  void removeAllBuff();
  // The buff effects at a position, in start order (empty when none).
  std::vector<std::shared_ptr<IBuffEffect>> buffEffects(int32_t pos) const;

 private:
  std::optional<std::vector<std::shared_ptr<ISkillEffect>>> skillCache_;
  std::map<int32_t, std::vector<std::shared_ptr<IBuffEffect>>> buffs_;
  SkillFactory skillFactory_;
  BuffFactory buffFactory_;
  std::function<void()> clearClips_;
};

}  // namespace game
