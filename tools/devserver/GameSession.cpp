/*
 * Answers the messages of one client connection and keeps its state: the user, whether the role is
 * in the game, and the answer owed when a fight's playback ends. onMessage picks the handler by
 * message id; login, role creation, stamina, guide, cards and formations are handled here, other
 * features by their own modules. Login and creation both end in enter, which builds the entry
 * messages and opens the game. Handlers load a copy of the role from Accounts, change it and store
 * it with update, so a change without an update is lost. They return the replies in sending order,
 * and an empty list sends nothing.
 */
#include "devserver/GameSession.h"

#include <charconv>
#include <ctime>

#include "devserver/ArenaRooms.h"
#include "devserver/ArenaWorld.h"
#include "devserver/AuctionWorld.h"
#include "devserver/BurnBossWorld.h"
#include "devserver/CampWarWorld.h"
#include "devserver/CampaignFight.h"
#include "devserver/CardWorld.h"
#include "devserver/ChatWorld.h"
#include "devserver/CrossWorld.h"
#include "devserver/EquipmentWorld.h"
#include "devserver/FriendWorld.h"
#include "devserver/FullWarWorld.h"
#include "devserver/GiftWorld.h"
#include "devserver/GoddessWorld.h"
#include "devserver/GrowthWorld.h"
#include "devserver/ItemWorld.h"
#include "devserver/LotteryWorld.h"
#include "devserver/MailWorld.h"
#include "devserver/MarketWorld.h"
#include "devserver/QualifyWorld.h"
#include "devserver/QuestWorld.h"
#include "devserver/RankWorld.h"
#include "devserver/ShopWorld.h"
#include "devserver/WorldBossWorld.h"
#include "platform/codec/Hash.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

using game::Attr;
using game::MsgKey;

namespace {

constexpr int32_t kStartMoney = 200;
constexpr int32_t kStartGold = 10000;
// Sent as the whole body of the battle-failed message.
constexpr int32_t kFightRefused = -1;

// Accepts a text only if all of it is a number that fits: "123" gives 123, while "123a", "+5", an
// empty text and "9999999999" give 0.
int32_t numberOf(const std::string& s) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

}  // namespace

GameSession::GameSession(Accounts& accounts, const PackData& pack, DevLog& log, int number, Clock clock)
    : accounts_(accounts), pack_(pack), log_(log), number_(number), clock_(std::move(clock)) {}

// A clock given to the constructor replaces the system time, and the handlers take their time from
// here, so one clock drives the whole session.
int32_t GameSession::now() const { return clock_ ? clock_() : static_cast<int32_t>(std::time(nullptr)); }

// Logs the reason and builds the refusal, but sends nothing itself; the caller has to return the
// message.
Message GameSession::refuseFight(const std::string& why) {
  note(why + "; refused");
  return {MsgKey::MsgId_Battle_BattleFailed, peer::Body().i32(kFightRefused).bytes()};
}

void GameSession::note(const std::string& text) { log_.line("game #" + std::to_string(number_) + ": " + text); }

// The handshake goes first because it carries the seed of the guard values that the client's
// messages are checked against. A cross world announces its own id in place of the pack's.
std::vector<Message> GameSession::start(int32_t seed, int32_t versionCode) {
  const int32_t world = crossWorld_ != 0 ? crossWorld_ : pack_.worldId;
  return {script::handshake(seed, world, versionCode), script::switchState(MsgKey::State_Login)};
}

// Most features are answered only once enter has set inGame_; before that their messages give an
// empty list. A new message id needs its own case, or it ends in the default branch with a log
// line.
std::vector<Message> GameSession::onMessage(int32_t id, const Bytes& body) {
  switch (id) {
    case MsgKey::MsgId_Login_Timestamp:
      return onTimestamp(body);
    case MsgKey::MsgId_Login_Login:
      return onLogin(body);
    case MsgKey::MsgId_Login_CreateActor:
      return onCreate(body);
    case MsgKey::MsgId_Login_CheckInviteId:
      return onInviteCheck(body);
    case MsgKey::MsgId_Entity_RestoreStamina:
      return onStamina();
    case MsgKey::MsgId_Entity_SetGuide:
      return onGuide(body);
    case MsgKey::MsgId_Card_Lock:
      return onCardLock(body);
    case MsgKey::MsgId_Card_Sell:
    case MsgKey::MsgId_Card_Detach:
      return onCardRemoval(id, body);
    case MsgKey::MsgId_Rush_Get: {
      std::string problem;
      // An answer and a problem exclude each other here: the problem is read only when there is no
      // answer.
      if (auto answer = cardworld::rushLevel(body, accounts_, problem)) return {*answer};
      note(problem + "; dropped");
      return {};
    }
    case MsgKey::MsgId_Formation_RequestFormation: {
      if (!inGame_) return {};
      std::string problem;
      auto answer = cardworld::requestFormation(body, accounts_, problem);
      // A problem can come together with an answer. It is logged in both cases, and marked as
      // dropped only when nothing is sent.
      if (!problem.empty()) note(problem + (answer ? "" : "; dropped"));
      return answer ? std::vector<Message>{*answer} : std::vector<Message>{};
    }
    // Layout and member list share one path, as they differ only in the function that changes the
    // role.
    case MsgKey::MsgId_Formation_SetLayout:
      return onFormation(body, &cardworld::setLayout);
    case MsgKey::MsgId_Formation_SetMemberList:
      return onFormation(body, &cardworld::setTeam);
    case MsgKey::MsgId_Formation_SetAssist: {
      std::string problem;
      auto answer = friendworld::setAssist(body, problem);
      if (!problem.empty()) note(problem);
      return {answer};
    }
    case MsgKey::MsgId_Battle_BattleBarrier:
      return inGame_ ? campaignfight::onBattle(*this, accounts_, body) : std::vector<Message>{};
    case MsgKey::MsgId_Shop_BuyStamina:
      return inGame_ ? campaignfight::onBuyStamina(*this, accounts_, body) : std::vector<Message>{};
    case MsgKey::MsgId_Barrier_GainPerfectBox:
      return inGame_ ? campaignfight::onGetBox(*this, accounts_, body) : std::vector<Message>{};
    case MsgKey::MsgId_Formation_Relive:
      return inGame_ ? campaignfight::onRelive(*this, accounts_, body) : std::vector<Message>{};
    case MsgKey::MsgId_Friend_UseAssist: {
      // The claim of the help-battle friend has no answer of its own: it is recorded.
      BodyReader r(body);
      int32_t actor = 0, pos = 0;
      // The reads run in wire order, and the && stops at the first one that fails, so a short body
      // never reaches the log line with half its values.
      if (r.i32(actor) && r.i8(pos))
        note("message 394: actor " + std::to_string(actor) + " helps at position " + std::to_string(pos));
      else
        note("message 394 is shorter than its actor and position; dropped");
      return {};
    }
    case MsgKey::MsgId_Friend_FindFriends: {
      std::string problem;
      auto answer = friendworld::findFriends(body, problem);
      if (!problem.empty()) note(problem);
      return {answer};
    }
    case MsgKey::MsgId_Friend_RecommendInfo:
      return {friendworld::recommend()};
    case MsgKey::MsgId_Friend_Detail: {
      if (!inGame_) return {};
      std::string problem;
      auto answer = friendworld::detail(*this, body, problem);
      if (!problem.empty()) note(problem);
      return {answer};
    }
    case MsgKey::MsgId_Battle_InviteFight: {
      if (!inGame_) return {};
      std::string problem;
      auto answer = friendworld::inviteFight(body, problem);
      if (!problem.empty()) note(problem);
      return {answer};
    }
    case MsgKey::MsgId_Friend_RequestAddFriend:
    case MsgKey::MsgId_Friend_AgreeAddFriend:
    case MsgKey::MsgId_Friend_RefuseAddFriend:
    case MsgKey::MsgId_Friend_RemoveFriend:
    case MsgKey::MsgId_Friend_SendStamina:
    case MsgKey::MsgId_Friend_AcceptStamina:
      return inGame_ ? friendworld::onMessage(*this, id, body) : std::vector<Message>{};
    // Both kinds of battle end the same way: the answer that the fight left in finish_ is run.
    case MsgKey::MsgId_Battle_BattleFinished:
    case MsgKey::MsgId_Battle_BattleTowerFinished:
      return onFinished();
    case MsgKey::MsgId_Battle_BattleTower:
    case MsgKey::MsgId_Battle_SweepTower:
    case MsgKey::MsgId_Battle_ResetTower:
    case MsgKey::MsgId_Battle_BuyReviveTimes:
      // The tower is a member of the session, so its state belongs to this connection, and it is
      // called whether or not the role is in the game.
      return tower_.onMessage(*this, id, body, now());
    case MsgKey::MsgId_Card_Devour:
    case MsgKey::MsgId_Card_Evolve:
    case MsgKey::MsgId_Card_Change:
    case MsgKey::MsgId_Rush_Interactive:
    case MsgKey::MsgId_Card_RefreshSkill:
    case MsgKey::MsgId_Card_Study:
    case MsgKey::MsgId_Skill_DevourTest:
    case MsgKey::MsgId_Skill_Devour:
    case MsgKey::MsgId_Skill_LevelUp:
      return inGame_ ? growthworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Goddess_Active:
    case MsgKey::MsgId_Goddess_Open:
    case MsgKey::MsgId_Goddess_GetScore:
    case MsgKey::MsgId_Goddess_GetLock:
    case MsgKey::MsgId_Goddess_CloseBattle:
    case MsgKey::MsgId_Goddess_SaveBuff:
    case MsgKey::MsgId_Goddess_Upgrade:
    case MsgKey::MsgId_Goddess_FittleSkill:
    case MsgKey::MsgId_Goddess_Promote:
    case MsgKey::MsgId_Goddess_ActiveStar:
    case MsgKey::MsgId_Goddess_RefineSpar:
      return inGame_ ? goddessworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_EquipCreateNew:
    case MsgKey::MsgId_EquipGet:
    case MsgKey::MsgId_EquipSell:
    case MsgKey::MsgId_EquipDecompose:
    case MsgKey::MsgId_TechStatus:
    case MsgKey::MsgId_EquipDrag:
    case MsgKey::MsgId_EquipLock:
    case MsgKey::MsgId_EquipPower:
    case MsgKey::MsgId_Equip_AddGrid:
    case MsgKey::MsgId_EquipRecast:
    case MsgKey::MsgId_EquipRush:
      return inGame_ ? equipmentworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Item_ExChange:
    case MsgKey::MsgId_Item_Combine:
    case MsgKey::MsgId_Item_Sell:
    case MsgKey::MsgId_Lottery_BookChg:
      return inGame_ ? itemworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Arena_Update:
    case MsgKey::MsgId_Race_UpdateWorldHeroes:
    case MsgKey::MsgId_Race_Enter:
    case MsgKey::MsgId_Race_Battle:
    case MsgKey::MsgId_Race_BuyTimes:
    case MsgKey::MsgId_Race_Buy_CD:
    case MsgKey::MsgId_Race_Report:
      return inGame_ ? arenaworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_WorldBoss_Enter:
    case MsgKey::MsgId_WorldBoss_Leave:
    case MsgKey::MsgId_WorldBoss_MeetBoss:
    case MsgKey::MsgId_WorldBoss_UpdatePlayerInspire:
    case MsgKey::MsgId_WorldBoss_CleanCD:
    case MsgKey::MsgId_WorldBoss_PkPlayer:
      return inGame_ ? worldbossworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Arena_UpdateArenaNodes:
    case MsgKey::MsgId_Arena_Battle:
    case MsgKey::MsgId_Arena_GainRank:
    case MsgKey::MsgId_Arena_GainHonour:
    case MsgKey::MsgId_Arena_UpgradeRank:
    case MsgKey::MsgId_Arena_Out_Room:
    case MsgKey::MsgId_Rank_GainHonour:
      return inGame_ ? arenarooms::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_Ranking_Level:
    case MsgKey::MsgId_Ranking_Honour:
    case MsgKey::MsgId_Ranking_FightPower:
    case MsgKey::MsgId_Ranking_EliteBarrier:
    case MsgKey::MsgId_Ranking_CardQuanlity:
    case MsgKey::MsgId_Ranking_Equipment:
    case MsgKey::MsgId_Ranking_Lottery:
    case MsgKey::MsgId_Ranking_TowerPos:
      return inGame_ ? rankworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Mail_Update:
    case MsgKey::MsgId_Mail_Send:
    case MsgKey::MsgId_Mail_Open:
    case MsgKey::MsgId_Mail_Delete:
    case MsgKey::MsgId_Mail_GetPrize:
      return inGame_ ? mailworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_War_Update:
    case MsgKey::MsgId_War_Fire:
    case MsgKey::MsgId_War_CampKills:
    case MsgKey::MsgId_War_GetWarNode:
    case MsgKey::MsgId_War_Resport:
    case MsgKey::MsgId_War_BuyTimes:
    case MsgKey::MsgId_Ranking_AttackWins:
      return inGame_ ? fullwarworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Player_SetCampId:
    case MsgKey::MsgId_CampWar_PlayerEnter:
    case MsgKey::MsgId_CampWar_PlayerLeave:
    case MsgKey::MsgId_CampWar_Inspire:
      return inGame_ ? campwarworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Qualitying_InOut:
    case MsgKey::MsgId_Qualitying_TopRank:
    case MsgKey::MsgId_Qualitying_PkTarget:
    case MsgKey::MsgId_Qualitying_ReqBattleReport:
      return inGame_ ? qualifyworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Chat_Send:
    case MsgKey::MsgId_Chat_SendCommand:
    case MsgKey::MsgId_Chat_RequestLastChatList:
    case MsgKey::MsgId_Chat_HttpCheck:
    case MsgKey::MsgId_Friend_LvReigonInfo:
      return inGame_ ? chatworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_Quest_SubmitQuest:
    case MsgKey::MsgId_Activity_SubmitQuest:
    case MsgKey::MsgId_Common_ReportBug:
    case MsgKey::MsgId_ServerStart_RankingInfo:
      return inGame_ ? questworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_ColorfulGift_UpdatePay:
    case MsgKey::MsgId_ColorfulGift_AllGiftState:
    case MsgKey::MsgId_ColorfulGift_GainFir:
      return inGame_ ? shopworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_Burn_PkBoss:
    case MsgKey::MsgId_Burn_Buy:
    case MsgKey::MsgId_Burn_PlayerEnter:
    case MsgKey::MsgId_Burn_BuyCD:
      return inGame_ ? burnbossworld::onMessage(*this, id, body) : std::vector<Message>{};
    case MsgKey::MsgId_ColorfulGift_GainGift:
    case MsgKey::MsgId_ServerStart_GiftLimitAccept:
    case MsgKey::MsgId_SecondGift_Get:
    case MsgKey::MsgId_WeekGift_Get:
    case MsgKey::MsgId_PresentCard_Get:
    case MsgKey::MsgId_ActiveCode_Active:
      return inGame_ ? giftworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_Shop_RequestSecretShop:
    case MsgKey::MsgId_Shop_BuyBySecretShop:
    case MsgKey::MsgId_Shop_ResetSecretShop:
    case MsgKey::MsgId_Gift_Sales:
    case MsgKey::MsgId_Gift_Buy:
    case MsgKey::MsgId_Shop_BuyByShop:
    case MsgKey::MsgId_Shop_BuyBagSize:
    case MsgKey::MsgId_Shop_BuyFriendLimit:
    case MsgKey::MsgId_Shop_BuyLeadershipAdd:
    case MsgKey::MsgId_Shop_BuyGold:
    case MsgKey::MsgId_Shop_BuyPoolStamina:
      return inGame_ ? marketworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_Lottery_OpenHammer:
    case MsgKey::MsgId_Lottery_UseHammer:
    case MsgKey::MsgId_Guide_GetStaminaByHammer:
    case MsgKey::MsgId_GoldTree_Pray:
    case MsgKey::MsgId_Lottery_OpenEgg:
    case MsgKey::MsgId_Lottery_UseLuckyEgg:
      return inGame_ ? lotteryworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    case MsgKey::MsgId_Blackmarket_Open:
    case MsgKey::MsgId_Blackmarket_Aution:
      return inGame_ ? auctionworld::onMessage(*this, id, body, now()) : std::vector<Message>{};
    // Listed so that this reply passes in silence; the default branch would log it as unanswered.
    case MsgKey::MsgId_Gateway_DisconnectReply:
      return {};
    default:
      // Feature requests get no answer from these servers; say so once per id.
      if (unscripted_.insert(id).second)
        note("message " + std::to_string(id) + " " + std::string(MsgKey::nameOf(id)) + " has no answer here");
      return {};
  }
}

// Returns the server's time together with the client's own value.
std::vector<Message> GameSession::onTimestamp(const Bytes& body) {
  BodyReader r(body);
  int32_t client = 0;
  if (!r.i32(client)) {
    note("message 86 without its time; dropped");
    return {};
  }
  return {script::timestamp(now(), client)};
}

// The checks run in a fixed order: complete body, world, server id, then the hash. Only a login
// that passes them all sets user_, which role creation relies on. The user then enters with the
// existing role or is sent to the creation screen.
std::vector<Message> GameSession::onLogin(const Bytes& body) {
  BodyReader r(body);
  int32_t type = 0, time = 0, pid = 0, regdate = 0, nonKid = 0, worldId = 0, fromWorldId = 0, serverId = 0;
  std::string user, hash, source, sid;
  // The fields have no names on the wire, so the order of these reads is the format. Swapping two
  // of them would misread all that follow.
  if (!(r.i32(type) && r.text(user) && r.i32(time) && r.text(hash) && r.i32(pid) && r.text(source) && r.text(sid) &&
        r.i32(regdate) && r.i32(nonKid) && r.i32(worldId) && r.i32(fromWorldId) && r.i32(serverId))) {
    note("message 81 is shorter than its twelve fields; dropped");
    return {};
  }
  if (crossWorld_ != 0) {
    // The origin world known from an earlier login on this connection is passed along, because a
    // repeated login may give 0 for it.
    if (auto why = CrossWorld::refusal(pack_, crossWorld_, worldId, fromWorldId, crossOrigin_)) {
      note("cross world: login of \"" + user + "\" refused: " + *why);
      return {script::loginResponse(kLoginRefused, kWrongWorld)};
    }
    // With 0 the remembered origin stays: after a login from world 12, a second one with 0 is
    // logged as coming from 12.
    if (fromWorldId == 0) {
      note("cross world: login of \"" + user + "\" again, from world " + std::to_string(crossOrigin_));
    } else {
      crossOrigin_ = fromWorldId;
      note("cross world: login of \"" + user + "\" from world " + std::to_string(fromWorldId));
    }
  } else if (worldId != pack_.worldId) {
    note("login of \"" + user + "\" for world " + std::to_string(worldId) + " refused");
    return {script::loginResponse(kLoginRefused, kWrongWorld)};
  }
  // A missing server id gets its own refusal code, before the hash is looked at.
  if (serverId == 0) return {script::loginResponse(kLoginRefused, kNoServer)};
  // Either the hash of the account's last token check, or the review build's direct-login hash.
  bool tokenOk = accounts_.tokenHashMatches(user, hash);
  // For pid 5 and user 77 the hashed text is 5_77 followed by the pack's suffix. An empty user is
  // ruled out first.
  bool directOk =
      !user.empty() && hash == platform::codec::md5Hex(std::to_string(pid) + "_" + user + pack_.directLoginSuffix);
  if (user.empty() || (!tokenOk && !directOk)) {
    note("login of \"" + user + "\" refused: the hash matches no token check");
    return {script::loginResponse(kLoginRefused, kBadLogin)};
  }
  user_ = user;
  // A second login on a connection already in the game closes the game again until enter has run
  // for the new user.
  inGame_ = false;
  if (auto role = accounts_.role(user)) {
    note("\"" + user + "\" logs in as " + role->name);
    return enter(*role);
  }
  // user_ stays set, and that is what lets the creation message that follows find its account.
  note("\"" + user + "\" has no role yet");
  return {script::switchState(MsgKey::State_CreateRole)};
}

// Builds a draft, lets Accounts check the name and store it, then enters with the stored role. A
// refused name is answered with its reason and leaves user_ as it was, so the client can try
// another name on the same connection.
std::vector<Message> GameSession::onCreate(const Bytes& body) {
  BodyReader r(body);
  int32_t vocation = 0, gender = 0, camp = 0, inviter = 0;
  std::string name;
  if (!(r.i8(vocation) && r.i8(gender) && r.i8(camp) && r.text(name) && r.i32(inviter))) {
    note("message 82 is shorter than its five fields; dropped");
    return {};
  }
  if (user_.empty()) {
    note("role creation before a login; dropped");
    return {};
  }
  // One role per user: a repeated creation message is dropped without an answer and cannot replace
  // the role.
  if (accounts_.role(user_)) {
    note("\"" + user_ + "\" already has a role; creation dropped");
    return {};
  }
  Role draft;
  draft.user = user_;
  // A user name that is not a plain number gives the id 0.
  draft.userId = numberOf(user_);
  draft.name = name;
  draft.vocation = vocation;
  draft.gender = gender;
  draft.camp = camp;
  // An unknown inviter does not stop the creation; it is stored as 0, the same as no inviter.
  draft.inviterId = inviter != 0 && accounts_.actorExists(inviter) ? inviter : 0;
  draft.stamina = pack_.stamina;
  draft.money = kStartMoney;
  draft.gold = kStartGold;
  // The stages are marked on the draft, so createRole stores them along with the rest. With a
  // setting of 0 the stage list is not even loaded.
  if (const int32_t cleared = accounts_.newRoleCleared(); cleared > 0)
    campaignfight::clearStages(draft, cleared, campaignfight::stages(pack_.root));
  const bool tutorial = accounts_.newRolesMeetTutorial();
  std::vector<int32_t> cards;
  for (const auto& c : tutorial ? pack_.tutorialCards : pack_.starterCards) cards.push_back(c.id);
  // The whole fodder list is added once per round, behind the first cards: with two rounds of
  // cards A and B the order is A, B, A, B.
  for (int i = 0; i < PackData::kFodderEach; ++i)
    for (const auto& c : pack_.fodderCards) cards.push_back(c.id);
  // The draft is moved away here; from now on the role to use is the one in the result, which has
  // its actor id.
  auto created = accounts_.createRole(std::move(draft), cards, tutorial ? 1 : 3);
  using Check = Accounts::NameCheck;
  // The result's role is read only under Ok. The other cases each turn one name check into the
  // code that the client is shown.
  switch (created.check) {
    case Check::Ok:
      note("role \"" + created.role->name + "\" (actor " + std::to_string(created.role->actorId) + ") created");
      return enter(*created.role);
    case Check::Short:
      return {script::loginResponse(kNameRefused, kNameShort)};
    case Check::Long:
      return {script::loginResponse(kNameRefused, kNameLong)};
    case Check::Broken:
      return {script::loginResponse(kNameRefused, kNameBroken)};
    case Check::Filtered:
      return {script::loginResponse(kNameRefused, kNameFiltered)};
    case Check::Taken:
      return {script::loginResponse(kNameRefused, kNameTaken)};
  }
  // Reached only by a check value that has no case above.
  return {};
}

// Id 0 counts as no invitation and is answered as not found without asking the accounts.
std::vector<Message> GameSession::onInviteCheck(const Bytes& body) {
  BodyReader r(body);
  int32_t id = 0;
  if (!r.i32(id)) {
    note("message 87 without its invite id; dropped");
    return {};
  }
  return {script::inviteCheck(id != 0 && accounts_.actorExists(id))};
}

// Each message adds a single point, up to the pack's limit. With a limit of 50, a role at 49 goes
// to 50 and the next message gets no answer. A role above the limit keeps what it has.
std::vector<Message> GameSession::onStamina() {
  if (!inGame_) return {};
  auto role = accounts_.role(user_);
  if (!role || role->stamina >= pack_.stamina) return {};
  role->stamina += 1;
  accounts_.update(*role);
  return {script::playerUpdate(*role, {{Attr::Player_Stamina, role->stamina, {}}})};
}

// The progress is kept as the client's text, without being interpreted, and sent back as the
// player's attribute.
std::vector<Message> GameSession::onGuide(const Bytes& body) {
  BodyReader r(body);
  std::string progress;
  if (!r.text(progress)) {
    note("message 192 without its text; dropped");
    return {};
  }
  if (!inGame_) return {};
  auto role = accounts_.role(user_);
  if (!role) return {};
  role->guide = progress;
  accounts_.update(*role);
  note("guide progress of \"" + role->name + "\" stored: \"" + progress + "\"");
  // A text attribute travels in the third field, so the number beside it is just 0.
  return {script::playerUpdate(*role, {{Attr::Player_Guide, 0, progress}})};
}

// Serves both selling and detaching; the id tells removeCards which one is meant. It works on the
// copy of the role, so when it returns nothing the copy is thrown away and the stored role stays
// as it was.
std::vector<Message> GameSession::onCardRemoval(int32_t id, const Bytes& body) {
  if (!inGame_) return {};
  auto role = accounts_.role(user_);
  if (!role) return {};
  std::string problem;
  const bool sell = id == MsgKey::MsgId_Card_Sell;
  auto removed = cardworld::removeCards(*role, body, id, pack_, problem);
  // Logged before the result is tested, since a removal that succeeds can still have something to
  // report.
  if (!problem.empty()) note(problem);
  if (!removed) return {};
  accounts_.update(*role);
  std::vector<Message> out{removed->destroyed};
  // Only a sale changes the gold on screen. The figure is read after the removal, so it already
  // contains the proceeds, and it follows the message that takes the cards away.
  if (sell) out.push_back(script::playerUpdate(*role, {{Attr::Player_Gold, role->gold, {}}}));
  return out;
}

// The lock is stored before the answer is returned, so the client is not told of a state the
// account lacks.
std::vector<Message> GameSession::onCardLock(const Bytes& body) {
  if (!inGame_) return {};
  auto role = accounts_.role(user_);
  if (!role) return {};
  std::string problem;
  auto answer = cardworld::lock(*role, body, problem);
  if (!answer) {
    note(problem + "; dropped");
    return {};
  }
  accounts_.update(*role);
  return {*answer};
}

// The handler changes the copy of the role and returns its answers. An empty list means refusal:
// the reason is logged and nothing is stored. The fight power put in front is worked out after the
// handler has run, so it fits the new formation.
std::vector<Message> GameSession::onFormation(const Bytes& body,
                                              std::vector<Message> (*handle)(Role&, const Bytes&, std::string&)) {
  if (!inGame_) return {};
  auto role = accounts_.role(user_);
  if (!role) return {};
  std::string problem;
  auto answers = handle(*role, body, problem);
  if (answers.empty()) {
    note(problem + "; dropped");
    return {};
  }
  accounts_.update(*role);
  // The formation screen shows the player's fight power as it stands when the screen is built, which the
  // formation's answer may do at once: the new figure goes first.
  answers.insert(answers.begin(),
                 script::playerUpdate(*role, {{Attr::Player_FightPower, script::fightPowerOf(*role, pack_), {}}}));
  return answers;
}

// Gives nothing between login and entry, even when the account already has a role, so modules that
// ask here see no role until the game is open.
std::optional<Role> GameSession::role() const { return inGame_ ? accounts_.role(user_) : std::nullopt; }

// A fight leaves its closing step in finish_, and the client's finished message triggers it.
// Without such a step the message is dropped, so one fight cannot be settled twice.
std::vector<Message> GameSession::onFinished() {
  if (!inGame_ || !finish_) {
    note("message 142 with no fight outstanding; dropped");
    return {};
  }
  FinishAnswer answer = std::move(finish_);
  // Cleared before the call: the move alone does not promise an empty finish_, and clearing it
  // afterwards would wipe out a new step set by the answer itself.
  finish_ = nullptr;
  return answer(*this);
}

// The single way into the game, for old and new roles alike. It takes the role by value, completes
// it with the grants, builds the messages from it and stores it once at the end.
std::vector<Message> GameSession::enter(Role role) {
  // Read once, so that grants, entry messages and the login time all agree even if the clock ticks
  // meanwhile.
  int32_t t = now();
  // The grants come before any message is built, because the entry messages show the role as it
  // stands after them.
  goddessworld::grant(role, pack_);
  lotteryworld::grant(role);
  giftworld::grant(role, t);
  // Without a set opening time the world counts as opened at this very moment.
  auto out = script::gameEntry(role, pack_, t, worldOpened_ > 0 ? worldOpened_ : t);
  for (auto& m : rankworld::entry(role)) out.push_back(std::move(m));
  for (auto& m : friendworld::entry()) out.push_back(std::move(m));
  for (auto& m : questworld::entry(role, t, worldOpened_ > 0 ? worldOpened_ : t)) out.push_back(std::move(m));
  for (auto& m : shopworld::entry(role, t)) out.push_back(std::move(m));
  for (auto& m : marketworld::entry(role)) out.push_back(std::move(m));
  for (auto& m : giftworld::entry(role, t)) out.push_back(std::move(m));
  for (auto& m : goddessworld::entry(role, pack_)) out.push_back(std::move(m));
  // Set after the entry messages are built, so the modules above still see the time of the
  // previous login.
  role.lastLogin = t;
  // This one update stores the grants and the login time together; leaving it out would show the
  // client things the account does not hold.
  accounts_.update(role);
  inGame_ = true;
  // Called with inGame_ already true but before the caller has the messages, so what the callback
  // starts must not count on the client having received them.
  if (onEntry_) onEntry_(*this);
  return out;
}

}  // namespace devserver
