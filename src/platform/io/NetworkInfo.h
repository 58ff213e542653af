#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {

// The device's network interfaces. They are read at creation and again every CHECK_INTERVAL_MS of app time;
// NETWORK_CHANGE is raised (on the loop) when the list or the state of an interface changed.
class NetworkInfo : public EventDispatcher {
 public:
  static constexpr const char* NETWORK_CHANGE = "networkChange";
  static constexpr int64_t CHECK_INTERVAL_MS = 2000;

  struct Interface {
    std::string name;
    bool active = false;  // up and running
    bool loopback = false;
    bool operator==(const Interface& o) const { return name == o.name && active == o.active && loopback == o.loopback; }
  };

  static NetworkInfo& instance();
  NetworkInfo();
  ~NetworkInfo() override;

  // In the system's order, one entry per interface.
  const std::vector<Interface>& interfaces() const { return current_; }
  // Whether any interface other than loopback is active.
  bool isUp() const;

  // Re-reads the interfaces now; raises NETWORK_CHANGE when they changed.
  void check();
  // Tests: report these interfaces instead of the system's from the next check on; nullopt goes back.
  void setOverride(std::optional<std::vector<Interface>> interfaces);

  static std::vector<Interface> readSystem();

 private:
  std::vector<Interface> current_;
  std::optional<std::vector<Interface>> override_;
  uint32_t timer_ = 0;
};

}  // namespace platform
