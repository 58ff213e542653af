/*
 * Keeps the formation lists by type and, apart from them, a selection made of one captain and the
 * other members. The first entry of a list counts as its lead. A help-battle friend sits in list 0
 * as an entry whose card carries isFriend, and both the selection and the leadership sum skip it.
 * initSelectCardTeam copies a formation into the selection; later selection edits do not write
 * back to the lists. Listeners hear of changes through one event for formations and one for the
 * selection.
 */
#include "cards/CardLayoutModel.h"

#include <algorithm>
#include <array>

#include "cards/CardPartModen.h"
#include "cards/CardTeamCtrl.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"

namespace game {

namespace {
bool isFriendEntry(const CardLayoutModel::TeamPtr& t) { return t && t->card && t->card->isFriend; }
}  // namespace

CardLayoutModel::TeamList& CardLayoutModel::getCardTeamList(int32_t type) { return formations_[type]; }

int32_t CardLayoutModel::getCardTeamListNum(int32_t type) { return static_cast<int32_t>(getCardTeamList(type).size()); }

// Replaces the whole list, so a friend added earlier stays only if the new list contains it. The
// event carries its own copy of the list, but the entries in it are shared.
void CardLayoutModel::setCardTeamList(int32_t type, TeamList list) {
  formations_[type] = std::move(list);
  dispatchEventWith(FORMATION_UPDATE, false, FormationUpdate{type, formations_[type]});
}

CardLayoutModel::TeamPtr CardLayoutModel::getLeadCardTeamByType(int32_t type) {
  auto& list = getCardTeamList(type);
  return list.empty() ? nullptr : list.front();
}

double CardLayoutModel::getLeadGuidByType(int32_t type) {
  auto lead = getLeadCardTeamByType(type);
  return lead ? lead->guid() : 0;
}

double CardLayoutModel::getFriendGuidByType(int32_t type) {
  if (type != 0) return 0;
  for (const auto& t : getCardTeamList(0))
    if (isFriendEntry(t)) return t->guid();
  return 0;
}

// Compares the card's table id, not its guid, and answers -1 when no entry matches.
int32_t CardLayoutModel::getCardTeamPos(int32_t type, int32_t cardID) {
  for (const auto& t : getCardTeamList(type))
    if (t && t->card && t->card->Card_Id == cardID) return t->pos;
  return -1;
}

CardLayoutModel::TeamPtr CardLayoutModel::getTeamCardByPos(int32_t type, int32_t pos) {
  for (const auto& t : getCardTeamList(type))
    if (t && t->pos == pos) return t;
  return nullptr;
}

int32_t CardLayoutModel::getFriendMemberPos() {
  // The friend's own cell must count as free. With others on 0, 1 and 3 and the friend on 2, the
  // answer is 2 again instead of 4.
  removeFriend();
  std::array<bool, maxTeamGrid> taken{};
  for (const auto& t : getCardTeamList(0))
    if (t && t->pos >= 0 && t->pos < maxTeamGrid) taken[static_cast<size_t>(t->pos)] = true;
  for (int32_t p = 0; p < maxTeamGrid; ++p)
    if (!taken[static_cast<size_t>(p)]) return p;
  return maxTeamGrid;
}

void CardLayoutModel::addFriendMember(const CardPtr& card) {
  if (!card) return;
  auto entry = std::make_shared<CardTeam>();
  entry->type = 0;
  // This call also removes the previous friend, so adding a second one replaces the first.
  entry->pos = getFriendMemberPos();
  entry->card = card;
  card->isFriend = true;
  auto& list = getCardTeamList(0);
  list.push_back(entry);
  dispatchEventWith(FORMATION_UPDATE, false, FormationUpdate{0, list});
}

void CardLayoutModel::removeFriend() {
  auto& list = getCardTeamList(0);
  auto it = std::find_if(list.begin(), list.end(), &isFriendEntry);
  if (it != list.end()) list.erase(it);
}

// Rebuilds the selection in list order: the first card that is no friend becomes captain, the rest
// become members. No event is sent.
void CardLayoutModel::initSelectCardTeam(int32_t formationType) {
  captain_.reset();
  members_.clear();
  for (const auto& t : getCardTeamList(formationType)) {
    if (!t || !t->card || t->card->isFriend) continue;
    if (!captain_)
      captain_ = t->card;
    else
      members_.push_back(t->card);
  }
}

void CardLayoutModel::changed() { dispatchEventWith(SELECT_TEAM_LIST_CHANGE); }

void CardLayoutModel::selectCard(const CardPtr& card) {
  if (!card || isSelectCard(card)) return;
  if (!captain_)
    captain_ = card;
  else
    members_.push_back(card);
  changed();
}

// Removing the captain promotes the first member: with captain A and members B, C, taking out A
// leaves captain B and member C. The event goes out even if the card was not selected.
void CardLayoutModel::unSelectCard(const CardPtr& card) {
  auto it = std::find(members_.begin(), members_.end(), card);
  if (it != members_.end()) members_.erase(it);
  if (card && card == captain_) {
    if (members_.empty()) {
      captain_.reset();
    } else {
      captain_ = members_.front();
      members_.erase(members_.begin());
    }
  }
  changed();
}

void CardLayoutModel::selectCaptain(const CardPtr& card) {
  if (!card || card == captain_) return;
  auto it = std::find(members_.begin(), members_.end(), card);
  if (it != members_.end()) {
    // The old captain takes the chosen member's place, so the order of the others holds: captain A
    // with members B, C becomes captain C with members B, A.
    if (captain_)
      *it = captain_;
    else
      members_.erase(it);
  }
  captain_ = card;
  changed();
}

bool CardLayoutModel::isSelectCard(const CardPtr& card) const {
  if (!card) return false;
  return card == captain_ || std::find(members_.begin(), members_.end(), card) != members_.end();
}

std::vector<CardLayoutModel::CardPtr> CardLayoutModel::teamAllList() const {
  return ModenManager::getInstance().initCardPartModel().getCardListByFormation(
      CardTeamCtrl::getInstance().getMemberSelectViewType());
}

void CardLayoutModel::updateData() { changed(); }

int32_t CardLayoutModel::getLeaderShipLimit() const {
  const Player& p = PlayerCtrl::getInstance().playerData;
  return p.Player_Leadership + p.Player_LeadershipAdd;
}

int32_t CardLayoutModel::getCurLeaderShip(int32_t type) {
  int32_t sum = 0;
  for (const auto& t : getCardTeamList(type))
    if (t && t->card && !t->card->isFriend && t->card->pCsv) sum += t->card->pCsv->getInt32("Csv_Leadership");
  return sum;
}

std::string CardLayoutModel::getLeadershipByFormationType(int32_t) {
  // The type argument is ignored. With a limit of 50, a use of 50 still gives the plain "50/50";
  // 51 is the first red figure.
  const int32_t used = getCurLeaderShip(0), limit = getLeaderShipLimit();
  if (used <= limit) return std::to_string(used) + "/" + std::to_string(limit);
  return "<font color='#ff0000'>" + std::to_string(used) + "<font color='#eeeeed'>/" + std::to_string(limit);
}

}  // namespace game
