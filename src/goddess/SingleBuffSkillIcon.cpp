/*
 * Draws one halo slot and lets the player exchange the contents of two slots by dragging. A touch
 * starts a drag that carries a reference to the source slot and a lookalike image; the slot it is
 * dropped on reads both contents and writes them back crosswise through "showBuff". The buff id
 * and text form the slot's state, and the id must be set before the text because it decides the
 * colour.
 */
#include "goddess/SingleBuffSkillIcon.h"

#include "platform/controls/DragDropManager.h"
#include "platform/display/TouchEvent.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::DragDropEvent;
using platform::DragDropManager;

namespace {
// The source slot of a halo drag.
struct HaloDrag {
  // Weak, so a drag does not keep its slot alive; if the slot is gone by the drop, the drop does
  // nothing.
  std::weak_ptr<SingleBuffSkillIcon> source;
};
}  // namespace

SingleBuffSkillIcon::SingleBuffSkillIcon(bool canDrag) : canDrag_(canDrag) {
  di_ = ComponentsFactory::skinImage("titleBox");
  if (di_->texture()) di_->readjustSize();
  addChild(di_);
  halo_ = std::make_shared<platform::Image>();
  addChild(halo_);
  setHaloState(2);
  label_ = std::make_shared<MyLabel>("", SIZE, 0xFFFFFF, "center", TEXT_H, 15, false, "middle");
  label_->setWordWrap(true);
  label_->Glow();
  addChild(label_);
  // Listeners are added only for a draggable slot, so the images made for a drag do not react
  // themselves.
  if (canDrag_) addEvent();
}

SingleBuffSkillIcon::~SingleBuffSkillIcon() = default;

const char* SingleBuffSkillIcon::colourOf(int32_t id) {
  // Ids between the ranges, such as 40010, 40012 to 40020 and 40030, fall through to the last
  // colour, as does 0.
  if (id >= 40001 && id <= 40006) return "#7AEE8A";
  if ((id >= 40007 && id <= 40009) || id == 40011) return "#E94FCD";
  if (id >= 40021 && id <= 40024) return "#FF0000";
  if ((id >= 40025 && id <= 40029) || id == 40031) return "#ECA014";
  return "#EEFF66";
}

void SingleBuffSkillIcon::setShowDi(bool on) {
  if (di_) di_->setVisible(on);
}

void SingleBuffSkillIcon::setGridPlay(bool play, const std::string& text) {
  // The text is stored even when it is not shown, and "onTouch" refuses a drag only when this
  // stored text is empty.
  text_ = text;
  if (!label_) return;
  label_->setHtmltext(play ? "<font color='" + std::string(colourOf(buffId_)) + "'>" + text + "</font>" : "");
}

void SingleBuffSkillIcon::setHaloState(int32_t state) {
  haloState_ = state;
  if (!halo_) return;
  if (state == 2) {
    halo_->setTexture(Assets::getTexture("buffIcon2"));
    if (halo_->texture()) halo_->readjustSize();
  } else {
    halo_->setTexture(nullptr);
    halo_->setWidth(1);
    halo_->setHeight(1);
  }
}

void SingleBuffSkillIcon::showBuff(int32_t id, const std::string& text) {
  // The id is stored first since "setGridPlay" takes the colour from it. An id of 0 also empties
  // the text, which makes the slot undraggable.
  buffId_ = id;
  const bool on = id > 0;
  setHaloState(on ? 2 : 1);
  setGridPlay(on, on ? text : "");
}

void SingleBuffSkillIcon::addEvent() {
  // The constructor's flag is final here: "set_canDrag" cannot add listeners to a slot built
  // without dragging.
  if (!canDrag_ || listening_) return;
  listening_ = true;
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &SingleBuffSkillIcon::onTouch));
  addEventListener(DragDropEvent::DRAG_ENTER, platform::Listener::bind(this, &SingleBuffSkillIcon::onDragEnter));
  addEventListener(DragDropEvent::DRAG_DROP, platform::Listener::bind(this, &SingleBuffSkillIcon::onDragDrop));
}

void SingleBuffSkillIcon::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &SingleBuffSkillIcon::onTouch));
  removeEventListener(DragDropEvent::DRAG_ENTER, platform::Listener::bind(this, &SingleBuffSkillIcon::onDragEnter));
  removeEventListener(DragDropEvent::DRAG_DROP, platform::Listener::bind(this, &SingleBuffSkillIcon::onDragDrop));
}

void SingleBuffSkillIcon::onTouch(platform::Event& e) {
  // Switching dragging off stops only drags that start here; the slot still accepts drops.
  if (text_.empty() || !dragOn_) return;
  auto& te = static_cast<platform::TouchEvent&>(e);
  const auto* began = te.getTouch(this, platform::TouchPhase::Began);
  if (!began || DragDropManager::getInstance().isDragging()) return;
  const auto grip = began->getLocation(this);
  platform::DragData data;
  // The call to shared_from_this requires that the slot is owned by a shared_ptr.
  data.setDataForFormat(DRAG_FORMAT, HaloDrag{std::static_pointer_cast<SingleBuffSkillIcon>(shared_from_this())});
  auto image = std::make_shared<SingleBuffSkillIcon>(false);
  image->setShowDi(false);
  image->setBuffId(buffId_);
  image->setHaloState(2);
  image->setGridPlay(true, text_);
  dragImages_.push_back(image);
  // The negative grip keeps the touched point under the finger: a touch at (20, 30) shifts the
  // image by (-20, -30).
  DragDropManager::getInstance().startDrag(shared_from_this(), *began, std::move(data), image, -grip.x, -grip.y);
}

void SingleBuffSkillIcon::onDragEnter(platform::Event& e) {
  auto& d = static_cast<DragDropEvent&>(e);
  // Drags of other formats are not accepted.
  if (d.dragData().hasDataForFormat(DRAG_FORMAT)) DragDropManager::getInstance().acceptDrag(this);
}

void SingleBuffSkillIcon::onDragDrop(platform::Event& e) {
  auto& d = static_cast<DragDropEvent&>(e);
  const auto* drag = d.dragData().getAs<HaloDrag>(DRAG_FORMAT);
  if (!drag) return;
  auto source = drag->source.lock();
  if (!source || source.get() == this) return;
  // Both contents are copied first because the first "showBuff" overwrites this slot. Dropping
  // 40003 on an empty slot moves it: the source receives id 0 and becomes empty. The slots'
  // indexes do not move.
  const int32_t myId = buffId_, theirId = source->buffId_;
  const std::string myText = text_, theirText = source->text_;
  showBuff(theirId, theirText);
  source->showBuff(myId, myText);
}

void SingleBuffSkillIcon::dispose() {
  if (isDisposed()) return;
  removeEvent();
  // Drag images are not children of this slot, so they are taken down here one by one.
  for (auto& img : dragImages_) {
    img->removeFromParent();
    img->dispose();
  }
  dragImages_.clear();
  platform::Sprite::dispose();
}

}  // namespace game
