#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/net/IProtocal.h"
#include "session/records/Card.h"

namespace game {

class CardPartModen;
class CardLayoutModel;

// The messages of the card collection, the formations, card growth and card skills: one sender per request,
// one handler per answer. Handlers read to a body's end or by its count; a short or malformed part is logged
// and dropped, what was read before it is kept.
class ProtocalCardInfo : public IProtocal {
 public:
  static ProtocalCardInfo& getInstance();
  ProtocalCardInfo();
  ~ProtocalCardInfo() override;
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void changeLockState(double guid, int32_t card_lock);                              // 202
  void sellCardList(const std::vector<double>& guidList);                            // 203
  void eatCardList(double targetGuid, const std::vector<double>& eatGuids);          // 204
  void evolveCard(double targetGuid, int32_t type, int32_t count = 0);               // 205
  void refresCapSkill(int32_t type, double guid);                                    // 212
  void learnCapSkill(int32_t type, double guid);                                     // 214
  void resolveCardList(const std::vector<double>& guidList);                         // 215
  void changeCard();                                                                 // 218
  void SetLayout(int32_t pos, double guid, int32_t type = 0, int32_t isAssist = 0);  // 302
  // The captain first; five slots, empty ones as eight zero bytes. Refused when a listed entry has no card.
  void sendCardTeamMember(const std::vector<std::shared_ptr<Card>>& cardArr, int32_t type = 0);  // 305
  void skillLevelUp(double guid);                                                                // 781
  void eatSkillCardList(double targetGuid, const std::vector<double>& eatGuids);                 // 783
  void eatSkillCardListTest(double targetGuid, const std::vector<double>& eatGuids);             // 784
  void breakThroughCard(double targetGuid, bool isPertectStone);                                 // 881
  void getRushLevel(int32_t worldId, int32_t actorId);                                           // 882

  // --- handlers ---------------------------------------------------------------------------------------------
  void backevolveSucceed(Order& body);       // 205
  void backCardList(Order& body);            // 206
  void updateCardList(Order& body);          // 207
  void backDestroyCard(Order& body);         // 208
  void backCardDevourTest(Order& body);      // 210
  void backCapSkillId(Order& body);          // 213
  void updateowncards(Order& body);          // 217
  void cardChangeBackInfo(Order& body);      // 218
  void formationUpdate(Order& body);         // 304
  void backSkillLevelUp(Order& body);        // 781
  void backSkillMakeBook(Order& body);       // 782
  void backDevourResponse(Order& body);      // 785
  void backDevourResponseTest(Order& body);  // 786
  void backRushInteractive(Order& body);     // 881
  void backRushGet(Order& body);             // 882

  // The fed cards of the skill-feeding test in flight (784 sent, 786 not yet come); empty when none is.
  const std::vector<double>& skillTestGuids() const { return skillTest_; }
  bool skillTestPending() const { return skillTestPending_; }

  static constexpr const char* kNoCaptain = "请选择队长，队伍中必须要有队长存在！";

 private:
  // The records of a 206 or 207 body, as far as they are whole.
  std::vector<std::shared_ptr<Card>> readCards(Order& body);
  void sendGuidList(int32_t id, const std::vector<double>& guids);
  void sendTargetAndList(int32_t id, double target, const std::vector<double>& guids);
  // A new connection never answers what the old one was asked.
  void onConnected(platform::Event&);

  CardPartModen& cards_;
  CardLayoutModel& layout_;
  std::vector<double> skillTest_;
  bool skillTestPending_ = false;
};

}  // namespace game
