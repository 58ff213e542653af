/*
 * Holds a snapshot of the network interfaces and compares it with a fresh one on a repeating timer
 * or when check() is called. A difference replaces the snapshot first and then raises the event,
 * so listeners already read the new state.
 */
#include "platform/io/NetworkInfo.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform {

NetworkInfo& NetworkInfo::instance() { return Singleton<NetworkInfo>::getInstance(); }

NetworkInfo::NetworkInfo() {
  current_ = readSystem();
  timer_ = App::instance().timers().setInterval([this] { check(); }, CHECK_INTERVAL_MS);
}

NetworkInfo::~NetworkInfo() {
  if (App::exists()) App::instance().timers().clear(timer_);
}

bool NetworkInfo::isUp() const {
  return std::any_of(current_.begin(), current_.end(), [](const Interface& i) { return i.active && !i.loopback; });
}

void NetworkInfo::check() {
  auto now = override_ ? *override_ : readSystem();
  // Order counts in this comparison: the same interfaces listed in another order are a change.
  if (now == current_) return;
  // Must be read before current_ is replaced; it tells "now offline" from "still offline".
  bool wasUp = isUp();
  current_ = std::move(now);
  log::info("network interfaces changed; {}", isUp() ? "online" : wasUp ? "now offline" : "still offline");
  dispatchEventWith(NETWORK_CHANGE);
}

void NetworkInfo::setOverride(std::optional<std::vector<Interface>> interfaces) { override_ = std::move(interfaces); }

std::vector<NetworkInfo::Interface> NetworkInfo::readSystem() {
  std::vector<Interface> out;
  struct ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    // The empty list returned here looks to check() as if every interface had gone.
    log::warn("cannot read the network interfaces");
    return out;
  }
  // One entry per address family; fold them into one per name, keeping the first-seen order.
  for (auto* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    auto it = std::find_if(out.begin(), out.end(), [&](const Interface& i) { return i.name == a->ifa_name; });
    if (it == out.end()) it = out.insert(out.end(), Interface{a->ifa_name, false, false});
    // An interface that is up but not running, such as one with its cable unplugged, is not
    // active.
    it->active = it->active || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
    it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return out;
}

}  // namespace platform
