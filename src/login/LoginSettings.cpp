#include "login/LoginSettings.h"

#include <limits>

#include "platform/core/Log.h"

namespace game {

namespace {

void takeText(const platform::codec::Json& config, const char* member, std::string& out) {
  auto it = config.find(member);
  if (it == config.end()) return;
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    platform::log::warn("config.xml: \"{}\" is not a non-empty text; the built-in value stays", member);
    return;
  }
  out = it->get<std::string>();
}

}  // namespace

void LoginSettings::apply(const platform::codec::Json& config) {
  if (!config.is_object()) return;
  if (auto it = config.find("gameid"); it != config.end()) {
    if (it->is_number_integer() && it->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
        it->get<int64_t>() <= std::numeric_limits<int32_t>::max())
      gameId = static_cast<int32_t>(it->get<int64_t>());
    else
      platform::log::warn("config.xml: \"gameid\" is not a 32-bit integer; the built-in value stays");
  }
  takeText(config, "reg_sign_key", regSignKey);
  takeText(config, "login_sign_key", loginSignKey);
  takeText(config, "login_suffix", directLoginSuffix);
  takeText(config, "reg_url", accountRegHost);
  takeText(config, "login_url", accountLoginHost);
  takeText(config, "pay_url", payPageHost);
  takeText(config, "script_url", channelScriptHost);
  takeText(config, "conversion_code", conversionCode);
}

void LoginSettings::resetToDefaults() {
  gameId = Defaults::gameId;
  regSignKey = Defaults::regSignKey;
  loginSignKey = Defaults::loginSignKey;
  directLoginSuffix = Defaults::directLoginSuffix;
  accountRegHost = Defaults::webHost;
  accountLoginHost = Defaults::webHost;
  payPageHost = Defaults::webHost;
  channelScriptHost = Defaults::scriptHost;
  conversionCode = Defaults::conversionCode;
}

}  // namespace game
