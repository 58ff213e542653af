/*
 * Overlays the login settings with the members found in the parsed configuration. apply hands each
 * member to a small reader, which leaves the target untouched when the member is absent and logs a
 * warning when it is present but unusable. The settings are static and shared by the whole
 * process. Since apply never clears a value, a second configuration adds to the first unless
 * resetToDefaults runs in between.
 */
#include "login/LoginSettings.h"

#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"

namespace game {

namespace {

// An absent member is normal and passes silently. An empty text is refused, so a configuration
// cannot blank out a value that is already set.
void takeText(const platform::codec::Json& config, const char* member, std::string& out) {
  auto it = config.find(member);
  if (it == config.end()) return;
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    platform::log::warn("config.xml: \"{}\" is not a non-empty text; the built-in value stays", member);
    return;
  }
  out = it->get<std::string>();
}

// An integer member, given as a number or as decimal text, within [lo, hi].
void takeInt(const platform::codec::Json& config, const char* member, int64_t lo, int64_t hi, int64_t& out) {
  auto it = config.find(member);
  if (it == config.end()) return;
  int64_t v = 0;
  bool ok = false;
  if (it->is_number_integer()) {
    v = it->get<int64_t>();
    ok = true;
  } else if (it->is_string()) {
    const auto& t = it->get_ref<const std::string&>();
    char* end = nullptr;
    v = std::strtoll(t.c_str(), &end, 10);
    // The whole text must be a number: "12x" stops at the x and is refused. Empty text needs its
    // own test, because there the parse also stops at the terminating zero.
    ok = !t.empty() && end && *end == 0;
  }
  // Text too large for 64 bits comes back from strtoll as the largest value, which lies above the
  // limits passed in below and so is refused here.
  if (!ok || v < lo || v > hi) {
    platform::log::warn("config.xml: \"{}\" is not an integer in range; the built-in value stays", member);
    return;
  }
  out = v;
}

// Builds both member names from the prefix: "kuaiyong" with "pay_key" reads "kuaiyong_app_id" and
// "kuaiyong_pay_key". An id written as a number is kept as decimal text, 1234 as "1234"; the key
// must be text.
void takeKeys(const platform::codec::Json& config, const char* prefix, const char* keyName,
              LoginSettings::ChannelKeys& out) {
  std::string id = std::string(prefix) + "_app_id";
  std::string key = std::string(prefix) + "_" + keyName;
  if (auto it = config.find(id); it != config.end() && it->is_number_integer()) {
    out.appId = std::to_string(it->get<int64_t>());
  } else {
    takeText(config, id.c_str(), out.appId);
  }
  takeText(config, key.c_str(), out.appKey);
}

}  // namespace

void LoginSettings::apply(const platform::codec::Json& config) {
  if (!config.is_object()) return;
  // Only a JSON number is taken here; the text "1001" is refused with a warning, whereas takeInt
  // below would accept it. The range is checked before the cast, so the id is never cut short.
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
  // takeInt works on 64 bits, so the current value is copied in and the result copied back. When
  // the member is missing or refused, n still holds the old value and the write changes nothing.
  // The limits match the target type, which keeps the cast lossless; the two UC ids below go the
  // same way.
  int64_t n = appStoreId;
  takeInt(config, "appstore_id", 0, std::numeric_limits<uint32_t>::max(), n);
  appStoreId = static_cast<uint32_t>(n);
  takeKeys(config, "nd", "app_key", nd);
  takeKeys(config, "nd_android", "app_key", ndAndroid);
  takeKeys(config, "pp", "app_key", pp);
  takeKeys(config, "itools", "app_key", itools);
  takeKeys(config, "haima", "app_key", haima);
  takeKeys(config, "i4", "app_key", i4);
  takeKeys(config, "xy", "app_key", xy);
  takeKeys(config, "kuaiyong", "pay_key", kuaiyong);
  n = ucCpId;
  takeInt(config, "uc_cp_id", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n);
  ucCpId = static_cast<int32_t>(n);
  n = ucGameId;
  takeInt(config, "uc_game_id", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n);
  ucGameId = static_cast<int32_t>(n);
  takeText(config, "zone_name", zoneName);
}

// Must name each setting that apply can change, or a value from an earlier configuration would
// survive the reset. Registration, account login and payment share one default host; the channel
// scripts have their own.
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
  appStoreId = 0;
  for (auto* k : {&nd, &ndAndroid, &pp, &itools, &haima, &i4, &xy, &kuaiyong}) *k = {};
  ucCpId = 0;
  ucGameId = 0;
  zoneName.clear();
}

}  // namespace game
