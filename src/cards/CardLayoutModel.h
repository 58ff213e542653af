#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"

namespace game {

// The player's formations as the server last sent them, the help-battle friend's card in formation 0, the
// team-selection state and the leadership figure. Listeners subscribe on the model.
class CardLayoutModel : public platform::EventDispatcher, public IModenDispose {
 public:
  using CardPtr = std::shared_ptr<Card>;
  using TeamPtr = std::shared_ptr<CardTeam>;
  using TeamList = std::vector<TeamPtr>;

  static constexpr int32_t FormationType_Unknow = -1;
  static constexpr int32_t FormationType_Barrier = 0;
  static constexpr int32_t FormationType_MixedCard = 0;
  static constexpr int32_t FormationType_War = 0;
  static constexpr int32_t FormationType_WhiteCard = 1;
  static constexpr int32_t FormationType_GreenCard = 2;
  static constexpr int32_t FormationType_BlueCard = 3;
  static constexpr int32_t FormationType_PurpleCard = 4;
  static constexpr int32_t FormationType_OrangeCard = 5;
  static constexpr int32_t CardLayout_MaxNum = 5;
  static constexpr int32_t CardLayout_Team_MaxNum = 4;
  static constexpr int32_t maxTeamGrid = 9;
  static constexpr const char* FORMATION_UPDATE = "formation_update";                // FormationUpdate
  static constexpr const char* SELECT_TEAM_LIST_CHANGE = "select_team_list_change";  // no parameter

  struct FormationUpdate {
    int32_t type = 0;
    TeamList list;
  };

  // The stored entries of the type; an empty list is stored on the first request of a type never set.
  TeamList& getCardTeamList(int32_t type);
  int32_t getCardTeamListNum(int32_t type);
  void setCardTeamList(int32_t type, TeamList list);
  TeamPtr getLeadCardTeamByType(int32_t type);
  double getLeadGuidByType(int32_t type = 0);
  double getFriendGuidByType(int32_t type);
  int32_t getCardTeamPos(int32_t type, int32_t cardID);
  TeamPtr getTeamCardByPos(int32_t type, int32_t pos);

  // Formation 0 only: takes the friend's entry out (no event) and answers the first free position, 9 when none.
  int32_t getFriendMemberPos();
  void addFriendMember(const CardPtr& card);
  void removeFriend();

  void initSelectCardTeam(int32_t formationType = 0);
  const CardPtr& getCaptainCard() const { return captain_; }
  const std::vector<CardPtr>& selectCardTeamList() const { return members_; }
  void setSelectCardTeamList(std::vector<CardPtr> members) { members_ = std::move(members); }
  void selectCard(const CardPtr& card);
  void unSelectCard(const CardPtr& card);
  void selectCaptain(const CardPtr& card);
  bool isSelectCard(const CardPtr& card) const;
  std::vector<CardPtr> teamAllList() const;
  void updateData();

  int32_t getLeaderShipLimit() const;
  int32_t getCurLeaderShip(int32_t type = 0);
  // The figure of formation 0 as rich text: over the limit the used figure is red (the tags stay open).
  std::string getLeadershipByFormationType(int32_t type);

  void dispose() override {}

 private:
  void changed();

  std::map<int32_t, TeamList> formations_;
  CardPtr captain_;
  std::vector<CardPtr> members_;
};

}  // namespace game
