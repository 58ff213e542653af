/*
 * Applies player blocks to playerData at once and tells listeners about them later. refreshPlayer
 * writes the block, takes the first snapshot and restarts the single timer; when that fires,
 * announce compares playerData with old_, dispatches the changed attributes and then the whole
 * record.
 */
#include "session/records/PlayerCtrl.h"

#include <any>

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "session/net/GameController.h"
#include "shell/events/GameDispatcher.h"
#include "tables/managers/ExpManager.h"

namespace game {

namespace {
// The size is 91 - 33 + 1 = 59. The id limit here must match the one in checkChange.
constexpr std::array<std::string_view, 59> makeAttrNames() {
  std::array<std::string_view, 59> names{};
  size_t i = 0;
#define QUOR_PLAYER_NAME(id, name, wire) \
  if (id <= 91) names[i++] = #name;
  QUOR_PLAYER_ATTRS(QUOR_PLAYER_NAME)
#undef QUOR_PLAYER_NAME
  return names;
}

// Copies the field into the old copy and gives the event parameter when they differ.
bool changed(int32_t& old, int32_t now, std::any& param) {
  if (old == now) return false;
  old = now;
  param = now;
  return true;
}
// No text and an empty text count as different, yet both reach listeners as an empty string.
bool changed(std::optional<std::string>& old, const std::optional<std::string>& now, std::any& param) {
  if (old == now) return false;
  old = now;
  param = now.value_or(std::string());
  return true;
}
}  // namespace

const std::array<std::string_view, 59> PlayerCtrl::Player_Attr = makeAttrNames();

PlayerCtrl& PlayerCtrl::getInstance() { return platform::Singleton<PlayerCtrl>::getInstance(); }
bool PlayerCtrl::exists() { return platform::Singleton<PlayerCtrl>::exists(); }

PlayerCtrl::PlayerCtrl() : gameController(GameController::getInstance()) {}

PlayerCtrl::~PlayerCtrl() {
  // The timer callback holds this, so it must not outlive the controller.
  if (timer_ && platform::App::exists()) platform::App::instance().timers().clear(timer_);
}

void PlayerCtrl::refreshPlayer(Order& body) {
  playerData.RefreshPlayer(body);
  // Later blocks leave the snapshot alone, so isUpLevel compares with it until
  // refreshPlayerPreAttribute is called again.
  if (!snapshotTaken_) refreshPlayerPreAttribute();
  auto& timers = platform::App::instance().timers();
  if (timer_) timers.clear(timer_);
  timer_ = timers.setTimeout([this] { announce(); }, ANNOUNCE_DELAY_MS);
}

void PlayerCtrl::announce() {
  // Cleared before dispatching, so that a listener calling refreshPlayer starts a new timer
  // instead of clearing the one that has just fired.
  timer_ = 0;
  checkChange();
  dispatcher.dispatch(UPDATE_PLAYERDATA, &playerData);
}

// changed updates old_ before the event goes out, so a nested check does not announce the same
// value twice.
void PlayerCtrl::checkChange() {
  std::any param;
#define QUOR_PLAYER_CHECK(id, name, wire) \
  if (id <= 91 && changed(old_.name, playerData.name, param)) dispatcher.dispatch(#name, param);
  QUOR_PLAYER_ATTRS(QUOR_PLAYER_CHECK)
#undef QUOR_PLAYER_CHECK
}

void PlayerCtrl::refreshPlayerPreAttribute() {
  Player_PreLevel = playerData.Player_Level;
  Player_PreExp = playerData.Player_Exp;
  snapshotTaken_ = true;
}

// Widened to 64 bits so that the subtraction cannot overflow.
bool PlayerCtrl::isUpLevel() const { return static_cast<int64_t>(playerData.Player_Level) - Player_PreLevel > 0; }

int32_t PlayerCtrl::getCardMaxSize() const {
  int64_t n = static_cast<int64_t>(ExpManager::getInstance().getCardMaxSize(playerData.Player_Level)) +
              playerData.Player_BagSize;
  return static_cast<int32_t>(n);
}

bool PlayerCtrl::isSelf(int32_t actorId) const { return actorId == playerData.Player_ActorId; }

void PlayerCtrl::updateCaptainCard() { dispatcher.dispatch(UPDATE_PLAYERCAPTAINCARD); }

void PlayerCtrl::resetCount() { dispatcher.dispatch(RESET_COUNT, 0); }

}  // namespace game
