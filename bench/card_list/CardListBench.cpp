// The card list over some hundreds of cards, on the null backend over the dev pack: a page turn (a swipe across
// the stage in two frames, the finger landing and lifting, the grid's 24 cells refilled with cards) and a swipe
// frame (a held finger moving, the frame drawn), against a floor that lays out the same 24 cells without data in
// a twin grid and draws it, one frame. Prints both figures beside the floor with their ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/CardBlock.h"
#include "../common/FastestReporter.h"
#include "DevPack.h"
#include "cards/CardListCtrl.h"
#include "cards/CardListItemRenderer.h"
#include "cards/CardListScreen.h"
#include "cards/CardPartModen.h"
#include "cards/CardsWiring.h"
#include "cards/ProtocalCardInfo.h"
#include "platform/codec/Zip.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "session/models/ModenManager.h"
#include "session/records/Attr.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"
#include "uikit/UiKitWiring.h"
#include "uikit/controls/ComponentsFactory.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
constexpr int kCards = 400;
constexpr int kRows = 60;

using benchsupport::cardBlock;
using benchsupport::putLittleEndian;

// Card rows of every kind tab and of qualities 2 to 18, with the figures a cell shows.
void loadCardTable() {
  std::string text =
      "Id,Name,Quality,Type,Flags,Vocation,Level,MaxHP,PhysicalAttack,SpellAttack,ActiveSkill\n"
      "key,nstr,i8,i8,i8,i8,i16,i32,i32,i32,i32\n";
  for (int i = 0; i < kRows; ++i)
    text += std::to_string(1000 + i) + ",卡" + std::to_string(i) + "," + std::to_string(2 + i % 17) + "," +
            std::to_string(i % 5) + "," + std::to_string(i % 4) + "," + std::to_string(1 + i % 5) + ",60," +
            std::to_string(400 + 10 * i) + "," + std::to_string(100 + i) + "," + std::to_string(80 + i) + ",0\n";
  std::string error;
  auto source = game::TableSource::parse(text, "card", &error);
  if (!source) std::fprintf(stderr, "card_list: card table: %s\n", error.c_str());
  platform::codec::ZipWriter zip;
  zip.add("card.csv", game::writeBinTable(*source));
  platform::ByteArray bytes(zip.finish());
  game::CsvManager::Instance().configData(bytes);
}

// Every card on the first kind tab, so the grid pages over all of them.
void fillCollection() {
  Bytes list;
  putLittleEndian(list, kCards, 4);
  for (int i = 0; i < kCards; ++i) {
    const uint32_t guid = 100000 + static_cast<uint32_t>(i);
    Bytes rec = cardBlock(guid, {{game::Attr::Card_Id, 1000 + static_cast<uint32_t>(i * 7 % kRows)},
                                 {game::Attr::Card_Guid, guid},
                                 {game::Attr::Card_Lock, i % 5 == 0 ? 2u : 0u},
                                 {game::Attr::Card_Level, 1 + static_cast<uint32_t>(i % 90)}});
    list.insert(list.end(), rec.begin(), rec.end());
  }
  game::Order body(list);
  body.MsgId = 207;
  game::ProtocalCardInfo::getInstance().updateCardList(body);
}

struct Bench {
  fs::path root = fs::temp_directory_path() / ("quor_card_list." + std::to_string(::getpid()));
  std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::CardListScreen> screen;
  int direction = 1;
  double fingerX = 0;

  Bench() {
    auto& app = platform::App::instance();
    app.useManualClock();
    platform::media::AudioEngine::setForceSilent(true);
    fs::create_directories(root / "storage");
    const bool ok = devpack::writeShellFiles(root / "pack") && devpack::writeUiKitFiles(root / "pack") &&
                    devpack::writeCardsFiles(root / "pack");
    if (!ok) std::fprintf(stderr, "card_list: the dev pack could not be written\n");
    platform::Files::instance().setAppDir(root / "pack");
    platform::Files::instance().setStorageDir(root / "storage");
    renderer->setRecordCalls(false);
    runtime = std::make_unique<platform::DisplayRuntime>(renderer);
    runtime->attach(app);
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    load({game::Assets::getResFile("ScreensPos.xml")});
    load({game::Assets::getAllResByDir({"xml"}), game::Assets::getAllResByDir({"textures/1x/ui"})});
    game::UiKitWiring::install();
    game::CardsWiring::install();
    loadCardTable();
    fillCollection();
    screen = std::make_shared<game::CardListScreen>();
    runtime->stage()->addChild(screen);
    screen->setupData(std::string("index"));
    screen->setupctrl(&game::CardListCtrl::getInstance(), {});
    app.advance(500, 16);
    runtime->render();
  }
  ~Bench() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void load(std::vector<game::AssetItem> items) {
    bool done = false;
    game::Assets::enqueue(
        {}, [&](const std::any&) { done = true; }, {}, false, std::move(items));
    for (int i = 0; i < 5000 && !done; ++i) platform::App::instance().advance(1, 1);
  }
  // One frame of the client: the queued touches, the frame's event and timers, the drawing.
  static void frame(int64_t ms = 16) { platform::App::instance().advance(ms, ms); }
  // A finger across the lower stage, clear of the cells and buttons, far enough to turn one page: the frame it
  // lands and the frame it lifts.
  void pageTurn() {
    const auto& pages = screen->pages();
    if (pages->thisPage() + direction < 1 || pages->thisPage() + direction > pages->maxPage()) direction = -direction;
    const double from = direction > 0 ? 700 : 300, to = direction > 0 ? 300 : 700;
    runtime->pointer(1, platform::TouchPhase::Began, from, 620);
    frame(static_cast<int64_t>(game::CustomPages::MIN_TURN_MS));  // held long enough that the pager turns again
    runtime->pointer(1, platform::TouchPhase::Ended, to, 620);
    frame();
  }
  // One frame of a finger held down and moving, short of turning.
  void swipeFrame() {
    fingerX = fingerX >= 150 ? 0 : fingerX + 5;
    runtime->pointer(2, platform::TouchPhase::Moved, 400 + fingerX, 620);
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

void BM_PageTurn(benchmark::State& state) {
  Bench& b = bench();
  int64_t turned = 0;
  for (auto _ : state) {
    const int before = b.screen->pages()->thisPage();
    b.pageTurn();
    turned += b.screen->pages()->thisPage() != before;
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  state.counters["turned"] = static_cast<double>(turned) / static_cast<double>(state.iterations());
  state.counters["cells"] = static_cast<double>(b.screen->pageCards().size());
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_SwipeFrame(benchmark::State& state) {
  Bench& b = bench();
  b.runtime->pointer(2, platform::TouchPhase::Began, 400, 620);
  for (auto _ : state) {
    b.swipeFrame();
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  b.runtime->pointer(2, platform::TouchPhase::Ended, 400, 620);
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
}
BENCHMARK(BM_SwipeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The floor: a twin grid of the same cells at the same place, alone on the stage, given 24 empty items a turn.
void BM_EmptyCellFloor(benchmark::State& state) {
  Bench& b = bench();
  auto grid = game::ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<game::CardListItemNorRenderer>(); },
      game::CardListScreen::GRID_W, game::CardListScreen::GRID_H, 10, 3, {}, true, false);
  grid->setPosition(b.screen->grid()->x(), b.screen->grid()->y());
  b.screen->setVisible(false);
  b.runtime->stage()->addChild(grid);
  const std::vector<platform::DataItem> empty(game::CardListScreen::PAGE_SIZE);
  for (auto _ : state) {
    grid->setDataProvider(std::make_shared<platform::ListCollection>(empty));
    Bench::frame();
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
  grid->removeFromParent();
  grid->dispose();
  b.screen->setVisible(true);
}
BENCHMARK(BM_EmptyCellFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto turn = reporter.best.find("BM_PageTurn");
  auto swipe = reporter.best.find("BM_SwipeFrame");
  auto floor = reporter.best.find("BM_EmptyCellFloor");
  if (turn != reporter.best.end() && swipe != reporter.best.end() && floor != reporter.best.end()) {
    const double t = turn->second.GetAdjustedCPUTime(), s = swipe->second.GetAdjustedCPUTime(),
                 f = floor->second.GetAdjustedCPUTime();
    std::printf("\ncard list over %d cards, %.0f cells a page; share of swipes that turned a page: %.2f\n", kCards,
                counter(turn->second, "cells"), counter(turn->second, "turned"));
    std::printf("page turn: %.1f us (%.0f quads); swipe frame: %.1f us (%.0f quads)\n", t,
                counter(turn->second, "quads"), s, counter(swipe->second, "quads"));
    std::printf("floor, the same cells laid out without data: %.1f us (%.0f quads)\n", f,
                counter(floor->second, "quads"));
    std::printf("ratios: page turn / floor %.2f; swipe frame / floor %.2f\n", f > 0 ? t / f : 0, f > 0 ? s / f : 0);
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
