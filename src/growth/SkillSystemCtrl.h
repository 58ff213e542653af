#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class Card;
class CardPartModen;
class SkillSystemScreen;

// Sends the skill screen's requests and takes their answers: captain and buff re-rolls and learning on tab 0,
// feeding and breakthrough on tab 1. Lives for the whole run; the server decides every result.
class SkillSystemCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "SkillSystemCtrl";
  static constexpr const char* SCREEN_ID = "CARDSKILL_SCREEN";

  static SkillSystemCtrl& getInstance();
  SkillSystemCtrl();

  // The select-all state of the feeding list on tab 1.
  bool _isSelectAll = false;

  CardPartModen& model() const;
  std::vector<std::shared_ptr<Card>> getCardListData() const;

  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;

  void refreshSkill();
  void learnSkill();
  void refreshBuff();
  void learnBuff();
  // The offer of that kind, 0 when there is none or it was made for another card than the chosen one.
  uint32_t lastCaptainSkillId() const;
  uint32_t lastBuffSkillId() const;

  // Nothing is sent while the selection is empty or a test is already in flight.
  void sendSkillCardDevourTest(double cardGuid);
  void beginUpAnimation();
  void eatSkillCard(double handlerCard);
  void skillLevelUp(double guid);

  std::shared_ptr<SkillSystemScreen> screen() const { return screen_.lock(); }

 private:
  void capAnswered(platform::Event& e);
  void buffAnswered(platform::Event& e);
  bool offerIsForChosen(double guid) const;

  double feeding_ = 0;
  std::weak_ptr<SkillSystemScreen> screen_;
};

}  // namespace game
