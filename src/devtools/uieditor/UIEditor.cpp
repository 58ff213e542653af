/*
 * Rebuilds a display tree so that each chosen object sits in a PackerCon, and later puts the
 * objects back. setRootWnd undoes the old tree, then walks the new one, numbering wrappers parent
 * before child; unwrapAll relies on that order. Touches and keys both move wrappers and report
 * through the panel, and without a panel they do nothing.
 */
#include "devtools/uieditor/UIEditor.h"

#include "devtools/DevFields.h"
#include "devtools/uieditor/PackerCon.h"
#include "devtools/uieditor/UIEditorPanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Singleton.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "shell/startup/StageManager.h"

namespace game {

namespace {

// The nearest wrapper around an object (itself included).
PackerCon* wrapperAround(platform::DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* w = dynamic_cast<PackerCon*>(o)) return w;
  return nullptr;
}

}  // namespace

UIEditor& UIEditor::getInstance() { return platform::Singleton<UIEditor>::getInstance(); }

UIEditor::UIEditor() {
  // The stage is kept only weakly, so the destructor can remove the listener if the stage still
  // exists and skip it otherwise.
  if (auto stage = StageManager::gpuStage) {
    stage->addEventListener(platform::KeyboardEvent::KEY_DOWN, platform::Listener::bind(this, &UIEditor::onKeyDown));
    stage_ = stage;
  }
}

UIEditor::~UIEditor() {
  if (auto stage = stage_.lock())
    stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, platform::Listener::bind(this, &UIEditor::onKeyDown));
}

void UIEditor::setEditorPanel(std::shared_ptr<UIEditorPanel> panel) { panel_ = std::move(panel); }

std::shared_ptr<PackerCon> UIEditor::wrapper(int32_t id) const {
  auto it = wrappers_.find(id);
  return it == wrappers_.end() ? nullptr : it->second;
}

void UIEditor::setRootWnd(const std::shared_ptr<platform::DisplayObjectContainer>& root) {
  if (!root) return;
  // The old wrappers must go before numbering restarts at 0, or new ids would collide with those
  // still in the map.
  unwrapAll();
  root_ = root;
  nextId_ = 0;
  visit(root, 0);
}

void UIEditor::visit(const platform::DisplayObjectPtr& object, int32_t depth) {
  const bool isRoot = object.get() == root_.lock().get();
  // The root itself is never wrapped; it keeps its place under its own parent.
  if (!isRoot && object->parent()) {
    auto* control = dynamic_cast<platform::Control*>(object.get());
    if (control) {
      // Every control below the root stops taking touches, but only lists, buttons and text inputs
      // get a wrapper. Other controls are just walked through to their children.
      control->setTouchable(false);
      if (dynamic_cast<platform::List*>(control) || dynamic_cast<platform::Button*>(control) ||
          dynamic_cast<platform::TextInput*>(control))
        wrap(object, depth);
    } else {
      wrap(object, depth);
    }
  }
  auto* container = object->asContainer();
  // A button is handled as one piece, so its inner parts get no wrappers.
  if (!container || dynamic_cast<platform::Button*>(object.get())) return;
  const auto children = container->children();  // wrapping replaces entries as it goes
  // Depth counts the nesting of the objects and not of the wrappers: the root is 0, its children
  // 1, their children 2.
  for (const auto& child : children) visit(child, depth + 1);
}

void UIEditor::wrap(const platform::DisplayObjectPtr& object, int32_t depth) {
  auto* parent = object->parent();
  // The index is read before the removal so that the wrapper takes the same place in the drawing
  // order.
  const int index = parent->getChildIndex(object.get());
  auto w = std::make_shared<PackerCon>();
  w->layer = depth;
  w->target = object;
  w->setPosition(object->x(), object->y());
  parent->removeChild(object.get());
  parent->addChildAt(w, index);
  // The wrapper now carries the position, so the object moves to its origin and nothing shifts on
  // screen.
  object->setPosition(0, 0);
  w->addChildAt(object, 0);
  // The id label is added here, above the object, and needs the layer set earlier. If the root
  // holds A with a child B, and then C, the ids are A 0, B 1 and C 2.
  w->setId(nextId_++);
  w->initOriginData();
  w->addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &UIEditor::onTouch));
  wrappers_[w->wndId] = w;
}

void UIEditor::unwrapAll() {
  // Inner wrappers first: they stand inside the objects of the outer ones.
  for (auto it = wrappers_.rbegin(); it != wrappers_.rend(); ++it) {
    auto& w = it->second;
    w->removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &UIEditor::onTouch));
    auto object = w->target;
    // An object that has since been moved to another parent is left where it is.
    if (object && object->parent() == w.get()) {
      w->removeChild(object.get());
      // The object takes the wrapper's present position, so a drag or nudge survives the
      // unwrapping. It goes in at the wrapper's index, and removing the wrapper then leaves it in
      // that same place.
      object->setPosition(w->x(), w->y());
      if (auto* parent = w->parent()) parent->addChildAt(object, parent->getChildIndex(w.get()));
    }
    w->removeFromParent();
    w->dispose();
  }
  wrappers_.clear();
  dragging_ = false;
}

void UIEditor::onTouch(platform::Event& e) {
  if (!panel_) return;
  auto& te = static_cast<platform::TouchEvent&>(e);
  auto* self = dynamic_cast<PackerCon*>(e.currentTarget());
  auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
  // Only the wrapper nearest to the touched object acts on it; the outer ones hear it bubble by.
  if (!self || wrapperAround(target) != self) return;
  const platform::Touch* t = te.getTouch(self);
  if (!t) return;
  if (t->phase == platform::TouchPhase::Began) {
    dragging_ = true;
    last_ = {t->globalX, t->globalY};
  } else if (t->phase == platform::TouchPhase::Ended) {
    dragging_ = false;
  } else if (t->phase == platform::TouchPhase::Moved && dragging_) {
    PackerCon* moved = self;
    // A forced id redirects the drag to that wrapper, whichever one is touched. If no wrapper has
    // the id, nothing moves.
    const std::string forced = panel_->getForceId();
    if (!forced.empty()) {
      auto f = wrapper(DevFields::toInt(forced));
      moved = f.get();
    }
    const platform::Point now{t->globalX, t->globalY};
    if (moved) {
      moved->setPosition(moved->x() + now.x - last_.x, moved->y() + now.y - last_.y);
      panel_->setInfo(*moved);
    }
    // The last point advances even when nothing moved, so a wrapper found later in the drag does
    // not jump by the whole distance.
    last_ = now;
  }
}

void UIEditor::onKeyDown(platform::Event& e) {
  auto& ke = static_cast<platform::KeyboardEvent&>(e);
  onKey(ke.keyCode(), ke.shiftKey());
}

void UIEditor::onKey(uint32_t keyCode, bool shift) {
  if (!panel_) return;
  // The current id is 0 until the panel is given a wrapper, so the keys first act on wrapper 0.
  auto w = wrapper(panel_->curId);
  if (!w) return;
  const double step = panel_->getAddSize();
  switch (keyCode) {
    case platform::Keyboard::UP:
      shift ? w->setHeight(w->height() - step) : w->setY(w->y() - step);
      break;
    case platform::Keyboard::DOWN:
      shift ? w->setHeight(w->height() + step) : w->setY(w->y() + step);
      break;
    case platform::Keyboard::RIGHT:
      shift ? w->setWidth(w->width() + step) : w->setX(w->x() + step);
      break;
    case platform::Keyboard::LEFT:
      shift ? w->setWidth(w->width() - step) : w->setX(w->x() - step);
      break;
    case KEY_A:
      if (shift) w->resetOriginData();
      break;
    default:
      break;
  }
  // Keys without a case also arrive here and refresh the info line and the clipboard.
  panel_->setInfo(*w);
}

}  // namespace game
