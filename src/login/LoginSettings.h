#pragma once
#include <cstdint>
#include <string>

#include "platform/codec/Json.h"

namespace game {

// Settings of the build that the login side shares with the publisher's services and the game server: host
// addresses, the publisher's game id and the signing keys. They are not written into the code paths that use
// them; each has a default and "config.xml" may replace it (members below), read once at start.
//
//   "gameid"           int     the publisher's id of this game
//   "reg_sign_key"     text    the key mixed into the registration sign
//   "login_sign_key"   text    the key mixed into the account-login sign
//   "login_suffix"     text    the suffix of the review build's direct-login hash, shared with the game server
//   "reg_url"          text    the account-registration host
//   "login_url"        text    the account-login host
//   "pay_url"          text    the mobile web pay page
//   "script_url"       text    the channel-script host (token checks, purchase scripts), ending in "/"
//   "conversion_code"  text    the advertiser's conversion code of the download notice
//   "appstore_id"      int     the App Store's numeric id of the app (checkVer)
// and the store channels' own ids and keys, each handed only to its channel's SDK: "nd_app_id"/"nd_app_key" (91
// on iOS), "nd_android_app_id"/"nd_android_app_key", "pp_app_id"/"pp_app_key", "itools_app_id"/"itools_app_key",
// "haima_app_id"/"haima_app_key" (the id as text), "i4_app_id"/"i4_app_key", "xy_app_id"/"xy_app_key" (the id as
// text), "kuaiyong_app_id"/"kuaiyong_pay_key" (the key signs payments), "uc_cp_id"/"uc_game_id", and
// "zone_name", the server name the UC and LJ channels report. A build without them carries empty values.
struct LoginSettings {
  LoginSettings() = delete;

  // The values of a build whose configuration names none (the dev servers answer to these hosts).
  struct Defaults {
    static constexpr int32_t gameId = 1001;
    static constexpr const char* regSignKey = "q7Rv2KxP";
    static constexpr const char* loginSignKey = "6F0C2B9E-41D7-4A3C-9E85-2B7D10F4C6A3";
    static constexpr const char* directLoginSuffix = "v1N8kQ2zL5wR0tY7mB3c";
    static constexpr const char* webHost = "http://127.0.0.1:7080";
    static constexpr const char* scriptHost = "http://127.0.0.1:7080/";
    static constexpr const char* conversionCode = "quor.down";
  };

  static inline int32_t gameId = Defaults::gameId;
  static inline std::string regSignKey = Defaults::regSignKey;
  static inline std::string loginSignKey = Defaults::loginSignKey;
  static inline std::string directLoginSuffix = Defaults::directLoginSuffix;
  static inline std::string accountRegHost = Defaults::webHost;
  static inline std::string accountLoginHost = Defaults::webHost;
  static inline std::string payPageHost = Defaults::webHost;
  static inline std::string channelScriptHost = Defaults::scriptHost;
  static inline std::string conversionCode = Defaults::conversionCode;
  static inline uint32_t appStoreId = 0;

  // One store channel's pair of settings.
  struct ChannelKeys {
    std::string appId;  // decimal text where the channel takes a number
    std::string appKey;
  };
  static inline ChannelKeys nd, ndAndroid, pp, itools, haima, i4, xy, kuaiyong;
  static inline int32_t ucCpId = 0;
  static inline int32_t ucGameId = 0;
  static inline std::string zoneName;

  // Takes the members of the parsed configuration that are present and of the right type; others are
  // logged and left as they are.
  static void apply(const platform::codec::Json& config);
  static void resetToDefaults();
};

}  // namespace game
