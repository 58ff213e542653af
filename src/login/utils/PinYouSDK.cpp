/*
 * Reports conversions to a native extension and returns its answer as a bool. The extension
 * context is created at the first report and shared by later ones through a singleton;
 * noticeDownload() is the same report with the configured code and the download type.
 */
#include "login/utils/PinYouSDK.h"

#include "login/LoginSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/ext/Extension.h"

namespace game {

namespace {
struct PinYouState {
  std::shared_ptr<platform::ext::ExtensionContext> context;
};
}  // namespace

bool PinYouSDK::noticeConversionWithParamA(const std::string& paramA, int32_t type) {
  auto& s = platform::Singleton<PinYouState>::getInstance();
  // A disposed context is replaced, and after a failed creation the next report tries again.
  if (!s.context || s.context->disposed()) {
    try {
      s.context = platform::ext::createExtensionContext(EXTENSION_ID);
    } catch (const std::exception& e) {
      platform::log::debug("PinYouSDK: cannot create the context of {}: {}", EXTENSION_ID, e.what());
      s.context.reset();
    }
  }
  // False can thus mean that there is no extension or that the extension itself answered false.
  if (!s.context) return false;
  return s.context->callWith("noticeConversionWithParamA", paramA, static_cast<int>(type)).asBool();
}

bool PinYouSDK::noticeDownload() {
  return noticeConversionWithParamA(LoginSettings::conversionCode, ConversionType_PY_DownLoad);
}

}  // namespace game
