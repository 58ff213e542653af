/*
 * Opens a key-value store once, named after the configured ip and the actor id, and serves
 * settings from it. The constructor test-flushes the store to learn whether saves are allowed;
 * when that answer is pending, a status event settles it later. It then blanks values whose
 * recorded day has passed. Reads and setObject need just an open store, while saveItem also needs
 * the permission.
 */
#include "shell/settings/CookiesManager.h"

#include <charconv>
#include <ctime>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/settings/CookiesType.h"

namespace game {

using platform::KeyValueStore;
using platform::Value;

namespace {

// The whole string must be a number: "12" gives 12, while "12a", " 12" and an empty string give
// nullopt.
std::optional<int64_t> parseInt(const std::string& s) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

platform::Listener statusListener(CookiesManager* owner, std::function<void(platform::Event&)> fn) {
  return platform::Listener::keyed(owner, "cookies.status", std::move(fn));
}

}  // namespace

CookiesManager& CookiesManager::getInstance() { return platform::Singleton<CookiesManager>::getInstance(); }

CookiesManager::CookiesManager() {
  // Without a hook the id is 0. A hook that returns nullopt is a failure: the name ends in "?" and
  // the store stays closed, so reads yield nullopt and writes do nothing.
  std::optional<int32_t> actorId = 0;
  if (auto& hook = ShellHooks::instance().playerActorId) actorId = hook();
  storeName_ = (GameConfig::ip.empty() ? std::string("null") : GameConfig::ip) + "_" +
               (actorId ? std::to_string(*actorId) : std::string("?"));
  if (!actorId) {
    platform::log::error("settings store not opened: the player record is unavailable");
    return;
  }
  auto store = KeyValueStore::open(storeName_);
  if (!store || !store->persistent()) {
    platform::log::error("settings store \"{}\" is unavailable; settings fall back to their defaults", storeName_);
    return;
  }
  // Set only after both checks, so isOpen() also means that the store was persistent when opened.
  store_ = std::move(store);

  // Ask for room by flushing; saveItem waits for the store to confirm the write.
  const std::string answer = store_->flush();
  if (answer == KeyValueStore::FLUSHED) {
    saveAllowed_ = true;
  } else if (answer == KeyValueStore::PENDING) {
    // The callback holds a bare this, so the destructor must remove it if no report has come by
    // then; the shared store may outlive this object.
    store_->addEventListener(KeyValueStore::STATUS, statusListener(this, [this](platform::Event& e) { onStatus(e); }));
    listening_ = true;
  } else {
    platform::log::warn("settings store \"{}\" refused its first write; settings are not saved this run", storeName_);
  }
  // Runs whatever the flush answered, as the sweep does not consult saveAllowed_.
  sweepDayEntries();
}

CookiesManager::~CookiesManager() {
  if (store_ && listening_)
    store_->removeEventListener(KeyValueStore::STATUS, platform::CallbackId::keyed(this, "cookies.status"));
}

void CookiesManager::onStatus(platform::Event& e) {
  // Only the first report counts.
  store_->removeEventListener(KeyValueStore::STATUS, platform::CallbackId::keyed(this, "cookies.status"));
  listening_ = false;
  const std::string* code = e.dataAs<std::string>();
  // A report whose data is not a string counts as a refusal.
  saveAllowed_ = code && *code == KeyValueStore::FLUSH_SUCCESS;
  if (!saveAllowed_) platform::log::warn("settings store \"{}\" refused its first write", storeName_);
}

void CookiesManager::sweepDayEntries() {
  auto list = store_->get(CookiesType::DAY);
  if (list && list->isList()) {
    // Stamps put the year first, so comparing them as numbers follows the calendar: 19990131 is
    // less than 19990201.
    const int64_t today = parseInt(stampOf(CookiesType::DAY, platform::App::instance().wallNow())).value_or(0);
    for (const Value& record : *list->list()) {
      const std::string* key = record["key"].text();
      const Value& time = record["time"];
      std::optional<int64_t> stamp = time.isInt() ? std::optional<int64_t>(time.asInt()) : parseInt(time.asText());
      if (!record.isRecord() || !key || !stamp) {
        platform::log::warn("settings store: a malformed day entry was ignored");
        continue;
      }
      // The key stays, holding nothing; the record stays in the list.
      if (*stamp < today) store_->set(*key, Value());
    }
  } else if (list && !list->isNull()) {
    platform::log::warn("settings store: the day list is not a list and was ignored");
  }
  store_->flush();
}

std::optional<Value> CookiesManager::getObject(const std::string& key) const {
  if (!store_) return std::nullopt;
  auto v = store_->get(key);
  if (!v || v->isNull()) return std::nullopt;
  return v;
}

void CookiesManager::setObject(const std::string& key, Value value) {
  if (store_) store_->set(key, std::move(value));
}

void CookiesManager::saveItem(const std::string& key, Value value, const std::string& timeType) {
  // While the first flush is still pending, the value is dropped, not queued.
  if (!store_ || !saveAllowed_) return;
  store_->set(key, std::move(value));
  if (timeType == CookiesType::FOREVER) return;
  // The expiry type doubles as the key of its list. A missing or wrongly typed list is replaced by
  // an empty one before the entry is appended.
  Value list = store_->get(timeType).value_or(Value());
  if (!list.isList()) list = Value(Value::List{});
  Value::Record entry;
  entry["time"] = stampOf(timeType, platform::App::instance().wallNow());
  entry["key"] = key;
  list.list()->emplace_back(std::move(entry));
  store_->set(timeType, std::move(list));
  store_->flush();
}

std::string CookiesManager::stampOf(const std::string& timeType, int64_t wallMs) {
  if (timeType != CookiesType::DAY) return "";
  std::time_t t = static_cast<std::time_t>(wallMs / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  // Room for three full ints: the compiler cannot bound the date fields.
  char buf[3 * 12];
  // tm_year counts from 1900 and tm_mon from 0, so 99, 0 and 5 give "19990105". The zero padding
  // keeps eight digits, which the numeric comparison in the sweep relies on.
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return buf;
}

}  // namespace game
