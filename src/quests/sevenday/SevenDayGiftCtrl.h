#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class SevenDayGiftView;

// The seven-day screen's controller ("SEVENDAYGIF_SCREEN"): the page shown and the event day as it stood at the
// last opening, from which every page's status follows.
class SevenDayGiftCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "SevenDayGiftCtrl";
  static constexpr const char* PAST_TEXT = "七天已过";
  static constexpr int32_t EXPIRED = 0, TODAY = 1, NOT_YET = 2;

  static SevenDayGiftCtrl& getInstance();
  SevenDayGiftCtrl();

  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<SevenDayGiftView> screen() const { return screen_.lock(); }

  void submitActivity(int32_t questId);
  // The status of the page shown: 0 expired, 1 today, 2 not yet active.
  int32_t getHappen() const;
  int32_t openingDay() const { return openingDay_; }

  int32_t page = 0;

 private:
  int32_t openingDay_ = 0;
  std::weak_ptr<SevenDayGiftView> screen_;
};

}  // namespace game
