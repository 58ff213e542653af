#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/Json.h"

namespace game {

// App-wide settings and switches: fixed values of the build, values filled in at start-up, values of the
// login and switches sent by the game server. Nothing here is persisted.
class GameConfig {
 public:
  GameConfig() = delete;

  // Display and resources
  static constexpr unsigned GAME_WIDTH = 960;
  static constexpr unsigned GAME_HEIGHT = 640;
  static inline unsigned GAME_FULL_SCREEN_WIDTH = 0;
  static inline unsigned GAME_FULL_SCREEN_HEIGHT = 0;
  static constexpr const char* COMP_POS_KEY = "compment_ui";
  static inline int32_t MAP_CONT_X = 0;
  // The feature screen opened last; none at start.
  static inline std::optional<std::string> preScreen;
  static constexpr const char* CHACHE_BIG_IMG = "bigImage";
  static constexpr const char* CHACHE_SKILLTEXT_IMG = "skillNameText";
  static constexpr const char* rootURL = "res/";

  // Device and build
#ifdef NDEBUG
  static inline bool DEBUGGER = false;
#else
  static inline bool DEBUGGER = true;
#endif
  static inline bool isWindow = false;
  static inline bool isIos = false;
  // The display runtime of the tree (holds a platform::DisplayRuntime*), set at start-up.
  static inline std::any gpuRuntime;
  static inline bool isActived = false;
  static inline bool testMode = false;
  static inline bool isTestSkill = false;
  static inline std::any testSkillObj;
  static inline std::any testBuffSkillObj;

  // Store channel and account
  static inline int32_t Platform = 0;
  static inline std::string SOURCE = "robot";
  static inline std::string SID = "robot";
  static inline int32_t PID = 1;
  static inline std::string name;
  static constexpr int32_t GAMECONFIGTYPE = 3;
  // The parsed "config.xml"; null until the login screen reads it.
  static inline platform::codec::Json configData;
  static inline bool IS_SHARE = true;
  static inline bool isBanShu = false;

  // Versions
  static inline std::string version = "1.1.0702";
  static inline int32_t needver = 101;
  static inline bool lowestVersion = true;
  static inline bool isChangeVersion = true;

  // Game server and connection
  static inline std::string ip;  // empty until a server is chosen
  static inline int32_t port = 0;
  static inline int32_t gameConfigWorld = 0;
  static inline int32_t worldId = 0;
  // The "servers" array of "serverlist.xml"; null until read.
  static inline platform::codec::Json serverListData;
  // Device clock minus server clock, in seconds.
  static inline double clientServerTimeInterval = 0;
  static inline bool isConnFaild = false;

  // Prices
  static inline bool ISNEEDCHANGE = false;
  static constexpr int32_t MONEYCHANGEGOLD = 10000;

  // Store-channel ids
  static constexpr int32_t PLATFORM_DEFAULT = 0;
  static constexpr int32_t PLATFORM_PP = 1;
  static constexpr int32_t PLATFORM_ITOOLS = 2;
  static constexpr int32_t PLATFORM_HAIMA = 3;
  static constexpr int32_t PLATFORM_I4 = 4;
  static constexpr int32_t PLATFORM_KARVEX = 5;
  static constexpr int32_t PLATFORM_APPSTORE = 6;
  static constexpr int32_t PLATFORM_KUAIYONG = 7;
  static constexpr int32_t PLATFORM_XY = 8;
  static constexpr int32_t PLATFORM_ND = 9;
  static constexpr int32_t PLATFORM_ND_FOR_ANDROID = 10;
  static constexpr int32_t PLATFORM_LJ_FOR_ANDROID = 11;
  static constexpr int32_t PLATFORM_UC_FOR_ANDROID = 12;

  // Addresses of the built-in server lists (settings of the build).
  static inline std::string REVIEW_SERVER_IP = "127.0.0.1";
  static inline std::string INTERNAL_SERVER_IP = "127.0.0.1";
  static inline std::string PUBLIC_SERVER_IP = "127.0.0.1";
  static inline std::string PUBLIC_SERVER_NAME = "体验服";
  // The share screen's download page when "config.xml" names none.
  static inline std::string DEFAULT_DOWNLOAD_URL = "http://127.0.0.1/";

  // Sets name to the saved login's account name (empty without one); the argument is not used.
  static void setConfigData(const std::string& unused);
  // The review list on a review build, else the desktop list on a Windows desktop, else serverListData.
  static platform::codec::Json getServerlistData();
  // True on a Windows desktop, or when ip lies in the internal test network 172.16.x.x.
  static bool isInNet();

  // Back to the values of a fresh start (tests).
  static void resetToDefaults();
};

}  // namespace game
