#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "login/loginsdk/ILoginSDK.h"
#include "platform/ext/AppDescriptor.h"

namespace game {

// Chooses the channel adapter of the build from the native extensions its app descriptor lists, records the
// channel in GameConfig::Platform and holds the adapter for the run.
class LoginSDKCtrl {
 public:
  LoginSDKCtrl() = delete;

  // The outcome of the walk over the descriptor's extension ids: the platform id and the adapter's class
  // name ("KarvexSDK" when no channel extension is present).
  struct Choice {
    int32_t platform = 0;
    std::string adapter;
  };
  static Choice choose(const std::vector<std::string>& extensionIds, const std::string& manufacturer);

  // Reads "app.xml" of the application directory, sets GameConfig::Platform and creates the adapter. Does
  // nothing while an adapter is set.
  static void init();
  // The active adapter; nothing on the review build (callers check).
  static std::shared_ptr<ILoginSDK> currentSDK();
  static void setCurrentSDK(std::shared_ptr<ILoginSDK> sdk);
  // A descriptor that init() takes in place of "app.xml" (a dev run of a channel build); nullopt reads the file again.
  static void useDescriptor(std::optional<platform::ext::AppDescriptor> descriptor);
  // The descriptor that init() read.
  static const platform::ext::AppDescriptor& descriptor();

  // Store-channel adapters register their maker under their class name; the publisher's web accounts
  // ("KarvexSDK") are built in.
  using Factory = std::function<std::shared_ptr<ILoginSDK>(const platform::ext::AppDescriptor&)>;
  static void registerAdapter(const std::string& name, Factory factory);
};

}  // namespace game
