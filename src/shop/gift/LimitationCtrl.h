#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "shell/modulebase/AModuleCtrl.h"
#include "shop/gift/LimitationModel.h"
#include "tables/csv/CsvRow.h"

namespace game {

class LimitationView;

// The limited gifts ("LIMITATION_SCREEN") of kind 1 (accumulated recharge, with an end) or 3 (single
// recharge, with stock); it lives for the whole run.
class LimitationCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "LimitationCtrl";
  // The claimed and activated bits of gift position i in Player_LimitGiftSecondStat.
  struct LimitationConst {
    static constexpr uint32_t GETLIMITGIFTSECONDFLAG1 = 1, GETLIMITGIFTSECONDFLAG2 = 2, GETLIMITGIFTSECONDFLAG3 = 4,
                              GETLIMITGIFTSECONDFLAG4 = 8;
    static constexpr uint32_t _ACTIVATEFALG1 = 65536, _ACTIVATEFALG2 = 131072, _ACTIVATEFALG3 = 262144,
                              _ACTIVATEFALG4 = 524288;
  };

  static LimitationCtrl& getInstance();
  LimitationCtrl();

  // Opens the screen, then shows the kind (1 or 3).
  void openKind(int kind);
  void openView(std::any data = {}) override;
  void init(int kind = 1);
  void toggle();
  void refreshData();
  std::vector<LimitationModel::Gift> getGiftData() const;
  int getGiftType() const;
  void readConfig(const std::string& key);
  const CsvRowPtr& getCoef() const { return coef_; }
  void setGiftFlag(int32_t f);
  int32_t getGiftFlag() const;
  static bool getTimeGiftCanGet();
  static bool getNumGiftCanGet();
  void addSingleGood(const std::shared_ptr<platform::DisplayObject>& obj);
  std::shared_ptr<LimitationView> view() const;

  // Decoded state of kind-3 position i (0 to 2): 1 not activated, 2 claimable, 3 claimed.
  static int32_t secondState(uint32_t flags, int position);
  // A tenth-of-a-yuan amount as yuan: "6.5", "123".
  static std::string yuan(int64_t tenths);
  // The kind-1 countdown text for ms left; empty once the time is up.
  static std::string countdown(double msLeft);

 private:
  CsvRowPtr coef_;
};

}  // namespace game
