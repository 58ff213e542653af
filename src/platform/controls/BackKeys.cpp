#include "platform/controls/BackKeys.h"

#include <algorithm>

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
  if (token == 0 || !Singleton<BackKeys>::exists()) return;
  auto& e = instance().entries_;
  e.erase(std::remove_if(e.begin(), e.end(), [token](const Entry& x) { return x.token == token; }), e.end());
}

bool BackKeys::press() {
  auto& e = instance().entries_;
  if (e.empty()) return false;
  Closer close = std::move(e.back().close);
  e.pop_back();
  close();
  return true;
}

size_t BackKeys::count() { return Singleton<BackKeys>::exists() ? instance().entries_.size() : 0; }

void BackKeys::onKey(Event& e) {
  auto& k = static_cast<KeyboardEvent&>(e);
  if (k.keyCode() != Keyboard::BACK) return;
  if (press()) k.preventDefault();
}

}  // namespace platform
