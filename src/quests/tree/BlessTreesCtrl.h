#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class BlessTreesModel;
class BlessTreesScreen;

// The gold-tree prayer's controller ("BLESSTREES_SCREEN"). One prayer is in flight at a time: nothing more is
// sent until its 253 answer, the screen's close or a dropped connection.
class BlessTreesCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "BlessTreesCtrl";

  static BlessTreesCtrl& getInstance();
  BlessTreesCtrl();
  ~BlessTreesCtrl() override;

  int32_t getPlayerTimes() const;
  int32_t getFullTimes() const;
  int32_t getNeedMoney() const;
  int32_t getConstGold() const;
  int32_t getBlessResult() const;
  // The prayer costs nothing now (the free prayers of the coef row).
  bool isFree() const { return getNeedMoney() == 0; }

  // Sends one prayer unless one is on its way; true when sent.
  bool send();
  bool inFlight() const { return inFlight_; }

  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<BlessTreesScreen> screen() const { return screen_.lock(); }

 private:
  int32_t freeTimes() const;
  void onAnswer(platform::Event&);
  void onConnection(platform::Event&);

  BlessTreesModel& model_;
  std::weak_ptr<BlessTreesScreen> screen_;
  bool inFlight_ = false;
};

}  // namespace game
