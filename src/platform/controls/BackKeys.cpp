/*
 * Decides what the back key does. Closers registered with add() form a stack, and the newest one
 * is run and removed by a press. With no closers left, the press goes to the topmost reachable
 * button registered through answerWith(). The key listener sits on the current stage and is
 * checked again at each registration, so it moves along when the stage changes.
 */
#include "platform/controls/BackKeys.h"

#include <algorithm>

#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

namespace platform {

BackKeys& BackKeys::instance() { return Singleton<BackKeys>::getInstance(); }

BackKeys::~BackKeys() {
  if (auto stage = stage_.lock())
    stage->removeEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &BackKeys::onKey));
}

void BackKeys::listen() {
  DisplayRuntime* rt = DisplayRuntime::current();
  std::shared_ptr<Stage> stage = rt ? rt->stage() : nullptr;
  // Returning for the same stage keeps repeated registrations from adding the listener again.
  if (!stage || stage == stage_.lock()) return;
  if (auto old = stage_.lock())
    old->removeEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &BackKeys::onKey));
  stage_ = stage;
  stage->addEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &BackKeys::onKey));
}

int BackKeys::add(Closer close) {
  if (!close) return 0;
  auto& self = instance();
  self.listen();
  int token = self.next_++;
  self.entries_.push_back({token, std::move(close)});
  return token;
}

void BackKeys::remove(int token) {
  // The exists() test keeps a late removal from creating the singleton anew. A token whose closer
  // has already run matches nothing and is harmless.
  if (token == 0 || !Singleton<BackKeys>::exists()) return;
  auto& e = instance().entries_;
  e.erase(std::remove_if(e.begin(), e.end(), [token](const Entry& x) { return x.token == token; }), e.end());
}

void BackKeys::answerWith(const std::shared_ptr<Button>& button) {
  if (!button) return;
  auto& self = instance();
  self.listen();
  auto& a = self.answers_;
  // Buttons are held weakly, so those destroyed since the last registration are swept out here.
  a.erase(std::remove_if(a.begin(), a.end(), [](const std::weak_ptr<Button>& w) { return w.expired(); }), a.end());
  if (!answers(button.get())) a.push_back(button);
}

bool BackKeys::answers(const Button* button) {
  if (!button || !Singleton<BackKeys>::exists()) return false;
  for (const auto& w : instance().answers_)
    if (auto b = w.lock(); b.get() == button) return true;
  return false;
}

namespace {

// Child indices from the stage down to the object: a later path is drawn later, over the earlier ones.
std::vector<int> drawPath(const DisplayObject& o) {
  // Collected from the object upwards, then reversed so that comparison starts at the stage.
  std::vector<int> path;
  for (const DisplayObject* at = &o; at->parent(); at = at->parent()) path.push_back(at->parent()->getChildIndex(at));
  std::reverse(path.begin(), path.end());
  return path;
}

// Whether a tap at the button's centre would reach it: nothing over it takes the tap instead.
bool reachable(Button& b, Stage& stage) {
  if (b.isDisposed() || b.stage() != &stage || !b.isEnabled()) return false;
  const Rectangle r = b.getBounds(&stage);
  if (r.isEmpty()) return false;
  // The hit may be a child of the button, such as its label, so its ancestors are searched as
  // well.
  for (DisplayObject* hit = stage.hitTest({r.x + r.width / 2, r.y + r.height / 2}); hit; hit = hit->parent())
    if (hit == &b) return true;
  return false;
}

}  // namespace

std::shared_ptr<Button> BackKeys::answeringButton() {
  if (!Singleton<BackKeys>::exists()) return nullptr;
  std::shared_ptr<Button> best;
  std::vector<int> bestPath;
  for (const auto& w : instance().answers_) {
    auto b = w.lock();
    Stage* stage = b ? b->stage() : nullptr;
    if (!stage || !reachable(*b, *stage)) continue;
    auto path = drawPath(*b);
    // Vectors compare element by element: {1} beats {0, 5} because its branch is drawn later, and
    // {1, 0} beats {1} because a child is drawn over its parent.
    if (!best || path > bestPath) {
      best = std::move(b);
      bestPath = std::move(path);
    }
  }
  return best;
}

bool BackKeys::press() {
  auto& e = instance().entries_;
  if (e.empty()) {
    auto button = answeringButton();
    if (!button) return false;
    button->press();
    return true;
  }
  // Taken off the stack before it runs, because the closer may itself add or remove entries, which
  // would invalidate a reference into the vector.
  Closer close = std::move(e.back().close);
  e.pop_back();
  close();
  return true;
}

size_t BackKeys::count() { return Singleton<BackKeys>::exists() ? instance().entries_.size() : 0; }

void BackKeys::onKey(Event& e) {
  auto& k = static_cast<KeyboardEvent&>(e);
  // Taken already (a callout that closed on it).
  if (k.keyCode() != Keyboard::BACK || k.isDefaultPrevented()) return;
  // The event is marked as handled only when something answered; otherwise its default action
  // stays available.
  if (press()) k.preventDefault();
}

}  // namespace platform
