// The item bag over the dev pack's tables on the null backend, every suit listed and every item owned: a frame of
// the suit list scrolling under a held finger (the finger moving, the rows recycled and refilled, the frame
// drawn), against a floor that lays out the same rows with empty cells in a twin list and draws it, one frame.
// Prints both figures and "ratio <x>" (target 1.5 or less).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/PackStage.h"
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
    if (fingerY + 8 * direction > 300 || fingerY + 8 * direction < 0) direction = -direction;
    fingerY += 8 * direction;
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

void BM_ScrollFrame(benchmark::State& state) {
  Bench& b = bench();
  // Every run drags the same rows: from the top of the list, the finger's way within its scroll range.
  b.screen->list()->stopScrolling();
  b.screen->list()->setVerticalScrollPosition(0);
  b.fingerY = 0;
  b.direction = 1;
  Bench::frame();
  b.runtime->pointer(1, platform::TouchPhase::Began, Bench::kFingerX, 550);
  // Past the scroller's threshold before the clock starts: a run of one frame would otherwise be a tap, and the
  // item detail it opens would cover the list for every later run.
  b.scrollFrame();
  b.scrollFrame();
  const uint64_t skippedBefore = b.runtime->skippedFrames();
  for (auto _ : state) {
    b.scrollFrame();
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  state.counters["skipped"] = static_cast<double>(b.runtime->skippedFrames() - skippedBefore);
  state.counters["frames"] = static_cast<double>(state.iterations());
  b.runtime->pointer(1, platform::TouchPhase::Ended, Bench::kFingerX, 550 - b.fingerY);
  if (b.screen->infoView()) state.SkipWithError("the drag was taken for a tap and opened the item detail");
  // The list settles (a throw, the bounce at its end) before the next run or the floor.
  for (int i = 0; i < 600 && b.screen->list()->isScrolling(); ++i) Bench::frame();
  Bench::frame(500);
  state.counters["rows"] = static_cast<double>(b.screen->list()->dataProvider()->length());
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
  state.counters["draws"] = static_cast<double>(b.runtime->lastDrawCount());
}

// The floor: a twin list of the same rows at the same place, alone on the stage, given empty rows each turn.
void BM_EmptyRowFloor(benchmark::State& state) {
  Bench& b = bench();
  const auto& shown = b.screen->list();
  auto list = game::ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<game::ItemBagRender>(); }, 0, {}, true,
      false);
  list->setPosition(shown->x(), shown->y());
  list->setSize(shown->width(), shown->height());
  b.screen->setVisible(false);
  b.runtime->stage()->addChild(list);
  const std::vector<platform::DataItem> empty(static_cast<size_t>(shown->dataProvider()->length()));
  for (auto _ : state) {
    list->setDataProvider(std::make_shared<platform::ListCollection>(empty));
    Bench::frame();
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
  state.counters["draws"] = static_cast<double>(b.runtime->lastDrawCount());
  list->removeFromParent();
  list->dispose();
  b.screen->setVisible(true);
}
BENCHMARK(BM_EmptyRowFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5);
// After the floor: a held finger leaves the screen's list in another state than the one the floor starts from.
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto scroll = reporter.best.find("BM_ScrollFrame");
  auto floor = reporter.best.find("BM_EmptyRowFloor");
  if (scroll != reporter.best.end() && floor != reporter.best.end()) {
    const double s = scroll->second.GetAdjustedCPUTime(), f = floor->second.GetAdjustedCPUTime();
    std::printf("\nitem bag, %.0f suits listed\n", counter(scroll->second, "rows"));
    std::printf("scroll frame: %.1f us (%.0f quads, %.0f draws; %.0f of %.0f frames skipped as the last again)\n", s,
                counter(scroll->second, "quads"), counter(scroll->second, "draws"), counter(scroll->second, "skipped"),
                counter(scroll->second, "frames"));
    std::printf("floor, the same rows laid out with empty cells: %.1f us (%.0f quads, %.0f draws)\n", f,
                counter(floor->second, "quads"), counter(floor->second, "draws"));
    std::printf("ratio %.2f\n", f > 0 ? s / f : 0);
  }
  benchmark::Shutdown();
  // The screen before the singletons it uses, newest singleton first, as the client ends.
  if (auto& b = benchSlot()) b->screen->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  benchSlot().reset();
  platform::destroySingletons();
  return 0;
}
