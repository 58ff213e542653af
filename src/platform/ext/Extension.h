#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/ext/ExtValue.h"

namespace platform::ext {

// The parameter of a "status" event.
struct ExtensionStatus {
  std::string code;
  std::string level;
};

class ExtensionContext;

// The native side of an extension. Implementations answer calls by name and may raise status events at any
// time, from any thread; those reach the context's listeners on the main loop, never inside call().
class Extension {
 public:
  virtual ~Extension() = default;
  // Throw ExtensionError for a call that fails; the context reports it through lastError().
  virtual ExtValue call(const std::string& name, const ExtArgs& args) = 0;
  virtual void dispose() {}

  void emitStatus(const std::string& code, const std::string& level);

 private:
  friend class ExtensionContext;
  friend class ExtensionRegistry;
  std::vector<std::weak_ptr<ExtensionContext>> contexts_;
};

class ExtensionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the game holds: a context of one extension, created by id. Dispatches "status" events whose data is an
// ExtensionStatus.
class ExtensionContext : public EventDispatcher, public std::enable_shared_from_this<ExtensionContext> {
 public:
  static constexpr const char* STATUS = "status";

  ExtensionContext(std::string id, std::string contextType, std::shared_ptr<Extension> impl);
  ~ExtensionContext() override;

  const std::string& extensionId() const { return id_; }
  const std::string& contextType() const { return type_; }

  // Calls the extension; nothing (and lastError() set) when the call fails or the context is disposed.
  ExtValue call(const std::string& name, const ExtArgs& args = {});
  template <class... A>
  ExtValue callWith(const std::string& name, A&&... args) {
    return call(name, ExtArgs{ExtValue(std::forward<A>(args))...});
  }
  // The reason the latest call failed; empty after a call that succeeded.
  const std::string& lastError() const { return lastError_; }

  void dispose();
  bool disposed() const { return !impl_; }

 private:
  friend class Extension;
  std::string id_;
  std::string type_;
  std::shared_ptr<Extension> impl_;
  std::string lastError_;
};

// Extension implementations by id. A factory is asked for one implementation per context it creates; it may
// return nullptr to refuse.
class ExtensionRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Extension>(const std::string& contextType)>;

  static ExtensionRegistry& getInstance();

  void add(const std::string& id, Factory factory);
  void remove(const std::string& id);
  bool has(const std::string& id) const;

  std::shared_ptr<ExtensionContext> create(const std::string& id, const std::string& contextType);

 private:
  std::vector<std::pair<std::string, Factory>> factories_;
};

// The context of an extension, or nullptr when no extension of that id is present.
std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id, const std::string& contextType = {});

}  // namespace platform::ext
