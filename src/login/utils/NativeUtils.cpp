/*
 * Wraps a native extension and keeps the device identifier. The extension context and the
 * identifier live in one shared state: context() creates the former on demand and replaces it once
 * disposed, and getuuid() looks in memory, then in the local store, and only then generates a
 * value. Callers of context() must expect null.
 */
#include "login/utils/NativeUtils.h"

#include <random>

#include "platform/codec/Random.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/ext/Extension.h"
#include "platform/io/KeyValueStore.h"

namespace game {

namespace {

struct NativeState {
  std::shared_ptr<platform::ext::ExtensionContext> context;
  std::string uuid;
};

NativeState& state() { return platform::Singleton<NativeState>::getInstance(); }

// Looks for "iOS" anywhere in the manufacturer text, so a version may follow it.
bool onIos() { return platform::device::Device::getInstance().manufacturer().find("iOS") != std::string::npos; }

}  // namespace

std::shared_ptr<platform::ext::ExtensionContext> NativeUtils::context() {
  auto& s = state();
  if (s.context && !s.context->disposed()) return s.context;
  // A build without the extension pays one failed attempt per call.
  try {
    s.context = platform::ext::createExtensionContext(EXTENSION_ID);
  } catch (const std::exception& e) {
    platform::log::debug("NativeUtils: cannot create the context of {}: {}", EXTENSION_ID, e.what());
    // The old context may be a disposed one; dropping it makes the caller see null.
    s.context.reset();
  }
  return s.context;
}

std::string NativeUtils::getbundleid() {
  auto ctx = context();
  if (!ctx) return {};
  return ctx->call("getbundleid").asString();
}

std::string NativeUtils::uuidText(const uint8_t* bytes, size_t n) {
  std::string out;
  // No padding: the bytes 0a, ff, 00 give "aff0". The text has no fixed length and cannot be
  // turned back into bytes.
  for (size_t i = 0; i < n; ++i) out += fmt::format("{:x}", bytes[i]);
  return out;
}

std::string NativeUtils::getuuid() {
  auto& s = state();
  if (!s.uuid.empty()) return s.uuid;
  auto store = platform::KeyValueStore::open(UUID_STORE);
  // An empty or non-text value counts as missing and is overwritten below.
  if (auto v = store->get(UUID_KEY); v && v->isText() && !v->text()->empty()) {
    s.uuid = *v->text();
    return s.uuid;
  }
  uint8_t bytes[16];
  if (!platform::codec::secureRandomBytes(bytes, sizeof bytes)) {
    // The identifier must exist even then; it only needs to differ between devices.
    std::random_device rd;
    for (auto& b : bytes) b = static_cast<uint8_t>(rd());
  }
  // Cached as well as stored, so later calls in this run return the same value without opening the
  // store.
  s.uuid = uuidText(bytes, sizeof bytes);
  store->set(UUID_KEY, s.uuid);  // written with the store's next flush, at the latest when the app closes
  return s.uuid;
}

void NativeUtils::exitapp() {
  if (!onIos()) {
    platform::device::Device::getInstance().exit();
    return;
  }
  if (auto ctx = context()) ctx->call("exitapp");
}

void NativeUtils::writeLog(const std::string& line) {
  // Goes to the platform log even when there is no extension to trace to.
  platform::log::debug("[native] {}", line);
  if (auto ctx = context()) ctx->call("trace", {platform::ext::ExtValue(line)});
}

}  // namespace game
