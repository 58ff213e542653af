/*
 * Connects callers to extension implementations. The registry keeps one factory per id; create()
 * asks it for an implementation, wraps that in a context and records the context in the
 * implementation's list. Calls go from context to implementation, with exceptions turned into
 * lastError(), while statuses come back through emitStatus(), which posts one task per listed
 * context to the app. A single process-wide mutex guards those lists; the factories are used
 * without a lock.
 */
#include "platform/ext/Extension.h"

#include <algorithm>
#include <mutex>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform::ext {

namespace {
// Extensions may report from their own threads; the context list is shared with the loop thread.
std::mutex& bindMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

void Extension::emitStatus(const std::string& code, const std::string& level) {
  // Copied under the lock so that posting happens without holding it.
  std::vector<std::weak_ptr<ExtensionContext>> targets;
  {
    std::lock_guard<std::mutex> lock(bindMutex());
    targets = contexts_;
  }
  for (auto& weak : targets) {
    // The task holds a weak pointer, so a queued status does not keep its context alive; a context
    // disposed before the task runs gets nothing.
    App::instance().post([weak, code, level] {
      auto ctx = weak.lock();
      if (!ctx || ctx->disposed()) return;
      ctx->dispatchEventWith(ExtensionContext::STATUS, false, ExtensionStatus{code, level});
    });
  }
}

ExtensionContext::ExtensionContext(std::string id, std::string contextType, std::shared_ptr<Extension> impl)
    : id_(std::move(id)), type_(std::move(contextType)), impl_(std::move(impl)) {}

ExtensionContext::~ExtensionContext() { dispose(); }

ExtValue ExtensionContext::call(const std::string& name, const ExtArgs& args) {
  lastError_.clear();
  if (!impl_) {
    lastError_ = "the context of " + id_ + " is disposed";
    log::warn("extension: call \"{}\" on a disposed context of {}", name, id_);
    return {};
  }
  // Keep the implementation alive even if a listener disposes the context during the call.
  auto impl = impl_;
  try {
    return impl->call(name, args);
  } catch (const std::exception& e) {
    lastError_ = e.what();
    log::warn("extension {}: call \"{}\" failed: {}", id_, name, e.what());
    return {};
  }
}

void ExtensionContext::dispose() {
  if (!impl_) return;
  // Emptying impl_ first makes disposed() true at once, so a nested or later dispose() returns at
  // the top.
  auto impl = std::move(impl_);
  {
    std::lock_guard<std::mutex> lock(bindMutex());
    auto& list = impl->contexts_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const std::weak_ptr<ExtensionContext>& w) {
                                auto p = w.lock();
                                // When the destructor gets here its own weak pointer has already
                                // expired, so the first test removes it; the second serves an
                                // explicit dispose().
                                return !p || p.get() == this;
                              }),
               list.end());
  }
  // Runs after the lock is released, because the mutex is not recursive and an implementation may
  // emit a status here.
  impl->dispose();
}

ExtensionRegistry& ExtensionRegistry::getInstance() { return Singleton<ExtensionRegistry>::getInstance(); }

void ExtensionRegistry::add(const std::string& id, Factory factory) {
  remove(id);
  factories_.emplace_back(id, std::move(factory));
}

void ExtensionRegistry::remove(const std::string& id) {
  factories_.erase(std::remove_if(factories_.begin(), factories_.end(), [&](auto& f) { return f.first == id; }),
                   factories_.end());
}

bool ExtensionRegistry::has(const std::string& id) const {
  return std::any_of(factories_.begin(), factories_.end(), [&](auto& f) { return f.first == id; });
}

std::shared_ptr<ExtensionContext> ExtensionRegistry::create(const std::string& id, const std::string& contextType) {
  auto it = std::find_if(factories_.begin(), factories_.end(), [&](auto& f) { return f.first == id; });
  if (it == factories_.end()) {
    log::debug("extension {} is not present", id);
    return nullptr;
  }
  std::shared_ptr<Extension> impl;
  try {
    impl = it->second(contextType);
  } catch (const std::exception& e) {
    log::warn("extension {}: creating a context failed: {}", id, e.what());
    return nullptr;
  }
  if (!impl) {
    log::warn("extension {}: no context of type \"{}\"", id, contextType);
    return nullptr;
  }
  auto ctx = std::make_shared<ExtensionContext>(id, contextType, impl);
  {
    std::lock_guard<std::mutex> lock(bindMutex());
    // Registered here because a weak pointer needs the context to be owned by a shared_ptr
    // already, which is not so in its constructor.
    impl->contexts_.push_back(ctx);
  }
  return ctx;
}

std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id, const std::string& contextType) {
  return ExtensionRegistry::getInstance().create(id, contextType);
}

}  // namespace platform::ext
