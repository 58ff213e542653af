// A whole battle replayed headlessly: the dev pack's three-wave campaign on the real battle screens and the null
// renderer, in 16 ms steps. Every frame is timed whole (timers, frame events, juggler, interpreter, clips, tree
// walk and batch building) and its fill taken, each figure beside its floor from the same run: the worst frame
// beside the 60 Hz budget, the mean frame beside the render-only frame of the trees met along the replay, the
// replay speed (fight time over the frames' own time) beside real time, and the pixels filled at the busiest
// frame beside the stage's area. Prints every figure, floor and ratio. Pictures arrive from the decode worker as
// they do in the client: the frames do not wait for it.
#include <unistd.h>

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../common/FillDetail.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "battle/BattleWiring.h"
#include "battle/replay/BattleReplay.h"
#include "cards/CardsWiring.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/media/DecodeWorker.h"
#include "platform/render/NullRenderer.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/resources/ResAssetManager.h"
#include "shell/startup/StageManager.h"
#include "tables/csv/CsvManager.h"
#include "uikit/TablesWiring.h"
#include "uikit/UiKitWiring.h"

// The pack's pictures are drawn through fontconfig, which keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFrameMs = 16;
constexpr int kSnapshotEvery = 25;  // frames between two floor measurements
constexpr int kSnapshotRepeats = 20;

double usSince(Clock::time_point t) { return std::chrono::duration<double, std::micro>(Clock::now() - t).count(); }

void load(std::vector<game::AssetItem> items) {
  bool done = false;
  game::Assets::enqueue(
      {}, [&](const std::any&) { done = true; }, {}, false, std::move(items));
  for (int i = 0; i < 5000 && !done; ++i) platform::App::instance().advance(1, 1);
}

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("battle_playback", argc, argv);
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);  // as the client's start-up does: the worker's pictures are freed on the loop
#endif
  const fs::path pack = fs::temp_directory_path() / ("quor_battle_bench." + std::to_string(::getpid()));
  fs::create_directories(pack);
  bool ok = devpack::writeTables(pack) && devpack::writeShellFiles(pack) && devpack::writeUiKitFiles(pack) &&
            devpack::writeBattleFigureFiles(pack) && devpack::writeBattleScreenFiles(pack) &&
            devpack::writeBattleFiles(pack);
  if (!ok) {
    std::fprintf(stderr, "battle_playback: the dev pack could not be written\n");
    return 1;
  }

  auto& app = platform::App::instance();
  app.useManualClock();
  platform::media::AudioEngine::setForceSilent(true);
  platform::Files::instance().setAppDir(pack);
  platform::Files::instance().setStorageDir(pack / "storage");
  auto renderer = std::make_shared<platform::NullRenderer>();
  renderer->setRecordCalls(false);
  platform::DisplayRuntime runtime(renderer);
  runtime.attach(app);
  game::StageManager::gpuStage = runtime.stage();
  game::UiKitWiring::install();
  game::TablesWiring::install();
  game::CardsWiring::install();
  game::BattleWiring::install();
  // The client's start-up opens the settings store and the sound switches once, before any screen: not a fight's
  // first frame.
  game::SoundManager::getInstance();
  load({game::Assets::getResFile("ScreensPos.xml"), game::Assets::getAllResByDir({"csv", "xml", "textures/1x/ui"})});
  game::GameLoadinMan::getIns().setupXml(game::Assets::getXml("ResourceConfig"));
  if (auto tables = game::Assets::getByteArray("csv_config")) game::CsvManager::Instance().configData(*tables);

  std::ifstream in(pack / "battles" / "campaign_three_waves.battle", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();

  // Every turn of the loop is one frame; the Input hook sees where one ends and the next begins.
  std::vector<double> frames, renderOnly, fills;
  std::vector<uint64_t> draws, quads;
  size_t drawn = 0;
  double busiestFill = 0;
  std::vector<std::pair<std::string, double>> busiestDetail;
  Clock::time_point last{};
  int turn = 0;
  bool pace = false;
  auto& worker = platform::media::DecodeWorker::instance();
  const int hook = app.addHook(platform::App::Phase::Input, [&] {
    const auto now = Clock::now();
    if (turn++ > 0) {
      frames.push_back(std::chrono::duration<double, std::micro>(now - last).count());
      drawn += runtime.lastFrameSubmitted();
      draws.push_back(runtime.lastDrawCount());
      quads.push_back(runtime.lastQuadCount());
      fills.push_back(runtime.lastPixelsFilled());
      if (fills.back() > busiestFill) {
        busiestFill = fills.back();
        busiestDetail = benchsupport::fillByTexture(runtime, *renderer);
      }
    }
    if (turn % kSnapshotEvery == 0) {
      // The floors render one tree again and again: each render is submitted, not skipped as unchanged.
      runtime.setSkipUnchanged(false);
      const auto t = Clock::now();
      for (int r = 0; r < kSnapshotRepeats; ++r) runtime.render();
      renderOnly.push_back(usSince(t) / kSnapshotRepeats);
      runtime.setSkipUnchanged(true);
    }
    // While the worker decodes, one frame a 16 ms of real time, as the client's vsync paces it, so that the
    // pictures take as many frames to arrive as in the client (unpaced, thousands of empty frames would pass while
    // one sheet decodes). Otherwise the frames run back to back, as they did when the turns waited.
    if (pace && !worker.idle()) std::this_thread::sleep_until(last + std::chrono::milliseconds(kFrameMs));
    last = Clock::now();  // the floors' own time and the pause stay out of the frames
  });

  // The timed frames run as the client's own loop does: a picture not decoded yet ends the load queue's turn (and
  // a card head comes later) instead of the turn waiting for the worker, and the queue's budget is real time. The
  // fight's clock stays the manual one.
  worker.setWaitForResults(false);
  game::ResAssetManager::turnClock = [] {
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
  };
  game::BattleReplay::Options options;
  options.frameMs = kFrameMs;
  // A quick run plays the fight's first seconds only; a broken one plays it with the display tree stopped, as if
  // the window had gone to the background at the first frame.
  if (check.quick()) options.limitMs = 3000;
  if (check.broken()) runtime.stop();
  game::BattleReplay replay(game::BattleFile::read(text.str()), options);
  pace = true;
  const auto started = Clock::now();
  const auto result = replay.run();
  const double wallMs = usSince(started) / 1000;
  app.removeHook(hook);
  game::ResAssetManager::turnClock = nullptr;
  worker.setWaitForResults(std::nullopt);
  runtime.start();

  check.expect(result.completed || check.quick(), "the fight did not complete");
  check.expect(!frames.empty() && drawn >= frames.size() * 9 / 10,
               std::to_string(drawn) + " of " + std::to_string(frames.size()) + " frames were drawn, the others " +
                   "skipped as the last again");
  check.expect(!renderOnly.empty(), "no render-only frame was taken");
  if (!check.passed()) {
    const int status = check.fail();
    game::StageManager::gpuStage.reset();
    platform::destroySingletons();
    std::error_code ec;
    fs::remove_all(pack, ec);
    return status;
  }

  auto mean = [](const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
  };
  const double whole = mean(frames), render = mean(renderOnly);
  const double worst = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  const double frameUs = std::accumulate(frames.begin(), frames.end(), 0.0);
  const double speed = frameUs > 0 ? result.completedAt * 1000.0 / frameUs : 0;
  const auto busiest = std::max_element(fills.begin(), fills.end());
  const double fill = busiest == fills.end() ? 0 : *busiest;
  const double stageArea = runtime.stage()->stageWidth() * runtime.stage()->stageHeight();
  std::printf("campaign_three_waves: %s after %lld ms of fight time, %zu frames of %d ms\n",
              result.completed ? "completed" : "NOT completed", static_cast<long long>(result.completedAt),
              frames.size(), kFrameMs);
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) { return sorted.empty() ? 0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))]; };
  std::printf("whole frame: mean %.1f us, median %.1f us, 95th percentile %.1f us, worst %.1f us\n", whole, at(0.5),
              at(0.95), worst);
  std::printf("render-only frame of %zu trees met along the replay: mean %.1f us\n", renderOnly.size(), render);
  const double meanDraws = draws.empty() ? 0 : std::accumulate(draws.begin(), draws.end(), 0.0) / draws.size();
  const uint64_t maxDraws = draws.empty() ? 0 : *std::max_element(draws.begin(), draws.end());
  const double meanQuads = quads.empty() ? 0 : std::accumulate(quads.begin(), quads.end(), 0.0) / quads.size();
  std::printf("draw calls per frame: mean %.1f, most %llu; quads per frame: mean %.1f; frames drawn %zu of %zu\n",
              meanDraws, static_cast<unsigned long long>(maxDraws), meanQuads, drawn, frames.size());
  // The loading frames (pictures decoded, screens built) beside the rest, so that a change shows where it went.
  size_t heavy = 0;
  double heavyUs = 0;
  for (double f : frames)
    if (f > 1000) ++heavy, heavyUs += f;
  const size_t light = frames.size() - heavy;
  const double lightMean = light ? (frameUs - heavyUs) / static_cast<double>(light) : 0;
  std::printf(
      "frames over 1 ms: %zu, %.1f ms together (%.0f%% of all frame time); the other %zu: mean %.1f us (shown "
      "apart only, the targets take every frame)\n",
      heavy, heavyUs / 1000, frameUs > 0 ? 100 * heavyUs / frameUs : 0, light, lightMean);
  std::printf("pixels filled: mean %.0f a frame, busiest frame %.0f (frame %td)\n", mean(fills), fill,
              busiest == fills.end() ? -1 : busiest - fills.begin());

  benchsupport::printFill(busiestDetail, stageArea);

  struct Row {
    const char* figure;
    double value;
    const char* unit;
    const char* floorName;
    double floor;
    double ratio;
    bool atMost;
    double target;
  };
  const Row rows[] = {
      {"worst frame", worst, "us", "60 Hz budget (us)", 16700, worst / 16700, true, 0.5},
      {"mean whole frame", whole, "us", "render-only frame (us)", render, render > 0 ? whole / render : 0, true, 3},
      {"replay speed, frames alone", speed, "x", "real time", 1, speed, false, 300},
      {"pixels filled, busiest frame", fill, "px", "stage area (px)", stageArea, fill / stageArea, true, 2.5},
  };
  std::printf("\n%-30s %12s %24s %12s %8s %s\n", "figure", "value", "floor", "", "ratio", "target");
  for (const Row& r : rows) {
    const bool ok = r.atMost ? r.ratio <= r.target : r.ratio >= r.target;
    std::printf("%-30s %10.1f %-2s %24s %12.1f %8.2f %s %.1f %s\n", r.figure, r.value, r.unit, r.floorName, r.floor,
                r.ratio, r.atMost ? "<=" : ">=", r.target, ok ? "ok" : "MISSED");
  }
  std::printf("(wall time of the whole replay, floors included: %.0f ms)\n", wallMs);

  std::fflush(stdout);
  game::StageManager::gpuStage.reset();
  platform::destroySingletons();
  std::error_code ec;
  fs::remove_all(pack, ec);
  return 0;
}
