/*
 * Holds one display object inside a sprite that listens for layer changes from its construction
 * until dispose or the destructor. The visible id follows the layer number, while the bounds come
 * from the held object alone.
 */
#include "devtools/uieditor/PackerCon.h"

#include "devtools/uieditor/UIEditor.h"
#include "platform/core/Singleton.h"
#include "shell/events/GameDispatcher.h"

namespace game {

PackerCon::PackerCon() {
  GameDispatcher::getInstance().addEventListener(UIEditor::UIEditor_LayerChange,
                                                 platform::Listener::bind(this, &PackerCon::onLayerChange));
  listening_ = true;
}

PackerCon::~PackerCon() {
  // At shutdown the dispatcher may already be gone, and asking for it would create it anew.
  if (listening_ && platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(UIEditor::UIEditor_LayerChange,
                                                      platform::Listener::bind(this, &PackerCon::onLayerChange));
}

void PackerCon::setId(int32_t id) {
  wndId = id;
  if (!label_) {
    label_ = std::make_shared<MyLabel>("", 80, 0xFF3030, "left", 36, 30, true);
    addChild(label_);
  }
  label_->setText(std::to_string(id));
  // Layer 1 is also what the panel's layer field starts with. The layer must be set before this
  // call, or the label's first visibility is wrong.
  label_->setVisible(layer == 1);
}

void PackerCon::initOriginData() {
  ox_ = x();
  oy_ = y();
}

void PackerCon::resetOriginData() { setPosition(ox_, oy_); }

void PackerCon::onLayerChange(platform::Event& e) {
  const auto* depth = e.dataAs<int32_t>();
  // An event without an int32_t payload hides the label.
  if (label_) label_->setVisible(depth && *depth == layer);
}

platform::Rectangle PackerCon::boundsIn(const platform::Matrix& toSpace) const {
  // The held object's own transformation is applied first, then the caller's, so its position and
  // scale inside the wrapper count.
  if (target && target->parent() == this) return target->boundsIn(target->transformationMatrix().then(toSpace));
  return platform::Sprite::boundsIn(toSpace);
}

void PackerCon::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    GameDispatcher::getInstance().removeEventListener(UIEditor::UIEditor_LayerChange,
                                                      platform::Listener::bind(this, &PackerCon::onLayerChange));
    listening_ = false;
  }
  // The held object is the screen's, not ours: it leaves before the wrapper goes.
  if (target && target->parent() == this) removeChild(target.get());
  target.reset();
  platform::Sprite::dispose();
}

}  // namespace game
