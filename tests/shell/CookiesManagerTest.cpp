/*
 * Exercises the settings store: values that outlive a launch, entries that last one day, the
 * store's name, and a store that cannot be opened. Most cases write through
 * CookiesManager::getInstance(), call restart(), and read through a new getInstance() call, so a
 * successful read shows that the value crossed launches. The clock value given to restart() drives
 * expiry. The name depends on GameConfig::ip and the playerActorId hook as they stood when the
 * manager was first obtained, so tests that want another name set them first.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/ShellHooks.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"

namespace {

using game::CookiesManager;
using game::CookiesType;
using platform::Value;

constexpr int64_t kJuly1Noon = 1404216000000;  // 2014-07-01T12:00:00Z
// Noon plus 18,000,000 ms is 17:00 UTC, still 1 July, so a day entry written at noon has to
// survive it.
constexpr int64_t kJuly1Evening = kJuly1Noon + 5 * 3600 * 1000;
constexpr int64_t kJuly2Noon = kJuly1Noon + 24 * 3600 * 1000;

class CookiesManagerTest : public shelltest::ShellFixture {};

TEST_F(CookiesManagerTest, FirstStartHasNoKeysAndKeepsValuesAcrossLaunches) {
  auto& c = CookiesManager::getInstance();
  EXPECT_TRUE(c.isOpen());
  EXPECT_TRUE(c.saveAllowed());
  EXPECT_EQ(c.storeName(), "null_0");
  for (const char* key : {CookiesType::BG_SOUND, CookiesType::FULLSCREEN, CookiesType::GAME_SPEED})
    EXPECT_FALSE(c.getObject(key).has_value()) << key;

  c.saveItem(CookiesType::FULLSCREEN, true);
  c.saveItem(CookiesType::GAME_SPEED, 3);
  c.setObject(CookiesType::COOLING_DOWEN, int64_t{1404216090});
  restart();
  auto& again = CookiesManager::getInstance();
  // A server chosen after start-up does not change the store's name.
  game::GameConfig::ip = "10.1.2.3";
  EXPECT_EQ(CookiesManager::getInstance().storeName(), "null_0");
  EXPECT_EQ(again.getObject(CookiesType::FULLSCREEN), Value(true));
  EXPECT_EQ(again.getObject(CookiesType::GAME_SPEED), Value(3));
  EXPECT_EQ(again.getObject(CookiesType::COOLING_DOWEN), Value(int64_t{1404216090}));
  // The semicolon is part of the key.
  EXPECT_FALSE(again.getObject("cooling_dowen").has_value());
}

TEST_F(CookiesManagerTest, DayEntriesExpireOnTheNextDay) {
  restart(kJuly1Noon);
  // Passing DAY adds a dated record for PROMPT_ONE to the day list. PROMPT_TWO is saved without it
  // as the control: it must still be there on 2 July.
  CookiesManager::getInstance().saveItem(CookiesType::PROMPT_ONE, true, CookiesType::DAY);
  CookiesManager::getInstance().saveItem(CookiesType::PROMPT_TWO, true);

  restart(kJuly1Evening);
  EXPECT_EQ(CookiesManager::getInstance().getObject(CookiesType::PROMPT_ONE), Value(true));

  restart(kJuly2Noon);
  auto& c = CookiesManager::getInstance();
  EXPECT_FALSE(c.getObject(CookiesType::PROMPT_ONE).has_value());
  EXPECT_EQ(c.getObject(CookiesType::PROMPT_TWO), Value(true));
  // The record stays in the day list.
  auto day = c.getObject(CookiesType::DAY);
  // Both assertions must stop the test on failure, because the next lines dereference the list and
  // index its first element.
  ASSERT_TRUE(day && day->isList());
  ASSERT_EQ(day->list()->size(), 1u);
  EXPECT_EQ((*day->list())[0]["key"], Value(CookiesType::PROMPT_ONE));
}

TEST_F(CookiesManagerTest, MalformedDayListIsIgnored) {
  {
    auto& c = CookiesManager::getInstance();
    c.setObject("kept", 1);
    Value::List list;
    list.push_back(Value("not a record"));
    Value::Record noKey;
    noKey["time"] = "20000101";
    list.emplace_back(noKey);
    // This record pairs an unreadable time with a key that exists. If the load took it for an
    // expired entry, "kept" would be dropped and the last check would fail.
    Value::Record badTime;
    badTime["time"] = "soon";
    badTime["key"] = "kept";
    list.emplace_back(badTime);
    c.setObject(CookiesType::DAY, Value(list));
  }
  restart();
  EXPECT_EQ(CookiesManager::getInstance().getObject("kept"), Value(1));
}

TEST_F(CookiesManagerTest, StampsAndNames) {
  EXPECT_EQ(CookiesManager::stampOf(CookiesType::DAY, kJuly1Noon), "20140701");
  EXPECT_EQ(CookiesManager::stampOf(CookiesType::WEEK, kJuly1Noon), "");
  game::GameConfig::ip = "1.2.3.4";
  game::ShellHooks::instance().playerActorId = [] { return std::optional<int32_t>(7); };
  // The name is the address, an underscore and the actor id. The "null_0" of the first test has
  // the same form with neither part set by the test.
  EXPECT_EQ(CookiesManager::getInstance().storeName(), "1.2.3.4_7");
}

TEST_F(CookiesManagerTest, UnavailableStoreReadsNothingAndWritesNothing) {
  struct Case {
    const char* name;
    bool breakStorage;
    bool noPlayer;
  };
  for (Case k : {Case{"storage is a file", true, false}, Case{"no player record", false, true}}) {
    SCOPED_TRACE(k.name);
    restart();
    if (k.breakStorage) {
      // The directory setting is pointed at a regular file, so no store can be created beneath it.
      // The file goes beside the fixture's storage directory, not inside it.
      auto file = storageDir.parent_path() / "not-a-dir";
      put(storageDir.parent_path(), "not-a-dir", "x");
      platform::Files::instance().setStorageDir(file);
    }
    if (k.noPlayer) game::ShellHooks::instance().playerActorId = [] { return std::optional<int32_t>(); };
    auto& c = CookiesManager::getInstance();
    EXPECT_FALSE(c.isOpen());
    c.saveItem(CookiesType::FULLSCREEN, true);
    c.setObject(CookiesType::GAME_SPEED, 1);
    EXPECT_FALSE(c.getObject(CookiesType::FULLSCREEN).has_value());
    EXPECT_FALSE(c.getObject(CookiesType::GAME_SPEED).has_value());
    advance(16);  // the store's open-failure report arrives harmlessly
  }
}

}  // namespace
