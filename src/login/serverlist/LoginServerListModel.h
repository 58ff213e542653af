#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "login/serverlist/ServerEntry.h"
#include "platform/codec/Json.h"

namespace game {

// The data side of the server list panel (`LoginServerList`): the last-login cell with the saved server, the
// grid's pick, the connection target and whether the enter button is enabled. The view forwards the grid's
// changes and the taps to it and draws what it holds. Either the last-login cell or one grid entry is
// picked, never both.
class LoginServerListModel {
 public:
  static constexpr const char* TO_LOGIN = "to_login";

  // Builds the panel's state over the servers (GameConfig::getServerlistData() by default): reads the saved
  // server, shows it in the last-login cell and lets the grid pick it (or its first entry).
  LoginServerListModel();
  explicit LoginServerListModel(const platform::codec::Json& servers);

  const std::vector<ServerEntry>& entries() const { return entries_; }
  int32_t savedId() const { return savedId_; }
  // The last-login cell's entry; only with a saved server.
  const std::optional<ServerEntry>& lastLogin() const { return lastLogin_; }
  bool lastLoginSelected() const { return lastLoginSelected_; }
  std::optional<size_t> gridPick() const { return gridPick_; }
  // The grid position of the saved server (0 when it is not listed or none is saved).
  size_t keptPosition() const { return kept_; }
  const std::optional<ServerEntry>& target() const { return target_; }
  bool enterEnabled() const { return enterEnabled_; }

  // The grid picked the entry at index.
  void gridPicked(size_t index);
  // The player tapped the picked grid cell, which toggled it off: the entry of selectIndex is picked again.
  void gridPickTappedOff();
  // The player tapped the last-login cell: the grid's pick is cleared and the cell's entry is the target.
  void tapLastLogin();
  // The enter button: saves the login with the picked server, shows "_loginHandle" and fires "to_login".
  // False (nothing done) while the button is disabled or nothing is picked.
  bool enter();

  // The last-server panel's server: the entry with the saved id, else the first; nothing for an empty list.
  static std::optional<ServerEntry> shownServer(const platform::codec::Json& servers, int32_t savedId);
  static std::vector<ServerEntry> parse(const platform::codec::Json& servers);

 private:
  void build();
  void makeTarget(const ServerEntry& entry);

  std::vector<ServerEntry> entries_;
  int32_t savedId_ = 0;
  std::optional<ServerEntry> lastLogin_;
  bool lastLoginSelected_ = false;
  std::optional<size_t> gridPick_;
  size_t kept_ = 0;
  std::optional<ServerEntry> target_;
  bool enterEnabled_ = false;
};

}  // namespace game
