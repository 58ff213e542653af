/*
 * Turns the server list JSON into entries and tracks which one enter() would log in to.
 * Construction parses the list, resolves the saved id for the last-login cell and then hands the
 * pick to the grid. Later picks and taps meet in makeTarget(), which writes the connection
 * settings and decides whether enter() may proceed. LoginDataManager::selectIndex carries the
 * grid's pick between calls and holds a server id, not a position.
 */
#include "login/serverlist/LoginServerListModel.h"

#include "login/LoginHooks.h"
#include "login/serverlist/LoginDataManager.h"
#include "platform/core/Log.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"

namespace game {

// Skipped entries close up, so positions follow the result and not the JSON: good, bad, good gives
// indexes 0 and 1.
std::vector<ServerEntry> LoginServerListModel::parse(const platform::codec::Json& servers) {
  std::vector<ServerEntry> out;
  if (!servers.is_array()) return out;
  for (const auto& item : servers) {
    std::string why;
    if (auto e = ServerEntry::fromJson(item, &why))
      out.push_back(std::move(*e));
    else
      platform::log::warn("server list: {}; left out", why);
  }
  return out;
}

std::optional<ServerEntry> LoginServerListModel::shownServer(const platform::codec::Json& servers, int32_t savedId) {
  auto list = parse(servers);
  if (list.empty()) return std::nullopt;
  for (const auto& e : list)
    if (e.id == savedId) return e;
  return list.front();
}

LoginServerListModel::LoginServerListModel() : LoginServerListModel(GameConfig::getServerlistData()) {}

LoginServerListModel::LoginServerListModel(const platform::codec::Json& servers) : entries_(parse(servers)) { build(); }

void LoginServerListModel::build() {
  savedId_ = LoginDataManager::instance().getSelectIp();
  if (entries_.empty()) {
    platform::log::error("server list: no server to offer");
    return;
  }
  if (savedId_ != 0) {
    const ServerEntry* found = nullptr;
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].id == savedId_) {
        // The first match wins if an id is listed twice.
        found = &entries_[i];
        kept_ = i;
        break;
      }
    // With ids 1, 2, 3 and saved id 9 the cell takes 3, while kept_ stays 0 and the grid picks 1.
    lastLogin_ = found ? *found : entries_.back();
    lastLoginSelected_ = true;
    makeTarget(*lastLogin_);
  }
  // Runs after the last-login target is made and overrides it, so a fresh panel enters the grid's
  // entry and lastLoginSelected_ ends up false.
  gridPicked(kept_);
}

void LoginServerListModel::makeTarget(const ServerEntry& entry) {
  entry.makeTarget();
  target_ = entry;
  // Maintenance is judged at the moment of the pick; the flag stays as it is until the next one.
  enterEnabled_ = !entry.inMaintenance();
}

void LoginServerListModel::gridPicked(size_t index) {
  if (index >= entries_.size()) return;
  gridPick_ = index;
  lastLoginSelected_ = false;
  LoginDataManager::instance().selectIndex = entries_[index].id;
  makeTarget(entries_[index]);
}

void LoginServerListModel::gridPickTappedOff() {
  int32_t id = LoginDataManager::instance().selectIndex;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == id) {
      gridPicked(i);
      return;
    }
}

void LoginServerListModel::tapLastLogin() {
  if (!lastLogin_) return;
  // selectIndex is left alone and still names the last grid pick.
  gridPick_.reset();
  lastLoginSelected_ = true;
  makeTarget(*lastLogin_);
}

bool LoginServerListModel::enter() {
  if (!enterEnabled_) return false;
  int32_t id = 0;
  if (gridPick_)
    id = entries_[*gridPick_].id;
  else if (lastLogin_ && lastLoginSelected_)
    id = lastLogin_->id;
  else
    return false;
  // The login is saved before the event goes out, so its listeners find the chosen server id in
  // place.
  auto& saved = LoginDataManager::instance();
  saved.login(saved.getLoginCount().value_or(""), saved.getKeyWordCount(), id);
  LoginHooks::showDebug("_loginHandle");
  GameDispatcher::getInstance().dispatch(TO_LOGIN);
  return true;
}

}  // namespace game
