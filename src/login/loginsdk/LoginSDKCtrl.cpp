/*
 * Picks the login adapter that fits the descriptor's extension ids and keeps it in process-wide
 * state. choose() only computes a platform and an adapter name from a table; init() obtains the
 * descriptor, records the platform and builds the adapter, directly for the built-in one and
 * through a registered factory for the others. Factories and a replacement descriptor must
 * therefore be in place before init() runs.
 */
#include "login/loginsdk/LoginSDKCtrl.h"

#include <map>
#include <optional>

#include "login/loginsdk/KarvexSDK.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "shell/config/GameConfig.h"

namespace game {

namespace {

// One table entry. The adapter name is also the key looked up in factories(), so it must equal the
// name given to registerAdapter(). A row with needsIos matches only when the manufacturer text
// contains "iOS".
struct Row {
  const char* extensionId;
  int32_t platform;
  const char* adapter;
  bool endsWalk;
  bool needsIos;
};

// In table order; a later matching id replaces an earlier choice, except that the first four end the walk.
constexpr Row kRows[] = {
    {"com.teiron.PPAne", GameConfig::PLATFORM_PP, "PPSDK", true, false},
    {"com.karvex.iTools", GameConfig::PLATFORM_ITOOLS, "iToolsSDK", true, false},
    {"com.karvex.haima", GameConfig::PLATFORM_HAIMA, "HaiMaSDK", true, false},
    {"com.karvex.i4", GameConfig::PLATFORM_I4, "i4SDK", true, false},
    {"com.kuaiyong.sdk", GameConfig::PLATFORM_KUAIYONG, "KuaiYongSDK", false, false},
    {"com.karvex.xy", GameConfig::PLATFORM_XY, "XYSDK", false, false},
    {"com.karvex.nd", GameConfig::PLATFORM_ND, "NdSDK", false, false},
    {"com.nd.ane.complatform", GameConfig::PLATFORM_ND_FOR_ANDROID, "NdForAndroidSDK", false, false},
    {"com.ane.ljsdk", GameConfig::PLATFORM_LJ_FOR_ANDROID, "LJSDK", false, false},
    {"cn.uc.gamesdk.ane.android", GameConfig::PLATFORM_UC_FOR_ANDROID, "UCForAndroidSDK", false, false},
    {"com.karvex.karvexane", GameConfig::PLATFORM_KARVEX, "KarvexANESDK", false, true},
};
// This id has no row: it can change the platform number but does not choose an adapter.
constexpr const char* kAppStorePurchase = "com.karvex.iap";

struct SdkState {
  std::shared_ptr<ILoginSDK> sdk;
  platform::ext::AppDescriptor descriptor;
};

// A function-local static is built on first use, so it can be reached at any point of start-up,
// even before this file's own globals would be ready.
std::optional<platform::ext::AppDescriptor>& givenDescriptor() {
  static std::optional<platform::ext::AppDescriptor> d;
  return d;
}

SdkState& state() { return platform::Singleton<SdkState>::getInstance(); }

// Built on first use for the same reason: an adapter may register itself from a static initialiser
// in another source file.
std::map<std::string, LoginSDKCtrl::Factory>& factories() {
  static std::map<std::string, LoginSDKCtrl::Factory> f;
  return f;
}

}  // namespace

// The descriptor's order decides, not the table's. The ids xy, nd give NdSDK, as the later match
// replaces the earlier; xy, iTools, nd give iToolsSDK, as that row stops the walk before nd is
// seen.
LoginSDKCtrl::Choice LoginSDKCtrl::choose(const std::vector<std::string>& extensionIds,
                                          const std::string& manufacturer) {
  Choice choice;
  bool appStore = false;
  bool ios = manufacturer.find("iOS") != std::string::npos;
  for (const auto& id : extensionIds) {
    // The id is only noted here and applied after the walk, so a later channel row cannot
    // overwrite its platform. It counts only if the walk reaches it: listed after a row that ends
    // the walk, it has no effect.
    if (id == kAppStorePurchase) {
      appStore = true;
      continue;
    }
    const Row* row = nullptr;
    for (const auto& r : kRows)
      if (id == r.extensionId && (!r.needsIos || ios)) {
        row = &r;
        break;
      }
    if (!row) continue;
    choice.platform = row->platform;
    choice.adapter = row->adapter;
    if (row->endsWalk) break;
  }
  if (appStore) choice.platform = GameConfig::PLATFORM_APPSTORE;
  // This test comes last, so the purchase id without a channel row still ends as the default
  // platform with KarvexSDK. Together with "com.karvex.karvexane" on iOS it gives
  // PLATFORM_APPSTORE with KarvexANESDK.
  if (choice.adapter.empty()) {
    choice.platform = GameConfig::PLATFORM_DEFAULT;
    choice.adapter = KarvexSDK::NAME;
  }
  return choice;
}

void LoginSDKCtrl::init() {
  auto& s = state();
  if (s.sdk) return;
  s.descriptor = givenDescriptor() ? *givenDescriptor()
                                   : platform::ext::AppDescriptor::load(platform::Files::instance().appDir().string());
  auto choice = choose(s.descriptor.extensionIds, platform::device::Device::getInstance().manufacturer());
  // Set before the adapter is made, so a factory can already read it, and set even when no factory
  // is found.
  GameConfig::Platform = choice.platform;
  if (choice.adapter == KarvexSDK::NAME) {
    s.sdk = std::make_shared<KarvexSDK>(s.descriptor.id);
  } else if (auto it = factories().find(choice.adapter); it != factories().end()) {
    s.sdk = it->second(s.descriptor);
  }
  if (s.sdk)
    platform::log::info("channel: platform {} with {}", choice.platform, choice.adapter);
  else
    platform::log::error("channel: platform {} needs {}, which this build does not carry", choice.platform,
                         choice.adapter);
}

std::shared_ptr<ILoginSDK> LoginSDKCtrl::currentSDK() { return state().sdk; }

// An adapter set before init() makes init() return at once, leaving the platform and the
// descriptor untouched; setting null lets init() choose anew.
void LoginSDKCtrl::setCurrentSDK(std::shared_ptr<ILoginSDK> sdk) { state().sdk = std::move(sdk); }

// Default-constructed until init() has stored one. The reference points into the shared state, so
// its content changes if init() runs again.
const platform::ext::AppDescriptor& LoginSDKCtrl::descriptor() { return state().descriptor; }

void LoginSDKCtrl::useDescriptor(std::optional<platform::ext::AppDescriptor> descriptor) {
  givenDescriptor() = std::move(descriptor);
}

// A second registration under the same name replaces the first. It affects only a later init(),
// not an adapter already made.
void LoginSDKCtrl::registerAdapter(const std::string& name, Factory factory) { factories()[name] = std::move(factory); }

}  // namespace game
