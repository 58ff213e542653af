#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/KeyValueStore.h"
#include "platform/io/Value.h"

namespace game {

// The player's local settings, kept between launches in one key-value store. The store's name is formed once,
// at first use, from GameConfig::ip (unset reads as "null"), "_" and the player's actor id: "null_0" on every
// installation, whatever server or role is used later.
class CookiesManager {
 public:
  static constexpr int NEEDSPACE_COMMON = 10000;

  static CookiesManager& getInstance();
  CookiesManager();
  ~CookiesManager();
  CookiesManager(const CookiesManager&) = delete;
  CookiesManager& operator=(const CookiesManager&) = delete;

  // The stored value; nullopt when the key is missing, holds nothing, or the store is not open.
  std::optional<platform::Value> getObject(const std::string& key) const;
  // Stores the value when the store is open (also while saveItem is refused); no flush.
  void setObject(const std::string& key, platform::Value value);
  // Stores the value when writes are allowed; any expiry other than "forever" records a day-limited entry and
  // flushes the store.
  void saveItem(const std::string& key, platform::Value value, const std::string& timeType = "forever");

  bool isOpen() const { return store_ != nullptr; }
  bool saveAllowed() const { return saveAllowed_; }
  const std::string& storeName() const { return storeName_; }

  // The stamp recorded for an expiry type: the local date as "YYYYMMDD" for "day", "" for the others.
  static std::string stampOf(const std::string& timeType, int64_t wallMs);

 private:
  void onStatus(platform::Event& e);
  void sweepDayEntries();
  std::shared_ptr<platform::KeyValueStore> store_;
  std::string storeName_;
  bool saveAllowed_ = false;
  bool listening_ = false;
};

}  // namespace game
