/*
 * Decides which leaderboard tabs a player gets, turns the chosen tab or sub-bar entry into a board
 * request, and turns the board that arrives into rows and texts. Requests return nothing: the
 * reply comes back later as an event of the RankModel, whose list onBoard keeps in paramData_. A
 * filter change also travels as an event of the model and ends in onCheck. Both handlers finish in
 * show, which runs the kept list through showBoard with selectCamp and hands the result to onShow,
 * so changing the filter redraws without a new request.
 */
#include "arena/rankings/RankCtrl.h"

#include <algorithm>
#include <cstdint>

#include "arena/ArenaModel.h"
#include "arena/rankings/ProtocalRankInfo.h"
#include "arena/rankings/RankModel.h"
#include "campaign/BarrierModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {

// Ids handed to lan for the tab labels, the camp names and the stage and tower texts.
constexpr int32_t TEXT_LEVEL = 580, TEXT_ELITE = 667, TEXT_HONOUR = 930, TEXT_POWER = 1466;
constexpr int32_t TEXT_ALLIANCE = 890, TEXT_TRIBE = 891, TEXT_STAGE = 1474, TEXT_TOWER = 1632;
constexpr int32_t ELITE_DIFFICULTY = 2;
constexpr int32_t TOWER_FLOORS = 50;

// Texts of the screen that the text table does not hold yet.
constexpr const char* CARD_TAB = "卡牌";
constexpr const char* ARTIFACT_TAB = "神器";
constexpr const char* EGG_TAB = "好运金蛋";
constexpr const char* TOWER_TAB = "试练之塔";
constexpr const char* ALL_CAMPS = "所有";
constexpr const char* PLAYER_LEVEL = "玩家等级: ";
constexpr const char* CAMP_LINE = "阵营: ";
constexpr const char* NOT_RANKED = "未进入排名";
constexpr const char* MY_RANK = "我的排名：";
constexpr const char* SCORE = "评分：";
constexpr const char* COUNT = "数量：";

// Drops the last n UTF-8 characters.
std::string dropLastChars(std::string s, size_t n) {
  // Each round steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte and erases
  // from there, so no character is cut in half. "ab卡" with n = 2 loses the three bytes of 卡, then
  // b, and leaves "a". A string with fewer than n characters ends up empty.
  while (n-- > 0 && !s.empty()) {
    size_t end = s.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.erase(end);
  }
  return s;
}

}  // namespace

RankCtrl& RankCtrl::getInstance() { return platform::Singleton<RankCtrl>::getInstance(); }

RankCtrl::RankCtrl() { m_moduleName = ScreenManager::RANKINGS_SCREEN; }

RankModel& RankCtrl::model() { return ModenManager::getInstance().initRankModel(); }

// Filter, sub-bar entries and kept rows are reset before the base class opens the screen, so
// nothing of an earlier visit is drawn. The tab index stays until setTabIndex is called.
void RankCtrl::openView(std::any data) {
  selectCamp = RankModel::allCamp;
  _cardBarIndex = _equipBarIndex = 0;
  paramData_.clear();
  AModuleCtrl::openView(std::move(data));
}

std::vector<RankCtrl::Tab> RankCtrl::getTabList() const {
  static const std::vector<Tab> all = {
      {Tab0_Level, lan(TEXT_LEVEL)},  {Tab1_Fuben, lan(TEXT_ELITE)}, {Tab2_Honour, lan(TEXT_HONOUR)},
      {Tab3_Attact, lan(TEXT_POWER)}, {Tab4_Shishi, CARD_TAB},       {Tab5_Shenqi, ARTIFACT_TAB},
      {Tab6_Zadan, EGG_TAB},          {Tab7_Tower, TOWER_TAB},
  };
  // Up to day 7 all eight tabs show. From day 8 to 14 a player of level 35 or more gets tabs 0 to
  // 3, a lower one still all. From day 15 a player below 35 gets tabs 4 to 7, the others all.
  const int32_t days = model().openTime();
  const bool high = PlayerCtrl::getInstance().playerData.Player_Level >= RankModel::openLevel;
  int32_t first = 0, last = Tab7_Tower;
  if (days > RankModel::openTimeSeven && days <= RankModel::openTimeFourteen && high)
    last = Tab3_Attact;
  else if (days > RankModel::openTimeFourteen && !high)
    first = Tab4_Shishi;
  // first and last are tab ids used as offsets into the list above, so its entries must stay in id
  // order without gaps. The + 1 is there because the end of the range is exclusive.
  return {all.begin() + first, all.begin() + last + 1};
}

void RankCtrl::setTabIndex(int32_t id) {
  // The index is stored before onSubTab runs, because the callback reads it back to build the
  // right sub-bar. The request goes out last, with both sub-bar entries back at 0.
  _curRankIndex = id;
  _cardBarIndex = _equipBarIndex = 0;
  if (onSubTab) onSubTab();
  refreshCurRank();
}

void RankCtrl::refreshCurRank() {
  auto& p = ProtocalRankInfo::getInstance();
  switch (_curRankIndex) {
    case Tab0_Level:
      return p.send_Level(0);
    case Tab1_Fuben:
      return p.send_EliteBarrier(0);
    case Tab2_Honour:
      return p.send_Honour(0);
    case Tab3_Attact:
      return p.send_FightPower(0);
    case Tab4_Shishi:
      // The two tabs with a sub-bar go through their setters, which check the entry and send the
      // request for it.
      return setCardBarIndex(_cardBarIndex);
    case Tab5_Shenqi:
      return setEquipBarIndex(_equipBarIndex);
    case Tab6_Zadan:
      return p.send_Lottery(0);
    case Tab7_Tower:
      return p.send_TowerPos(0);
    default:
      return;
  }
}

void RankCtrl::setCardBarIndex(int32_t index) {
  // A sub-board outside the bar is never asked for.
  if (index < 0 || index >= static_cast<int32_t>(subBarOf(Tab4_Shishi).size())) return;
  _cardBarIndex = index;
  // Bar entries count from 0 and the request's type from 1, so entry 2 asks for type 3.
  ProtocalRankInfo::getInstance().send_CardQuanlity(index + 1);
}

void RankCtrl::setEquipBarIndex(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(subBarOf(Tab5_Shenqi).size())) return;
  _equipBarIndex = index;
  ProtocalRankInfo::getInstance().send_Equipment(index + 1);
}

void RankCtrl::setCheckIndex(int32_t index) {
  const int32_t camp = index == 1 ? RankModel::allianceCamp : index == 2 ? RankModel::tribeCamp : RankModel::allCamp;
  // selectCamp is not set here: it changes in onCheck, so the choice takes effect while the
  // listeners of addEvent are attached.
  model().dispatchEventWith(RankModel::CHECK_CHANGE_RANK, false, camp);
}

std::vector<std::string> RankCtrl::subBarOf(int32_t tab) {
  if (tab == Tab4_Shishi) return {"史诗卡牌", "传说卡牌", "T系卡牌", "S系卡牌"};
  if (tab == Tab5_Shenqi) return {"史诗神器", "传说神器"};
  return {};
}

std::vector<std::string> RankCtrl::checkNameArr() { return {ALL_CAMPS, lan(TEXT_ALLIANCE), lan(TEXT_TRIBE)}; }

RankCtrl::Shown RankCtrl::showBoard(const RankList& board, int32_t camp) {
  Shown out;
  // This is a copy of the pointers, so the erasing below leaves the kept board whole for the next
  // filter change. Rows keep their place in the full board: a camp filter may show places 2, 5 and
  // 9, and never fills up from beyond place 10.
  RankList rows = camp == RankModel::allCamp ? board : RankModel::filteCamp(board, camp);
  // A board without shown rows leaves the own-place line as it was.
  std::erase_if(rows, [](const RankInfoPtr& r) { return !r || r->nRanking > RankModel::totalNum; });
  if (rows.empty()) return out;
  out.rows = std::move(rows);
  out.myRankText = myRankText(RankInfo::myRanking);
  return out;
}

std::string RankCtrl::myRankText(int32_t myRanking) {
  // Places 1 to 10 are written as numbers; 0, negative values and 11 upward get the not-ranked
  // text.
  if (myRanking >= 1 && myRanking <= RankModel::myRankLimit) return MY_RANK + std::to_string(myRanking);
  return std::string(MY_RANK) + NOT_RANKED;
}

std::string RankCtrl::valueText(int32_t tab, const RankInfo& row) {
  switch (tab) {
    case Tab0_Level:
      return PLAYER_LEVEL + std::to_string(row.nLevel);
    case Tab1_Fuben:
      return eliteText(row.nEliteBarrier);
    case Tab2_Honour: {
      auto rank = ModenManager::getInstance().initArenaModel().rankHonourByLevel(row.nRank);
      // A rank the arena model does not know gives an empty text instead of a null access.
      if (!rank) return {};
      return rank->getString(row.camp == 1 ? "Csv_RankName1" : "Csv_RankName2");
    }
    case Tab3_Attact:
      return std::to_string(row.nFightPower);
    case Tab4_Shishi:
    case Tab5_Shenqi:
      return SCORE + std::to_string(row.nScore);
    case Tab6_Zadan:
      return COUNT + std::to_string(row.nCount);
    case Tab7_Tower:
      return towerText(row.layer);
    default:
      return {};
  }
}

std::string RankCtrl::eliteText(int32_t nEliteBarrier) {
  // The stage is turned into a zero-based number, capped at 130 first; the lower bound keeps the -
  // 1 from overflowing. Stage 7 becomes 6 and shows as 6 % 5 + 1 = 2; stage 200 is capped to 130,
  // becomes 129 and shows as 5.
  const int32_t v = std::max(std::min(nEliteBarrier, ELITE_LAST), INT32_MIN + 1) - 1;
  const std::string name =
      dropLastChars(ModenManager::getInstance().initBarrierModel().getFubenNameByBarrierId(v, ELITE_DIFFICULTY), 4);
  return name + " " + lan(TEXT_STAGE, v % 5 + 1);
}

std::string RankCtrl::towerText(int32_t layer) {
  // Rounds up to blocks of 50 layers, in 64 bits so that a layer near the int32_t limit cannot
  // overflow. Layer 50 is floor 1, stage 50; layer 51 is floor 2, stage 1; layer 0 gives floor 1,
  // stage 0.
  const auto floor = std::max<int64_t>(1, (int64_t{layer} + TOWER_FLOORS - 1) / TOWER_FLOORS);
  int32_t stage = layer % TOWER_FLOORS;
  if (stage == 0 && layer != 0) stage = TOWER_FLOORS;
  return lan(TEXT_TOWER, floor, stage);
}

// Any camp other than 1 reads as the tribe, the same split valueText uses for rank names.
std::string RankCtrl::campText(int32_t camp) { return CAMP_LINE + lan(camp == 1 ? TEXT_ALLIANCE : TEXT_TRIBE); }

void RankCtrl::addEvent() {
  auto& m = model();
  m.addEventListener(RankModel::BACK_UPDATA_LIST, platform::Listener::bind(this, &RankCtrl::onBoard));
  m.addEventListener(RankModel::CHECK_CHANGE_RANK, platform::Listener::bind(this, &RankCtrl::onCheck));
}

// The listeners are bound afresh here, so events and methods must stay the same pairs as in
// addEvent.
void RankCtrl::removeEvent() {
  auto& m = model();
  m.removeEventListener(RankModel::BACK_UPDATA_LIST, platform::Listener::bind(this, &RankCtrl::onBoard));
  m.removeEventListener(RankModel::CHECK_CHANGE_RANK, platform::Listener::bind(this, &RankCtrl::onCheck));
}

void RankCtrl::onBoard(platform::Event& e) {
  // Event data of another type leaves the kept rows as they are, and they are drawn again.
  if (const auto* list = std::any_cast<RankList>(&e.data())) paramData_ = *list;
  show();
}

void RankCtrl::onCheck(platform::Event& e) {
  if (const auto* camp = std::any_cast<int32_t>(&e.data())) selectCamp = *camp;
  show();
}

void RankCtrl::show() {
  if (onShow) onShow(showBoard(paramData_, selectCamp));
}

}  // namespace game
