/*
 * Keeps the arena state for the screens and answers lookups of ranks, rooms and rewards. Most
 * setters store the value first and then raise their event, so a listener that reads the model
 * back sees the new state. The row lookups find nothing until init() has run with the tables
 * loaded. Rewards and mixed-room lookups also depend on the player's current level, so their
 * results change as the player levels up.
 */
#include "arena/ArenaModel.h"

#include <utility>

#include "arena/AreanSelfInfo.h"
#include "cards/CardLayoutModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/RaceInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
const Player& player() { return PlayerCtrl::getInstance().playerData; }

// The level band of the mixed rooms and their honour keys: 1 for levels 1 to 29 ... 5 from 75; 0 below 1.
int32_t levelBand(int32_t level) {
  if (level < 1) return 0;
  if (level < 30) return 1;
  if (level < 50) return 2;
  if (level < 65) return 3;
  if (level < 75) return 4;
  return 5;
}

// An unknown id gets the last row, not null; null comes back when the list is empty or its last
// entry is null. Callers that need "no such row" must check the id themselves.
CsvRowPtr rowById(const std::vector<CsvRowPtr>& rows, int32_t id) {
  for (const auto& r : rows)
    if (r && r->getInt32("Csv_Id") == id) return r;
  return rows.empty() ? nullptr : rows.back();
}
}  // namespace

AreanSelfInfo& AreanSelfInfo::Instance() { return platform::Singleton<AreanSelfInfo>::getInstance(); }

ArenaModel::ArenaModel() {
  for (int32_t i = 0; i < 5; ++i) tabArr.push_back(lan(KeyWord::StrId_Arena_Tier1 + i));
}

void ArenaModel::init() {
  auto& csv = CsvManager::Instance();
  // Leaves inited_ false while the tables are not loaded, so a later call can still fill the
  // lists. After the first fill it returns at once, which keeps rows from being added twice.
  if (inited_ || !csv.isCsvInit()) return;
  auto& ranks = csv.rankHonourCsv();
  const int32_t n = static_cast<int32_t>(ranks.getDataLength());
  // Rank ids run from 0 to n - 1, while the room ids below run from 1 to m.
  for (int32_t id = 0; id < n; ++id) rankList_.push_back(ranks.getRecord(id));
  auto& rooms = csv.rankRoomCsv();
  const int32_t m = static_cast<int32_t>(rooms.getDataLength());
  for (int32_t id = 1; id <= m; ++id) roomRows_.push_back(rooms.getRecord(id));
  inited_ = true;
}

CsvRowPtr ArenaModel::rankHonourByLevel(int32_t level) const { return rowById(rankList_, level); }
CsvRowPtr ArenaModel::rankRoomByNum(int32_t roomId) const { return rowById(roomRows_, roomId); }

// Unlike rankHonourByLevel, an unknown level gives an empty name here and does not fall back to
// the last row.
std::string ArenaModel::rankHonourNameByLvCamp(int32_t level, int32_t camp) const {
  for (const auto& r : rankList_) {
    if (!r) break;  // the walk stops at the first empty place
    if (r->getInt32("Csv_Id") != level) continue;
    if (camp == CAMP_ALLIANCE) return r->getString("Csv_RankName1");
    if (camp == CAMP_TRIBE) return r->getString("Csv_RankName2");
    return "";
  }
  return "";
}

std::string ArenaModel::rankHonourURLByLvCamp(int32_t level, int32_t camp) {
  // Picture numbers are one above the level, so level 0 uses rankHonour_a1. The sum is widened so
  // that the largest level cannot overflow.
  const std::string n = std::to_string(int64_t{level} + 1);
  // Below level 26 both camps share the "a" pictures. From 26 on the camp decides: level 30 gives
  // rankHonour_a31 for the alliance, rankHonour_b31 for the tribe and an empty name for other
  // camps.
  if (level < 26 || camp == CAMP_ALLIANCE) return "rankHonour_a" + n;
  return camp == CAMP_TRIBE ? "rankHonour_b" + n : std::string();
}

std::string ArenaModel::rankHonourPngUrlByLvCamp(int32_t level, int32_t camp) {
  // A player without a camp would get an empty name from level 26 on, so the first picture stands
  // in.
  if (level >= 26 && camp == 0) return "rankHonour_a1";
  return rankHonourURLByLvCamp(level, camp);
}

std::string ArenaModel::getOccupationRoomName(int32_t roomType, int32_t roomId, int32_t difficult) const {
  if (roomType == ROOMTYPE_DOMAIN) return getDomainRoom(roomId);
  if (roomType == ROOMTYPE_MIXED) return getRoomDifficult(difficult);
  return "未占领";
}

std::string ArenaModel::getDomainRoom(int32_t roomId) const {
  if (roomId < 0) return "";
  if (roomId == 0) return "未占领";
  // Rooms map to tiers by range: 1 is tier 0, 2 to 4 tier 1, 5 to 10 tier 2, 11 to 30 tier 3, and
  // 31 upwards tier 4.
  size_t tier = 4;
  if (roomId == 1)
    tier = 0;
  else if (roomId <= 4)
    tier = 1;
  else if (roomId <= 10)
    tier = 2;
  else if (roomId <= 30)
    tier = 3;
  return tier < tabArr.size() ? tabArr[tier] : std::string();
}

std::string ArenaModel::getRoomDifficult(int32_t difficult) {
  switch (difficult) {
    case ROOM_SIMPLE:
      return lan(1276);
    case ROOM_NORMAL:
      return lan(1260);
    case ROOM_HARD:
      return lan(1234);
    default:
      return "";
  }
}

int32_t ArenaModel::getCurDuelRoomId() {
  const int32_t band = levelBand(static_cast<int32_t>(player().Player_Level));
  // Bands 1 to 5 map onto room ids 6 to 10; level 40 is band 2 and gives 6 + 2 - 1 = 7. Band 0 has
  // no room and gives 0.
  return band == 0 ? 0 : ROOMID_MIXED1 + band - 1;
}

int32_t ArenaModel::getArenaHonour(int32_t roomType, int32_t roomId, int32_t difficult) const {
  if (roomType == ROOMTYPE_DOMAIN) {
    // No room held earns nothing; the row lookup would fall back to the last room's rate.
    if (roomId <= 0) return 0;
    auto row = rankRoomByNum(roomId);
    return row ? row->getInt32("Csv_Honour") : 0;
  }
  if (roomType != ROOMTYPE_MIXED) return 0;
  static const char* kWords[] = {"Weak", "General", "Strong"};
  const int32_t band = levelBand(static_cast<int32_t>(player().Player_Level));
  if (difficult < 0 || difficult > 2 || band == 0) return 0;
  // The key joins difficulty word and level band: difficulty 1 at level 40 reads
  // ArenaHonQua_MixedGeneral2. The checks above keep the index inside kWords and rule out band 0.
  const std::string key = std::string("ArenaHonQua_Mixed") + kWords[difficult] + std::to_string(band);
  return CsvManager::Instance().configCsv().configValueByName(key);
}

int32_t ArenaModel::getGoldByRank(int32_t rank) {
  auto row = RaceInfo::getRecord(rank);
  if (!row) return 0;
  // Base plus growth times level, multiplied in 64 bits and then clamped to the 32-bit result. A
  // rank without a row earns 0.
  return Utils::clampInt32(row->getInt("Csv_BaseGold") + row->getInt("Csv_GrowGold") * int64_t{player().Player_Level});
}

int32_t ArenaModel::getHorourByRank(int32_t rank) {
  auto row = RaceInfo::getRecord(rank);
  if (!row) return 0;
  return Utils::clampInt32(row->getInt("Csv_BaseHonour") +
                           row->getInt("Csv_GrowHonour") * int64_t{player().Player_Level});
}

int32_t ArenaModel::getArenaChallengCount() {
  const auto& s = AreanSelfInfo::Instance();
  // Free attempts left plus bought ones not yet used: with 15 used, 2 bought and 1 of those used,
  // 15 - 15 + (2 - 1) leaves 1. The result is not floored at zero, so callers test for <= 0.
  return FREE_CHALLENGES - s.times + (s.buyTimes - s.buyUseTimes);
}

HeroesInfoPtr ArenaModel::getSelfInfo() {
  auto info = std::make_shared<HeroesInfo>();
  const auto& p = player();
  info->actorId = static_cast<int32_t>(p.Player_ActorId);
  info->level = static_cast<int32_t>(p.Player_Level);
  info->actorName = p.Player_Name.value_or("");
  info->order = AreanSelfInfo::Instance().order;
  auto lead = ModenManager::getInstance().initCardLayoutModel().getLeadCardTeamByType(0);
  // Without a lead card in team type 0, cardId keeps its default.
  if (lead && lead->card) info->cardId = static_cast<int32_t>(lead->card->Card_Id);
  return info;
}

// Replaces the entry at the target's own index. A null target or an index outside the list changes
// nothing, but the event is raised all the same.
void ArenaModel::challengeTargetChanged(const HeroesInfoPtr& info) {
  if (info && challengeList_ && info->index >= 0 && static_cast<size_t>(info->index) < challengeList_->size())
    (*challengeList_)[static_cast<size_t>(info->index)] = info;
  raise(CHALLENGELIST_CHANGE);
}

void ArenaModel::raise(const char* type, std::any data) { dispatchEventWith(type, false, std::move(data)); }

void ArenaModel::setDuelInfo(const DuelInfo& info) {
  duelInfo_ = info;
  hasDuelInfo_ = true;
  // Derived from the room type, whatever the incoming flag says: only domain and mixed rooms count
  // as occupied.
  duelInfo_.isOccupationRoom = info.nRoomType == ROOMTYPE_DOMAIN || info.nRoomType == ROOMTYPE_MIXED;
  raise(INIT_ARENA_INFO);
}

void ArenaModel::setDomainInfo(const DomainInfo& info) {
  domainInfo_ = info;
  raise(DOMIN_INFO);
}

// Creates a domain state with zeroed other fields if none has arrived. Unlike setDomainInfo, it
// raises no event, so open screens are not told.
void ArenaModel::setDomainHonour(int32_t honour) {
  if (!domainInfo_) domainInfo_ = DomainInfo{};
  domainInfo_->nHonour = honour;
}

void ArenaModel::setRoomList(std::vector<WarNodePtr> list) {
  roomList_ = std::move(list);
  raise(UPDATE_ROOMLIST);
}

std::vector<WarNodePtr> ArenaModel::idleRoomList() const {
  std::vector<WarNodePtr> out;
  for (const auto& n : roomList_)
    if (n && n->roomState == 0) out.push_back(n);
  return out;
}

void ArenaModel::setChallengeList(HeroesList list) {
  challengeList_ = std::move(list);
  raise(CHALLENGELIST_CHANGE);
}

void ArenaModel::setHeroesList(HeroesList list) {
  heroesList_ = std::move(list);
  raise(UPDATA_HEROESLIST);
}

void ArenaModel::setRecordList(RecordList list) {
  recordList_ = std::move(list);
  // Shares its event with setNoticeData. The payload here is a copy of the record list, there
  // whatever the notice holds, so listeners must check the type before casting.
  raise(UPDATA_NOTICE, *recordList_);
}

void ArenaModel::setNoticeData(std::any list) {
  noticeData_ = std::move(list);
  raise(UPDATA_NOTICE, noticeData_);
}

void ArenaModel::setCurrTabIndex(int32_t index) {
  currTabIndex_ = index;
  raise(FIELD_CLICK, index);
}

// Codes 0 to 2 show a toast; other codes show none but still reach the RESULT_BUYCD listeners.
void ArenaModel::setBuyCdResult(int32_t code) {
  const char* text = code == 0 ? "购买CD失败" : code == 1 ? "购买CD成功" : code == 2 ? "已冷却完不需要购买" : nullptr;
  if (text) MessageCtrl::getInstance().showMessage(text, MessageCtrl::MESSAGE_UP_ROLL);
  raise(RESULT_BUYCD, code);
}

}  // namespace game
