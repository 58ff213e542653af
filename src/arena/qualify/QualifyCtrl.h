#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class QualifyScreen;
struct QualifyMyData;

// The qualifying screen's controller ("QUALIFY_SCREEN"): every opening enters the qualifying (861 with 1),
// the return leaves it, the board is asked for when shown, and a challenge is fought as battle kind 10.
class QualifyCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "QualifyCtrl";
  static constexpr int32_t BATTLE_KIND = 10;

  static QualifyCtrl& getInstance();
  QualifyCtrl();

  void openView(std::any data = {}) override;
  void outProtocol();
  // Shows or hides the division board of the screen shown; showing it asks for the board.
  void toggleRank(bool show);
  // 867 with the opponent (0: the server chooses), then the fight of kind 10 with the same id.
  void PkTarget(int32_t actorId = 0);
  // 868, sent by the qualifying battle controller with the id the fight was asked with.
  void ReqBattleReport(int32_t reportId);

  // The screen while it is shown, else null.
  std::shared_ptr<QualifyScreen> screen() const;

  // A division's name, "" for a code outside the names.
  static std::string divisionName(int32_t code);
  // The progress text of divisions 1 to 5 ("" in every other stage); the panel floors its counts at 1.
  static std::string progressText(const QualifyMyData& my, bool floored);
};

}  // namespace game
