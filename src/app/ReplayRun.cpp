#include "app/ReplayRun.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle/replay/BattleReplay.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/core/App.h"
#include "shell/resources/Assets.h"
#include "shell/startup/Global.h"
#include "tables/csv/CsvManager.h"

namespace game {

namespace {
constexpr int64_t kLoadLimitMs = 60000;

// The loading screen's folders, loaded on the running loop. On a fixed step each turn moves the clock itself.
bool loadLikeTheLoadingScreen(int64_t fixedStep) {
  bool done = false;
  Assets::enqueue({}, [&done](const std::any&) { done = true; }, {}, false,
                  {Assets::getAllResByDir({"csv", "xml", "textures/1x/ui"})});
  auto& app = platform::App::instance();
  const int64_t frame = fixedStep > 0 ? fixedStep : 16;
  for (int64_t t = 0; !done && t < kLoadLimitMs; t += frame) {
    if (fixedStep > 0)
      app.runOnce();
    else
      app.advance(frame, frame);
  }
  return done;
}
}  // namespace

int ReplayRun::run(const std::filesystem::path& file, std::ostream& out, int64_t fixedStep) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out << "replay: cannot read " << file.string() << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  BattleFile battle;
  try {
    battle = BattleFile::read(text.str());
  } catch (const std::invalid_argument& e) {
    out << "replay: " << file.string() << " is no battle file: " << e.what() << "\n";
    return 1;
  }
  // No login: the first screen (with its update check against the servers) goes before anything loads.
  if (auto* nav = dynamic_cast<platform::ScreenNavigator*>(Global::navigator.get())) nav->clearScreen();
  if (!loadLikeTheLoadingScreen(fixedStep)) {
    out << "replay: the pack's tables and layouts did not load\n";
    return 1;
  }
  auto tables = Assets::getByteArray("csv_config");
  if (!tables) {
    out << "replay: the pack has no table archive \"res/csv/csv_config.zip\"\n";
    return 1;
  }
  CsvManager::Instance().configData(*tables);

  // A campaign's waves rest a moment with the next-wave control shown, as with the rest option on, before the
  // next is asked. (The tower's file ends on a refused next floor, which a rest would wait on for ever.)
  BattleReplay::Options options;
  options.rest = battle.startKind == 0;
  options.restHoldMs = 1200;
  options.throughResult = true;
  options.fixedStep = fixedStep;
  BattleReplay replay(std::move(battle), options);
  const auto result = replay.run();
  for (const auto& send : result.sends)
    out << "send " << send.id << " (" << send.body.size() << " bytes) at " << send.at << " ms\n";
  if (!result.completed) {
    out << "replay: the fight did not complete within the time limit\n";
    return 1;
  }
  out << "replay complete\n";
  return 0;
}

}  // namespace game
