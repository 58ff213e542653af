/*
 * Shows a buff as two clips in a row on a figure, plus a change to the figure itself when it is a
 * card. play() starts the first clip, whose finished callback makes the second, whose finished
 * callback calls dispose(). A looping start clip gets no callback, so that buff lasts until
 * dispose() comes from outside. Clips can finish inside their own play() or dispose(), so the
 * methods hold local references and check their state again after such calls.
 */
#include "battle/effects/BuffSkillObject.h"

#include "battle/figures/IActiveObject.h"
#include "battle/play/PosHelpTools.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

namespace {

// "x|y" as a point; (0, 0) without two parts.
IntPoint pointOf(const CsvRow& row, const char* column) {
  TextList parts = csv::splitPipe(row.getString(column));
  if (parts.size() < 2) return {};
  return {csv::toInt32(csv::textToNumber(parts[0])), csv::toInt32(csv::textToNumber(parts[1]))};
}

}  // namespace

BuffSkillObject::BuffSkillObject(int32_t buffId, IActiveObject* src, std::optional<IntPoint> _p1,
                                 std::optional<IntPoint> _p2)
    : row_(SkillManager::getInstance().getBuffSkillInfoByBuffId(buffId)), src_(src), p1_(_p1), p2_(_p2) {
  platform::DisplayObject* obj = src_ ? src_->asDisplayObject() : nullptr;
  // Without a figure that is a display object nothing more is set up, and play() then does
  // nothing.
  if (!obj) {
    src_ = nullptr;
    return;
  }
  srcObj_ = obj->handle();
  isCard_ = dynamic_cast<IGoddessObject*>(src_) == nullptr;
  auto pos = PosHelpTools::transformPos(obj, obj).value_or(platform::Point{});
  centre_ = {pos.x + obj->width() / 2, pos.y + obj->height() / 2};
  if (row_) objEffect_ = row_->getString("Csv_ObjEffect");
}

BuffSkillObject::~BuffSkillObject() = default;

int32_t BuffSkillObject::getBuffId() const { return row_ ? row_->getInt32("Csv_BuffId") : -1; }

// src_ is a raw pointer, so the weak handle to the same figure's display object decides whether it
// may still be used.
IActiveObject* BuffSkillObject::figure() const { return src_ && !srcObj_.expired() ? src_ : nullptr; }

SkillItemEffectPtr BuffSkillObject::makeClip(const char* name, const char* offset, std::optional<IntPoint> given,
                                             const char* interval, const char* times) {
  // An offset of (0, 0) makes the clip take its own middle as pivot, so a value without two parts
  // centres it on the figure.
  const IntPoint off = given ? *given : pointOf(*row_, offset);
  auto clip = std::make_shared<SkillItemEffect>(static_cast<int32_t>(centre_.x), off.x, static_cast<int32_t>(centre_.y),
                                                off.y, 0, row_->getInt32(interval), row_->getString(name), true,
                                                row_->getInt32(times), "skill", true);
  clip->setContainer(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(srcObj_.lock()));
  return clip;
}

void BuffSkillObject::play() {
  IActiveObject* fig = figure();
  if (!fig || !row_ || startItem_) return;
  startItem_ = makeClip("Csv_MyEffect", "Csv_MyEffectOffset", p1_, "Csv_MyEffectInterval", "Csv_MyEffectTimes");
  if (!startItem_->isLooping()) {
    std::weak_ptr<BuffSkillObject> weak = weak_from_this();
    startItem_->setFinishedCallback([weak] {
      if (auto self = weak.lock()) self->startEndClip();
    });
  }
  auto start = startItem_;
  start->play();
  // The finished callbacks may have run inside play(), so the figure is looked up again before it
  // is changed.
  if (!isCard_ || !figure()) return;
  if (objEffect_.empty() || objEffect_ == "0") return;
  if (objEffect_ == SkillManager::BUFF_OBJ_FLASH) {
    fig->flashCard(true);
  } else if (objEffect_ == SkillManager::BUFF_OBJ_DISAPPEAR) {
    // The figure's picture goes with the figure.
    if (auto obj = srcObj_.lock()) obj->setVisible(false);
  } else {
    fig->shadeCard(objEffect_);
  }
}

void BuffSkillObject::startEndClip() {
  if (!figure() || endItem_) return;
  endItem_ =
      makeClip("Csv_MyEndEffect", "Csv_MyEndEffectOffset", p2_, "Csv_MyEndEffectInterval", "Csv_MyEndEffectTimes");
  auto end = endItem_;
  end->play();
  // Linked only once started: an end clip that ends at once leaves the figure effect until the buff goes.
  if (!end->isDisposed() && !end->isLooping()) {
    std::weak_ptr<BuffSkillObject> weak = weak_from_this();
    end->setFinishedCallback([weak] {
      if (auto self = weak.lock()) self->dispose();
    });
  }
}

void BuffSkillObject::dispose() {
  // The end clip's finished callback calls dispose() again, and this flag turns that nested call
  // away.
  if (disposing_) return;
  disposing_ = true;
  auto self = weak_from_this().lock();
  // A start clip cut short makes its end clip first, which goes at once.
  if (auto start = startItem_) start->dispose();
  if (auto end = endItem_) end->dispose();
  if (IActiveObject* fig = figure(); fig && isCard_) {
    if (row_) fig->normalCard();
    fig->flashCard(false);
    if (objEffect_ == SkillManager::BUFF_OBJ_DISAPPEAR) {
      if (auto obj = srcObj_.lock()) obj->setVisible(true);
    }
  }
  // From here on figure() gives null, so a later play() or startEndClip() does nothing.
  src_ = nullptr;
  srcObj_.reset();
  disposing_ = false;
}

}  // namespace game
