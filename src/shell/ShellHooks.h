#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// What the shell calls of the session (subsystem 3) and the login side (subsystem 5). Those subsystems fill
// the hooks in when they are wired up; an empty hook does nothing (or answers nothing).
struct ShellHooks {
  static ShellHooks& instance();

  // StateManager::Instance().CloseCon(): closes the game socket and raises the connection failure.
  std::function<void()> closeConnection;
  // LoginSDKCtrl::init(): chooses the channel adapter and sets GameConfig::Platform.
  std::function<void()> initLoginSdk;
  // LoginSDKCtrl::currentSDK->showPause(); answers false when no adapter is active.
  std::function<bool()> showSdkPause;
  // PlayerCtrl::getInstance().playerData.Player_ActorId (creating the player controller); nullopt when the
  // player record is unavailable.
  std::function<std::optional<int32_t>()> playerActorId;
  // LoginDataManager::instance.getLoginCount(): the saved account name, nullopt when none is saved.
  std::function<std::optional<std::string>()> savedLoginName;
  // NativeUtils::log: the publisher utility extension's native log.
  std::function<void(const std::string&)> nativeLog;
};

}  // namespace game
