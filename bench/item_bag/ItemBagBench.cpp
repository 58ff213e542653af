// The item bag over the dev pack's tables on the null backend, every suit listed and every item owned: a frame of
// the suit list scrolling under a held finger (the finger moving, the rows recycled and refilled, the frame drawn),
// beside the render-only frame of the same tree (the same batches walked, built and sent again, without the
// frame's touches, scrolling and cell refills), taken after each timed frame. Prints both, "ratio <x>" (target 2 or
// less) and "draws <n>" (the most draw calls of a timed frame of any run; target 12 or less).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/PackStage.h"
#include "../common/RenderOnly.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "equipment/EquipmentWiring.h"
#include "equipment/itembag/BankModel.h"
#include "equipment/itembag/ItemBagCtrl.h"
#include "equipment/itembag/ItemBagRender.h"
#include "equipment/itembag/ItemBagScreen.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextureData.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "tables/csv/CsvManager.h"
#include "uikit/UiKitWiring.h"
#include "uikit/controls/ComponentsFactory.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;

void loadTables(const fs::path& archive) {
  std::ifstream in(archive, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::ByteArray data(std::move(bytes));
  game::CsvManager::Instance().configData(data);
}

// Three of every item every listed suit shows.
void fillBag() {
  game::ItemPartModen::ItemList items;
  for (const auto& suit : *game::ModenManager::getInstance().initBankModel().getSuitList())
    for (int32_t id : suit->suitItem) items.push_back(std::make_shared<game::Item>(id, 3));
  game::ModenManager::getInstance().initItemPartModen().setItemList(std::move(items));
}

struct Bench : benchsupport::PackStage {
  static constexpr double kFingerX = 480;  // on the rows' item cells
  static constexpr double kStep = 8;       // px the finger moves a frame
  std::shared_ptr<game::ItemBagScreen> screen;
  double fingerY = 0;
  int direction = 1;

  Bench()
      : PackStage("item_bag", {devpack::writeTables, devpack::writeShellFiles, devpack::writeUiKitFiles,
                               devpack::writeCardsFiles, devpack::writeEquipmentFiles}) {
    auto& app = platform::App::instance();
    loadTables(pack / "res/csv/csv_config.zip");
    game::UiKitWiring::install();
    game::EquipmentWiring::install();
    game::PlayerCtrl::getInstance().playerData.Player_Level = 99;
    game::ModenManager::getInstance().initBankModel().updataData();
    fillBag();
    screen = std::make_shared<game::ItemBagScreen>();
    runtime->stage()->addChild(screen);
    screen->setupctrl(&game::ItemBagCtrl::getInstance(), {});
    app.advance(500, 16);
    runtime->render();
  }
  static void frame(int64_t ms = 16) { platform::App::instance().advance(ms, ms); }
  // One frame of a finger held on the list's item cells and moving up and down its height, so rows leave and enter.
  void scrollFrame() {
    if (fingerY + kStep * direction > 300 || fingerY + kStep * direction < 0) direction = -direction;
    fingerY += kStep * direction;
    runtime->pointer(1, platform::TouchPhase::Moved, kFingerX, 550 - fingerY);
    frame();
  }
};

std::unique_ptr<Bench>& benchSlot() {
  static std::unique_ptr<Bench> b;
  return b;
}

Bench& bench() {
  auto& b = benchSlot();
  if (!b) b = std::make_unique<Bench>();
  return *b;
}

using Clock = std::chrono::steady_clock;

double usSince(Clock::time_point t) { return std::chrono::duration<double, std::micro>(Clock::now() - t).count(); }

// Each timed frame is followed, off its clock, by renders of the tree it left: the render-only frame of the same
// trees met along the way, so both figures share the machine's load from moment to moment.
void BM_ScrollFrame(benchmark::State& state) {
  Bench& b = bench();
  auto& check = benchsupport::SelfCheck::get();
  const auto& list = b.screen->list();
  if (check.broken()) {
    // The first frame the way it once went: one move of 8 px, under the scroller's threshold, then the finger
    // lifts; the tap opens the item detail over the list.
    static const bool tapped = [&] {
      b.runtime->pointer(1, platform::TouchPhase::Began, Bench::kFingerX, 550);
      b.scrollFrame();
      b.runtime->pointer(1, platform::TouchPhase::Ended, Bench::kFingerX, 550 - b.fingerY);
      Bench::frame();
      return true;
    }();
    benchmark::DoNotOptimize(tapped);
  }
  // Every run drags the same rows: from the top of the list, the finger's way within its scroll range.
  list->stopScrolling();
  list->setVerticalScrollPosition(0);
  b.fingerY = 0;
  b.direction = 1;
  Bench::frame();
  b.runtime->pointer(1, platform::TouchPhase::Began, Bench::kFingerX, 550);
  // Past the scroller's threshold before the clock starts: a run of one frame would otherwise be a tap, and the
  // item detail it opens would cover the list for every later run.
  if (!check.broken()) {
    b.scrollFrame();
    b.scrollFrame();
  }
  const uint64_t skippedBefore = b.runtime->skippedFrames();
  double moved = 0, renderOnly = 0, draws = 0, mostDraws = 0, mostKept = 0, position = list->verticalScrollPosition();
  for (auto _ : state) {
    const uint64_t pictures = platform::TextureData::contentEpoch();
    const auto start = Clock::now();
    b.scrollFrame();
    state.SetIterationTime(usSince(start) / 1e6);
    moved += std::abs(list->verticalScrollPosition() - position);
    position = list->verticalScrollPosition();
    draws += static_cast<double>(b.runtime->lastDrawCount());
    mostDraws = std::max(mostDraws, static_cast<double>(b.runtime->lastDrawCount()));
    // A frame that drew into no texture made no label picture: every label drew its kept one.
    if (platform::TextureData::contentEpoch() == pictures)
      mostKept = std::max(mostKept, static_cast<double>(b.runtime->lastDrawCount()));
    renderOnly += benchsupport::renderOnlyMicros(*b.runtime);
  }
  const double frames = static_cast<double>(state.iterations());
  const uint64_t skipped = b.runtime->skippedFrames() - skippedBefore;
  b.runtime->pointer(1, platform::TouchPhase::Ended, Bench::kFingerX, 550 - b.fingerY);
  check.expect(!b.screen->infoView(), "the drag was taken for a tap: the item detail covers the list");
  check.expect(skipped == 0, std::to_string(skipped) + " of the timed frames were skipped as repeats of the last");
  // The list follows the finger once past the threshold: 8 px a frame, a little less where it bounces at an end.
  check.expect(moved >= 0.9 * Bench::kStep * frames, "the list moved " + benchsupport::figure(moved) + " px in " +
                                                         benchsupport::figure(frames) + " frames, not " +
                                                         benchsupport::figure(Bench::kStep) + " px a frame");
  // The list settles (a throw, the bounce at its end) before the next run.
  for (int i = 0; i < 600 && list->isScrolling(); ++i) Bench::frame();
  Bench::frame(500);
  state.counters["rows"] = static_cast<double>(list->dataProvider()->length());
  state.counters["render_only_us"] = renderOnly / frames;
  state.counters["draws"] = draws / frames;
  state.counters["most_draws"] = mostDraws;
  state.counters["most_draws_kept"] = mostKept;
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
  state.counters["moved_px"] = moved;
}
BENCHMARK(BM_ScrollFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Apply(benchsupport::SelfCheck::shortened);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("item_bag", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto scroll = reporter.best.find("BM_ScrollFrame");
  check.expect(scroll != reporter.best.end(), "the scroll frame did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const auto& run = scroll->second;
    const double s = run.GetAdjustedRealTime();
    std::printf("\nitem bag, %.0f suits listed; the fastest of the runs\n", counter(run, "rows"));
    std::printf("scroll frame: %.2f us (%.1f draws a frame, %.0f quads at rest)\n", s, counter(run, "draws"),
                counter(run, "quads"));
    benchsupport::printBesideRenderOnly(reporter, run);
    std::printf("most draws of a timed frame that made no label picture, the fastest run: %.0f\n",
                counter(run, "most_draws_kept"));
  }
  benchmark::Shutdown();
  // The screen before the singletons it uses, newest singleton first, as the client ends.
  if (auto& b = benchSlot()) b->screen->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  benchSlot().reset();
  platform::destroySingletons();
  return status;
}
