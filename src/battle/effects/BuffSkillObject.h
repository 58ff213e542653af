#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/effects/SkillItemEffect.h"
#include "battle/play/SkillManager.h"
#include "platform/render/Geom.h"
#include "tables/csv/CsvRow.h"

namespace platform {
class DisplayObject;
}

namespace game {

class IActiveObject;

// A buff shown on a figure: a start clip drawn inside the figure, then an end clip after which the effect is
// over (or the start clip looping until the buff is removed), and on a card figure a figure effect (flashing,
// the picture hidden, or a shade). Hold it by std::shared_ptr.
class BuffSkillObject : public IBuffEffect, public std::enable_shared_from_this<BuffSkillObject> {
 public:
  // p1 and p2 replace the pivot offsets of the start and end clips.
  BuffSkillObject(int32_t buffId, IActiveObject* src, std::optional<IntPoint> _p1 = std::nullopt,
                  std::optional<IntPoint> _p2 = std::nullopt);
  ~BuffSkillObject() override;
  BuffSkillObject(const BuffSkillObject&) = delete;
  BuffSkillObject& operator=(const BuffSkillObject&) = delete;

  // The row's buff id, -1 without a row.
  int32_t getBuffId() const override;
  void play() override;
  // Removes both clips and undoes the figure effect.
  void dispose() override;

  const SkillItemEffectPtr& startClip() const { return startItem_; }
  const SkillItemEffectPtr& endClip() const { return endItem_; }

 private:
  void startEndClip();
  // The figure while it still exists.
  IActiveObject* figure() const;
  SkillItemEffectPtr makeClip(const char* name, const char* offset, std::optional<IntPoint> given, const char* interval,
                              const char* times);

  CsvRowPtr row_;
  IActiveObject* src_ = nullptr;
  std::weak_ptr<platform::DisplayObject> srcObj_;
  bool isCard_ = false;
  platform::Point centre_;
  std::optional<IntPoint> p1_, p2_;
  std::string objEffect_;
  SkillItemEffectPtr startItem_;
  SkillItemEffectPtr endItem_;
  bool disposing_ = false;
};

}  // namespace game
