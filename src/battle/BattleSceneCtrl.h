#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "session/net/Order.h"

namespace game {

class BattleSceneModel;

// What the router asks of the controller of one battle kind.
class IBattleKindCtrl {
 public:
  virtual ~IBattleKindCtrl() = default;
  // Sends the kind's request for a fight; param is what the caller passed (may be empty).
  virtual void requestReport(const std::any& param) = 0;
  // The model holds a report of this kind: play it.
  virtual void handlerReport() = 0;
};

// The one entry into battle playback: requests by kind go to that kind's controller, arriving reports are
// read into the model (or queued while a battle screen shows the last wave) and played by the controller of
// the report's kind.
class BattleSceneCtrl {
 public:
  using KindFactory = std::function<std::shared_ptr<IBattleKindCtrl>()>;

  static BattleSceneCtrl& getInstance();
  BattleSceneCtrl();
  ~BattleSceneCtrl();

  // The kind-controller table; a controller is made on the first use of its kind and kept.
  static void registerKind(int32_t kind, KindFactory factory);

  void requestReport(std::any param = {}, int32_t kind = -1);
  void backReportFromServer(Order order);
  void requestReLayout(int32_t pos, double guid, int32_t type, int32_t isAssist);
  void requestBattleRevive(int32_t type, int32_t cardId, int32_t pos);
  // The active screen when it is a battle screen, else null.
  std::shared_ptr<platform::DisplayObject> getBattleView() const;
  bool isEnter() const;
  int32_t lastKind() const { return kind_; }
  // The last request again, with its kind and parameter (the retry of a refused fight).
  void repeatLastRequest() { requestReport(param_, kind_); }

 private:
  void onReportInfo(platform::Event& e);
  void onTransitionComplete(platform::Event& e);
  void subscribe();
  IBattleKindCtrl* ctrlOf(int32_t kind);
  static std::map<int32_t, KindFactory>& table();

  std::map<int32_t, std::shared_ptr<IBattleKindCtrl>> ctrls_;
  int32_t kind_ = 0;
  std::any param_;
  bool onNavigator_ = false;
};

}  // namespace game
