// Every screen id of the screen table that a player can open is shown by some road: the roads (the new-player
// roads and the tours among them) leave the screens they showed in their logs, and this check, which ctest runs
// after every road (the roads are its fixture), joins them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScreenLog.h"
#include "shell/screens/ScreenManager.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Registered ids that nothing opens, with the reason; a road that shows one of them makes this list wrong.
const std::map<std::string, std::string> kNeverOpened = {
    {game::ScreenManager::CARDMESSAGE_SCREEN, "registered only: no feature opens it and nothing fills its panel"},
    {game::ScreenManager::FULL_WARLIST_SCREEN,
     "the full war shows the opponent lists as an overlay of its own screen; no caller opens the id"},
    {game::ScreenManager::FULL_WARRANK_SCREEN,
     "the full war shows the warrior board as an overlay of its own screen; no caller opens the id"},
    {game::ScreenManager::GIVECARD_SCREEN, "its opener, the tutorial's give-card guide, has no guide row"},
    {game::ScreenManager::TURNEGG_SCREEN, "nothing calls the capsule machine's openView"},
    {game::ScreenManager::SCREEN_BATTLE_WAR,
     "no report's stage id selects kind 8: a full-war attack plays on the screen its report's id selects"},
    {game::ScreenManager::SCREEN_BATTLE_WORLDBOSSPVP,
     "no report's stage id selects kind 9: a world-boss player fight plays on the screen its report's id selects"},
};

// Every other test of this program is a road (the tours and the guide roads among them), named as its artefacts'
// folder.
std::vector<std::string> roadNames() {
  std::vector<std::string> out;
  const auto& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const auto& suite = *unit.GetTestSuite(i);
    if (std::string(suite.name()) == "ScreenVisits") continue;
    for (int j = 0; j < suite.total_test_count(); ++j) out.emplace_back(suite.GetTestInfo(j)->name());
  }
  return out;
}

TEST(ScreenVisits, EveryScreenIdThatOpensIsShownByARoad) {
  // A log older than the binaries is left from an earlier build.
  std::error_code ec;
  auto built = fs::last_write_time(QUOR_E2E_CLIENT, ec);
  if (auto self = fs::last_write_time("/proc/self/exe", ec); !ec && self > built) built = self;

  std::set<std::string> visited;
  std::vector<std::string> notRun;
  const auto roads = roadNames();
  ASSERT_FALSE(roads.empty());
  for (const auto& road : roads) {
    const fs::path log = fs::path(QUOR_E2E_ARTEFACTS) / road / kScreenLog;
    const auto written = fs::last_write_time(log, ec);
    if (ec || written < built) {
      notRun.push_back(road);
      continue;
    }
    for (const auto& id : readScreens(log)) visited.insert(id);
  }
  std::string missing;
  for (const auto& road : notRun) missing += "\n  " + road;
  ASSERT_TRUE(notRun.empty()) << "these roads have not run since the last build (ctest runs them before this check):"
                              << missing;

  for (const auto& [id, why] : kNeverOpened) {
    const auto& table = game::ScreenManager::table();
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const auto& e) { return id == e.id; }))
        << id << " is no registered screen id";
    EXPECT_EQ(visited.count(id), 0u) << id << " is shown by a road, yet listed as never opened (" << why << ")";
  }
  for (const auto& entry : game::ScreenManager::table()) {
    if (kNeverOpened.count(entry.id)) continue;
    EXPECT_EQ(visited.count(entry.id), 1u) << "no road shows " << entry.id << " (" << entry.className << ")";
  }
}

}  // namespace
}  // namespace e2e
