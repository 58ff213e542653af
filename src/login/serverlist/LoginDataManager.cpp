/*
 * Keeps the login in two stores and mirrors it in memory. Methods that touch the stores call
 * open() first, so they work in any order. The getters read the stores, while isLogin() tests the
 * members, which stay empty until init() or login() fills them.
 */
#include "login/serverlist/LoginDataManager.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/KeyValueStore.h"

namespace game {

using platform::KeyValueStore;

// The singleton holder is the only code that builds one.
struct LoginDataAccess {
  std::unique_ptr<LoginDataManager> manager{new LoginDataManager()};
};

LoginDataManager& LoginDataManager::instance() { return *platform::Singleton<LoginDataAccess>::getInstance().manager; }

// Const with mutable handles, so that the const getters can open the stores on first use; later
// calls reuse them.
void LoginDataManager::open() const {
  if (!plain_) plain_ = KeyValueStore::open(STORE);
  if (!secure_) secure_ = KeyValueStore::openProtected(STORE);
}

void LoginDataManager::init() {
  open();
  if (auto plainKey = plain_->get(KEY)) {
    std::string key = plainKey->asText();
    secure_->set(KEY, key);
    // The plain copy goes only once the protected one is on disk, so the key is never lost on the way.
    if (secure_->flush() == KeyValueStore::FLUSHED) {
      plain_->remove(KEY);
      plain_->flush();
      platform::log::info("saved login: the key moved into the protected store");
    } else {
      platform::log::error("saved login: the protected store cannot keep the key yet; the old copy stays");
    }
  }
  // Without a non-empty account the members are left alone, so a stored key by itself doesn't make
  // isLogin() true.
  auto account = getLoginCount();
  if (account && !account->empty()) {
    account_ = *account;
    key_ = getKeyWordCount();
    serverId_ = getSelectIp();
  }
}

void LoginDataManager::login(const std::string& account, const std::string& key, int32_t serverId) {
  open();
  // Memory is set before the writes, so a failed flush is logged but the login still holds for
  // this run.
  account_ = account;
  key_ = key;
  serverId_ = serverId;
  plain_->set(ACCOUNT, account);
  plain_->set(SERVER_ID, serverId);
  secure_->set(KEY, key);
  bool keySafe = secure_->flush() == KeyValueStore::FLUSHED;
  // A key left in the plain store by an older build is stale now.
  if (keySafe && plain_->has(KEY)) plain_->remove(KEY);
  if (!keySafe) platform::log::error("saved login: the key could not be written to the protected store");
  if (plain_->flush() != KeyValueStore::FLUSHED) platform::log::error("saved login: the login could not be written");
}

std::optional<std::string> LoginDataManager::getLoginCount() const {
  open();
  auto v = plain_->get(ACCOUNT);
  if (!v || !v->isText()) return std::nullopt;
  return *v->text();
}

std::string LoginDataManager::getKeyWordCount() const {
  open();
  // The protected copy wins; the plain one answers only when the protected store has no text key.
  // Empty means neither has one.
  if (auto v = secure_->get(KEY); v && v->isText()) return *v->text();
  if (auto v = plain_->get(KEY); v && v->isText()) return *v->text();
  return {};
}

int32_t LoginDataManager::getSelectIp() const {
  open();
  auto v = plain_->get(SERVER_ID);
  if (!v) return 0;
  // A real is cut toward zero, so 12.9 gives 12. An id outside int32_t, such as 3000000000, gives
  // 0, the same as a missing one.
  int64_t id = v->isReal() ? static_cast<int64_t>(v->asReal()) : v->asInt(0);
  if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(id);
}

}  // namespace game
