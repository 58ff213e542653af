#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/modulebase/AModuleCtrl.h"
#include "tables/csv/CsvRow.h"

namespace game {

class BarrierModel;

// The campaign map's controller ("BARRIER_SCREEN") and the entry checks every fighting feature runs before it
// asks for a fight. Each check answers true when the fight must not start, after telling the player why. The
// controller lives until its screen is disposed; while the screen is up, choosing a stage runs the checks.
class BarrierCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "BarrierCtrl";
  static constexpr const char* ENTER_LIMIT_TOAST = "今日该副本挑战次数已达上限!";
  static constexpr int32_t FIRST_STAMINA_PRICE = 50;

  static BarrierCtrl& getInstance();
  static bool exists();
  BarrierCtrl();
  ~BarrierCtrl() override;

  BarrierModel& getModen();

  void addEvent() override;
  void removeEvent() override;
  // Also drops the controller: the next getInstance() makes a fresh one.
  void dispose() override;

  bool checkEnterNum();
  bool checkStamina(int32_t need = 0);
  // returnCtrl: the registry name of the controller the card screens reopen after the bag-full detour.
  bool checkBag(const std::string& returnCtrl, std::any returnValue = {});
  bool checkLead(int32_t formationType = 0);
  // The map's tab lists through the elite and hell gates.
  std::vector<CsvRowPtr> getFilterList(std::vector<CsvRowPtr> list, int32_t difficulty = 1);

  // The diamond price of the next stamina purchase of the day.
  static int64_t staminaPrice(int32_t purchasesToday);
  // Sends the stamina purchase; the server's record update that raises the stamina shows a short notice.
  void buyStamina();
  // Whether the last stage choice was stopped by a check (the map then keeps its stage list).
  bool startRefused() const { return startRefused_; }
  static constexpr const char* STAMINA_BOUGHT = "体力购买成功";

 private:
  void onSelectBarrier(platform::Event& event);
  void onPlayerUpdate(platform::Event& event);
  void stopStaminaWatch();
  bool listening_ = false, startRefused_ = false, staminaWatch_ = false;
  int32_t staminaBefore_ = 0;
};

}  // namespace game
