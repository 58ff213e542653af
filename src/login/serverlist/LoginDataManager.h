#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class KeyValueStore;
}

namespace game {

// The one saved login of the device: the account, the key that signs it in again and the id of the last
// server entered. account and serverId live in the local store "QUOR/LoginData"; the key lives in the
// protected credential store under the same name. A key found in the plain store (written by an older build)
// is moved into the protected store once that store has it on disk.
class LoginDataManager {
 public:
  static constexpr const char* STORE = "QUOR/LoginData";
  static constexpr const char* ACCOUNT = "account";
  static constexpr const char* KEY = "key";
  static constexpr const char* SERVER_ID = "serverId";

  static LoginDataManager& instance();

  // Opens the stores (moving a plain key) and, when an account is stored, loads the three values.
  void init();
  // The in-memory account and key are both non-empty.
  bool isLogin() const { return !account_.empty() && !key_.empty(); }
  // Sets and stores all three values, flushed before it returns.
  void login(const std::string& account, const std::string& key, int32_t serverId);
  // The stored values.
  std::optional<std::string> getLoginCount() const;
  std::string getKeyWordCount() const;
  int32_t getSelectIp() const;

  // The id of the server last picked in the server list grid; never stored.
  int32_t selectIndex = 0;

 private:
  friend struct LoginDataAccess;
  LoginDataManager() = default;
  void open() const;

  mutable std::shared_ptr<platform::KeyValueStore> plain_;
  mutable std::shared_ptr<platform::KeyValueStore> secure_;
  std::string account_;
  std::string key_;
  int32_t serverId_ = 0;
};

}  // namespace game
