#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tables/csv/CsvRow.h"
#include "tables/utils/Int64.h"

namespace platform {
class DisplayObject;
}

namespace game {

class Card;
class Order;

// One request of the modal dialog (Alert.show): type -1 shows OK only, any other type OK and Cancel.
struct AlertRequest {
  std::string text;
  std::string title = "提示";
  int32_t type = 0;
  std::function<void()> okFunction;
  std::function<void()> cancelFunction;
  std::optional<std::string> okLabel;
  std::optional<std::string> noLabel;
};

// One line handed to the chat (ChatCtrl.getMessage).
struct ChatLine {
  int32_t Player_ActorId = 0;
  std::string Player_Name;
  int32_t Player_Gender = 0;
  int32_t channel = 0;
  std::string msg;
  int32_t Get_ActorId = 0;
  std::string Get_Name;
  int32_t severNum = 0;
  int32_t vipLevel = 0;
  bool rightBool = false;
  int32_t qualityArea = 0;
  int32_t qualityRanking = 0;
  std::string color;
};

// A text tip of the tips service (tip type 3): a box of width x height with the text centred both ways.
struct TextTip {
  int32_t tipsType = 3;
  std::string text;
  double width = 200;
  double height = 100;
  double paddings = 15;
  std::string hAlign = "center";
  std::string vAlign = "middle";
};

// The parameter of "resource_loaded_finished": the loading screen's wait label (a LoadMC).
struct ResourceLoadedParam {
  std::any lable;
};

// What the session calls of the subsystems around it: the shell's overlay and screens, the dialog and
// notifications, the login side, the main screen and tutorial, and a few feature controllers. Each hook has
// a default that logs the call (or does the part the session can do itself); the subsystems put their own
// calls in when they are wired up. Tests replace hooks to watch the calls.
struct SessionHooks {
  static SessionHooks& instance();
  SessionHooks();

  // Calls the hook when it is set.
  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // Application shell
  std::function<void(bool visible)> setLoadMcstate;                       // frontViews.setLoadMcstate
  std::function<void(const std::string& text)> showMsg;                   // frontViews.showMsg (test mode debug list)
  std::function<std::string()> activeScreenID;                            // Global.navigator.activeScreenID
  std::function<void(const std::string& id)> gotoScene;                   // ScreenManager.gotoScene
  std::function<void()> gotoMainScene;                                    // ScreenManager.gotoMainScene
  std::function<void(const std::string& name, bool dispose)> removeSubT;  // Assets.removeSubT

  // UI kit
  std::function<void(const AlertRequest&)> alertShow;                                                // Alert.show
  std::function<void(const std::string& text, int32_t type, const std::string& color)> showMessage;  // MessageCtrl
  std::function<void(const std::any& label, const std::string& text)> setLoadMcInfo;                 // LoadMC.setInfo
  std::function<void(const std::shared_ptr<platform::DisplayObject>&, const std::string& direction)>
      setUpTips;  // TipsManager.setUpTips
  std::function<void(const std::shared_ptr<platform::DisplayObject>&, const TextTip&)> setTipsData;  // tipsData

  // Login, update and channel accounts
  // RoleLoginCtrl.requestLogin: by default the time sync (86), then loginServer.
  std::function<void(int32_t fromWorldId)> requestLogin;
  // LoginSDKCtrl.currentSDK.loginServer: the channel adapter's login (message 81).
  std::function<void(int32_t fromWorldId)> loginServer;
  std::function<void()> openCreateRole;  // CreateRoleCtrl.openView
  std::function<void(const std::string& id, const std::string& roleName, int32_t roleLevel, int32_t balance)>
      setExtRoleData;  // LoginSDKCtrl.currentSDK.setExtRoleData

  // Main screen and tutorial
  std::function<void()> guideStart;                                                       // GuideCtrl.start
  std::function<void(int32_t campId)> showCamp;                                           // MainUICtrl.showCamp
  std::function<void(int32_t kind, int32_t state, const std::string& text)> setDidaDate;  // DidaModel

  // Campaign
  std::function<void()> openBarrier;  // BarrierCtrl.openView

  // Camp war and bosses
  std::function<void(int32_t type, int32_t state)> campWarSetStateType;  // CampWarModel.setStateType
  std::function<void(int32_t state)> worldBossSetState;                  // WorldBossModel.state
  std::function<void(int32_t state)> burnBossSetState;                   // BurnBossModel.state
  std::function<void(int32_t value)> intoBurnBoss;                       // ProtocalBurnBossInfo.intoBurnBoss
  std::function<void(int32_t type)> campWarPlayerEnter;                  // ProtocalCampBattle.send_CampWar_PlayerEnter

  // Chat
  std::function<void(const std::string& text)> chatSetTip;  // ChatCtrl.setTip
  std::function<void(const ChatLine&)> chatGetMessage;      // ChatCtrl.getMessage

  // Shops
  std::function<void()> payforweb;  // ShopPartManager.payforweb

  // Quests and activities: ActivityModel.setActivityData, every 118 (activity id, state); the default logs.
  std::function<void(int32_t activityId, int32_t state)> setActivityData;

  // Equipment: EquipmentBoxCtrl.checkEquipRecast, which writes both equipment bonuses into the card.
  // The default writes 0 for both (no equipment tables yet).
  std::function<void(Card&)> checkEquipRecast;

  // Card collection: CardPartModen.updateCardByUid, the card entity update (188 kind 1) with the body at the
  // card's attribute block. The default leaves the body unread.
  std::function<void(const Int64& uid, Order& body)> updateCardByUid;

  // Battle: SkillManager.getSkillInfoById; the default reads the skill table.
  std::function<CsvRowPtr(int32_t skillId)> skillInfoById;

  // Arena: ProtocalArenaInfo.sendArena, asking for the arena state again; the default sends the empty 501.
  std::function<void()> sendArena;

  // Fills the shell's hooks of the session (closing the connection, the player's role id).
  static void installShellHooks();
};

}  // namespace game
