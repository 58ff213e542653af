#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

namespace devserver {

// One card a role owns.
struct OwnedCard {
  int32_t guid = 0;
  int32_t cardId = 0;
  int32_t level = 1;
  int32_t exp = 0;            // card exp within its level
  int32_t formationPos = -1;  // 0 to 8 in formation 0, -1 outside it
  uint32_t lock = 0;          // lock bits besides the campaign bit, which formationPos gives
  int32_t rushLevel = 0;      // breakthrough steps taken (Card_RushLevel)
  // The card's skills (growthworld): captain and buff skill ids (0 none), the skill's level and exp.
  int32_t captainSkill = 0;
  int32_t buffSkill = 0;
  int32_t skillLevel = 1;
  int32_t skillExp = 0;
};

// A goddess of a role: her card (lock bit 1 activated, bit 2 in battle), her active skill, her halo (the halo
// skill, then the buffs of slots 1 to 9) and her energy.
struct OwnedGoddess {
  OwnedCard card;
  int32_t skill = 0;
  std::array<int32_t, 10> halo{};
  int32_t energy = 0;
  int32_t minutesToFull = 0;
};

// One piece of equipment of a role, as the equipment sync record carries it.
struct OwnedEquip {
  int32_t equipId = 0;
  int32_t guid = 0;
  int32_t cardGuid = 0;  // the wearing card, 0 for none
  int32_t level = 1;
  int32_t power = 0;
  int32_t lock = 0;
  int32_t pos = 2;  // 1 workshop output, 2 box, 3 worn
  int32_t index = 0;
  int32_t rushLevel = 0;
  int32_t attrType = 0;  // the saved recast attribute (1 to 10, 0 none) and its value
  int32_t recastVal = 0;
  int32_t rolledType = 0;  // the last roll not saved yet
  int32_t rolledVal = 0;
};

// One mail of a role's mailbox (mailworld): a system mail when sender is empty. Attachments are currencies and
// [kind, table id, count] triples (0 card, 1 item, 2 equipment); claimed once granted.
struct DevMail {
  int32_t id = 0;
  std::string sender;
  int32_t senderId = 0;
  std::string title;
  std::string text;
  int32_t time = 0;
  int32_t state = 0;  // 2 read
  bool needOpen = false;
  bool claimed = false;
  int32_t money = 0, gold = 0, exp = 0, stamina = 0, honour = 0;
  std::vector<std::array<int32_t, 3>> triples;
  bool hasPrize() const { return !claimed && (money || gold || exp || stamina || honour || !triples.empty()); }
};

// The secret shop of a role (marketworld): the nine slots' row ids and bought flags, the kind of the list (1
// senior), when it renews (epoch seconds, 0 before the first list) and how often it has.
struct SecretShop {
  std::array<int32_t, 9> ids{};
  std::array<int32_t, 9> bought{};
  int32_t kind = 0;
  int32_t renewAt = 0;
  int32_t renewals = 0;
};

// The diamond shop's purchases of a role (marketworld).
struct ShopPurchases {
  static constexpr int32_t kStartPool = 150;  // the stamina every role's pool holds at first
  int32_t pool = kStartPool;                  // Player_PoolStamina
  int32_t leadership = 0;                     // Player_LeadershipAdd
  uint32_t goldTimes = 0;            // Player_BuyGoldTimes: tier 1 bits 0-7, tier 2 bits 8-15, tier 3 from bit 16
  int32_t friends = 0;               // friend places bought (Player_FriendLimit)
  int32_t bagPlaces = 0;             // card places bought (Player_BagSize)
  std::map<int32_t, int32_t> packs;  // gift packs bought, by gift id
};

// The gift states of a role (giftworld), made at its first gift message: the colourful gift's degree, spend and
// open states (1 not yet, 2 claimable, 3 claimed), its degrees left and spending; the limited gifts and when they
// end; the second gifts' flags and stock; the week gifts' points and stock; the present-card flags.
struct GiftStates {
  bool made = false;
  int32_t open = 2, degree = 2, nowDegree = 7, consum = 0, created = 0;
  std::array<int32_t, 18> spend{};
  std::array<int32_t, 3> limit{2, 1, 1};
  int32_t limitEnd = 0;
  uint32_t second = 65536;  // position 0 activated
  std::array<int32_t, 3> stock{5, 5, 0};
  int32_t weekPoint = 200;
  std::array<int32_t, 4> weekStock{5, 5, 5, 0};
  uint32_t present = 32;
};

// One fight of a role in the cross-server qualifying (qualifyworld), as 863 carries it.
struct QualifyRecord {
  int32_t reportId = 0;
  int32_t time = 0;  // epoch seconds of the fight
  std::string targetName;
  int32_t targetServerId = 0;
  int32_t targetOrder = 0;
  int32_t area = 0;
  int32_t score = 0;
  int32_t result = 0;  // 1 won
};

// A role on the game server, keyed by the account id the login message carries.
struct Role {
  std::string user;
  int32_t userId = 0;  // the account id as a number, 0 when it is not one
  int32_t actorId = 0;
  std::string name;
  int32_t vocation = 1;
  int32_t gender = 0;
  int32_t camp = 0;
  int32_t inviterId = 0;
  int32_t level = 1;
  int32_t exp = 0;
  int32_t stamina = 0;
  int32_t money = 0;
  int32_t gold = 0;
  std::string guide;
  int32_t lastLogin = 0;  // seconds since the epoch, 0 before the first game entry
  std::vector<OwnedCard> cards;
  int32_t rank = 0;                                // military rank (Player_Rank)
  int32_t honour = 0;                              // Player_Honour
  std::vector<std::pair<int32_t, int32_t>> items;  // the item bag: item id and count, in the bag's order
  // Equipment in its three places, the workshop's five technicians (1 available) and the energy held.
  std::vector<OwnedEquip> equipment;
  std::array<int32_t, 5> techStates{1, 0, 0, 0, 0};
  int32_t equipPower = 0;
  int32_t nextEquipGuid = 1;
  int32_t equipGrids = 50;  // open box cells (Player_EquipGridNum)
  int32_t equipRolls = 0;   // recast rolls and refine attempts so far, which pick their outcomes
  int32_t equipRushes = 0;

  // The campaign: per difficulty the Csv_Index of the first stage not passed (Player_Barrier,
  // Player_EliteBarrier, Player_HellBarrier); then one digit per entry of the campaign-info lists: today's
  // entries of each elite and hell stage by Csv_Index, perfect wins by stage id - 10000, perfect-clear box
  // states (0 not active, 1 ready, 2 claimed) by dungeon id - 1000.
  int32_t barrier = 0;
  int32_t eliteBarrier = 0;
  int32_t hellBarrier = 0;
  std::string eliteEntries;
  std::string hellEntries;
  std::string perfectWins;
  std::string boxStates;
  // The towers: each one's total of floors cleared and its floors cleared in layers 1 to 8. The purgatory
  // tower's layers 1 to 3 do not exist, so its total starts past them (30: layer 4 reached).
  std::array<int32_t, 9> trialTower{};
  std::array<int32_t, 9> purgatoryTower{30};
  // One counter each for both towers: layer resets used today, revives used.
  int32_t towerResets = 0;
  int32_t towerRevives = 0;
  // Perfect clears, one character per floor ("1" perfect): trial floors from 1, purgatory floors from 1031.
  std::string trialFlags;
  std::string purgatoryFlags;
  // The goddesses, in the server's order; given once, at the first game entry.
  std::vector<OwnedGoddess> goddesses;
  bool goddessesGiven = false;
  int32_t goddessStarId = 0;     // the last lit constellation star (Player_GoddessStarId); below 1000 none
  int32_t goddessStarTimes = 0;  // free constellation tries left (Player_GoddessActStarTimes)
  bool starsGiven = false;       // the constellation's start, the promotion's cards and bottles given
  // The arena ladder as this role sees it (arenaworld): who stands at each rank (0 the role itself; empty before
  // the first visit), today's challenges, the cooldown's end (epoch seconds) and the role's fight records.
  struct ArenaRecord {
    int32_t opponent = 0;  // the ladder player's id
    int32_t at = 0;        // epoch seconds of the fight
    int32_t attack = 0;
    int32_t myOrder = 0;
    int32_t destOrder = 0;
    int32_t result = 0;
    int32_t reportId = 0;
  };
  std::vector<int32_t> arenaLadder;
  int32_t arenaTimes = 0, arenaBuyTimes = 0, arenaBuyUseTimes = 0, arenaStreak = 0, arenaBestStreak = 0;
  int32_t arenaBestOrder = 0;
  int32_t arenaCdUntil = 0;
  std::vector<ArenaRecord> arenaRecords;
  // The arena room held (arenarooms): kind 0 domain, 2 mixed, 3 none; its id and difficulty, when it was taken
  // and the last minute its honour was counted; the honour gathered and not claimed; the day (epoch days) of
  // the last salary; today's room challenges of each kind.
  int32_t roomType = 3, roomId = 0, roomLv = 0, roomTakenAt = 0, roomCountedAt = 0;
  int32_t arenaHonour = 0, rankHonour = 0;
  int32_t salaryDay = -1;
  int32_t mixedTimes = 0, domainTimes = 0;
  // The mailbox (mailworld), filled on the role's first mail request; nextMailId 0 until then.
  std::vector<DevMail> mailbox;
  int32_t nextMailId = 0;
  // Recharges (shopworld): the total (Player_Pay, ten to the yuan) and the first-recharge state (1 none yet,
  // 2 claimable, 3 claimed).
  int32_t pay = 0;
  int32_t firstPay = 1;
  // Chat-command rights (Player_Right): 0 for an ordinary player.
  uint32_t right = 0;
  // Card skills (growthworld): captain-skill re-rolls taken free (Player_FreeStudyCount) and the re-roll offered
  // and not yet taken, by kind (0 captain, 1 buff) and card guid.
  int32_t freeStudyUsed = 0;
  std::array<std::map<int32_t, int32_t>, 2> skillOffers;
  // The shops (marketworld) and the gifts (giftworld).
  SecretShop secretShop;
  ShopPurchases purchases;
  GiftStates gifts;
  // The cross-server qualifying's fight records, oldest first.
  std::vector<QualifyRecord> qualifyRecords;
};

// The in-memory accounts of the publisher's web scripts and the roles of the game server, shared by the
// web threads and the game thread. Nothing is kept across runs.
class Accounts {
 public:
  // Actor ids start here, so every role has an invite code (actor ids of 100 and up).
  static constexpr int32_t kFirstActorId = 10001;
  static constexpr int32_t kFirstUserId = 100001;
  static constexpr int32_t kFirstCardGuid = 1000001;

  enum class Registered { Created, Again, Taken };
  // A new account, or the same name with the same password again; passwordSha1 is the lower-case SHA-1.
  Registered registerAccount(const std::string& name, const std::string& passwordSha1);

  struct Session {
    std::string userId;
    std::string session;
  };
  // Any name logs in: an unknown one is created with this password; a known one needs its password.
  std::optional<Session> login(const std::string& name, const std::string& passwordSha1);
  // The login hash for message 81 when the session is the account's current one.
  std::optional<std::string> checkToken(const std::string& userId, const std::string& session);
  // The hash is the one the last token check of that account gave.
  bool tokenHashMatches(const std::string& userId, const std::string& hash) const;

  std::optional<Role> role(const std::string& user) const;
  bool actorExists(int32_t actorId) const;
  // The role of an actor id, or none.
  std::optional<Role> roleOfActor(int32_t actorId) const;

  enum class NameCheck { Ok, Short, Long, Broken, Filtered, Taken };
  static NameCheck checkNameForm(const std::string& name);
  // Creates the role when the name passes and is free; the check and the claim are one step.
  struct Created {
    NameCheck check = NameCheck::Ok;
    std::optional<Role> role;
  };
  // The first `team` cards stand in formation 0, the first of them as captain in the centre. An account whose
  // name starts with "vet" gets the veteran preset (growthworld::veteran) on top.
  Created createRole(Role draft, const std::vector<int32_t>& starterCards, size_t team = 3);
  // The tutorial progress (Player_Guide) every new role starts with; empty: the whole tutorial.
  void setNewRoleGuide(std::string progress);
  // Whether new roles meet the tutorial (their progress is not "allDone").
  bool newRolesMeetTutorial() const;
  // The level every new role starts at (1 unless set; the towers open at 5).
  void setNewRoleLevel(int32_t level);
  // The camp every new role starts with (unset: none, or the alliance for a role started past the choice's level).
  void setNewRoleCamp(std::optional<int32_t> camp);
  // The stamina every new role starts with instead of the one its draft brings (unset: the draft's).
  void setNewRoleStamina(std::optional<int32_t> stamina);
  // How many normal stages, from the first, every new role starts with won perfectly (0 unless set).
  void setNewRoleCleared(int32_t stages);
  int32_t newRoleCleared() const;
  // New roles' bags filled with this fodder card up to that many cards (0: as their draft brings them), so the
  // next stage they start shows the bag-full dialog.
  void setNewRoleFullBag(int32_t bagSize, int32_t fodderCardId);
  // A card of new roles raised to the level its evolution asks, with the gold and the items the evolution takes.
  struct Evolvable {
    int32_t cardId = 0;
    int32_t level = 1;
    int32_t gold = 0;
    std::vector<std::pair<int32_t, int32_t>> items;  // item id and count
  };
  void setNewRoleEvolvable(std::optional<Evolvable> evolvable);
  // Stores a changed copy of an existing role.
  void update(const Role& role);

  size_t accountCount() const;
  size_t roleCount() const;

  // State of the dev world that no one role owns (the auction's offers): one object of each type, made at first use
  // and kept as long as these accounts; the caller guards what it holds.
  template <class T>
  T& world() {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& slot = world_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }

 private:
  struct Account {
    std::string name;
    std::string userId;
    std::string passwordSha1;
    std::string session;
    std::string hash;
  };
  std::string randomHex(size_t bytes);
  // The veteran preset for a draft of a "vet..." account; the caller holds the lock.
  void applyVeteranPreset(Role& draft);
  // The full bag and the evolvable card when set; the caller holds the lock.
  void applyGrowthOptions(Role& draft);
  Account& newAccount(const std::string& name, const std::string& passwordSha1);

  mutable std::mutex mutex_;
  std::map<std::string, Account> byName_;
  std::map<std::string, std::string> nameOfUser_;  // user id -> account name
  std::map<std::string, Role> roles_;              // by user
  std::string newRoleGuide_;
  int32_t newRoleLevel_ = 1;
  std::optional<int32_t> newRoleStamina_;
  std::optional<int32_t> newRoleCamp_;
  int32_t newRoleCleared_ = 0;
  int32_t newRoleBagSize_ = 0;
  int32_t newRoleFodder_ = 0;
  std::optional<Evolvable> newRoleEvolvable_;
  int32_t nextUserId_ = kFirstUserId;
  int32_t nextActorId_ = kFirstActorId;
  int32_t nextCardGuid_ = kFirstCardGuid;
  std::mt19937_64 random_{std::random_device{}()};
  std::map<std::type_index, std::shared_ptr<void>> world_;
};

struct PackData;
// The card bag a role of that level holds by the pack's exp table (0 when the table has no such level).
int32_t bagSizeAt(const PackData& pack, int32_t level);
// The first tutorial card that is white (quality 2, type 0) and evolves, at its evolution's level with the
// evolution's gold and items; nullopt when the pack has none.
std::optional<Accounts::Evolvable> evolvablePreset(const PackData& pack);

}  // namespace devserver
