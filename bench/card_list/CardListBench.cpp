// The card list over some hundreds of cards, on the null backend over the dev pack: a page turn (a swipe across
// the stage: the finger lands, then lifts 400 px away, the pager turns and the grid's 24 cells are refilled with
// the next page's cards), the frame of the lift timed, beside the render-only frame of the same tree (its batches
// walked, built and sent again without the touch, the turn and the refill), taken after each turn. The frame in
// which the finger lands changes nothing on the screen (the grid turns on the lift, it does not follow a held
// finger) and is not timed. Prints both, "ratio <x>" (target 2 or less) and "draws <n>" (the most draw calls of
// a timed frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/CardBlock.h"
#include "../common/FastestReporter.h"
#include "../common/RenderOnly.h"
#include "../common/SelfCheck.h"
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
  // lands (held long enough that the pager turns again), then the lift, whose frame turns the page; returns that
  // frame's time. `tap`: the finger lifts where it landed.
  double pageTurn(bool tap = false) {
    const auto& pages = screen->pages();
    if (pages->thisPage() + direction < 1 || pages->thisPage() + direction > pages->maxPage()) direction = -direction;
    const double from = direction > 0 ? 700 : 300, to = direction > 0 ? 300 : 700;
    runtime->pointer(1, platform::TouchPhase::Began, from, 620);
    frame(static_cast<int64_t>(game::CustomPages::MIN_TURN_MS));
    runtime->pointer(1, platform::TouchPhase::Ended, tap ? from : to, 620);
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

// Each timed turn is followed, off its clock, by renders of the tree it left: the render-only frame of the same
// trees met along the way, so both figures share the machine's load from moment to moment.
void BM_PageTurn(benchmark::State& state) {
  Bench& b = bench();
  auto& check = benchsupport::SelfCheck::get();
  int64_t turned = 0, refilled = 0, submitted = 0, uncovered = 0;
  double renderOnly = 0, draws = 0, mostDraws = 0;
  bool first = true;
  for (auto _ : state) {
    const int before = b.screen->pages()->thisPage();
    const auto cardsBefore = b.screen->pageCards();
    state.SetIterationTime(b.pageTurn(first && check.broken()));
    first = false;
    submitted += b.runtime->lastFrameSubmitted();
    turned += b.screen->pages()->thisPage() != before;
    refilled += !b.screen->pageCards().empty() && b.screen->pageCards() != cardsBefore;
    // Nothing over the grid: a cell's middle is hit inside it.
    const auto grid = b.screen->grid();
    const auto cell = grid->localToGlobal({game::CardListScreen::GRID_W / 2, game::CardListScreen::GRID_H / 2});
    auto* hit = b.runtime->stage()->hitTest(cell);
    uncovered += hit && (hit == grid.get() || grid->contains(hit));
    draws += static_cast<double>(b.runtime->lastDrawCount());
    mostDraws = std::max(mostDraws, static_cast<double>(b.runtime->lastDrawCount()));
    renderOnly += benchsupport::renderOnlyMicros(*b.runtime);
  }
  const int64_t n = state.iterations();
  const auto of = [n](int64_t k) { return std::to_string(k) + " of " + std::to_string(n); };
  check.expect(turned == n, "the pager turned in " + of(turned) + " swipes");
  check.expect(refilled == n, "the grid showed another page's cards after " + of(refilled) + " turns");
  check.expect(submitted == n,
               "the lift's frame was drawn in " + of(submitted) + " turns, skipped as the last again in the others");
  check.expect(uncovered == n, "the grid was on top after " + of(uncovered) + " turns");
  state.counters["cells"] = static_cast<double>(b.screen->pageCards().size());
  state.counters["render_only_us"] = renderOnly / static_cast<double>(n);
  state.counters["draws"] = draws / static_cast<double>(n);
  state.counters["most_draws"] = mostDraws;
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
}
BENCHMARK(BM_PageTurn)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Apply(benchsupport::SelfCheck::shortened);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("card_list", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto turn = reporter.best.find("BM_PageTurn");
  check.expect(turn != reporter.best.end(), "the page turn did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const auto& run = turn->second;
    const double t = run.GetAdjustedRealTime();
    std::printf("\ncard list over %d cards, %.0f cells a page; the fastest of the runs\n", kCards,
                counter(run, "cells"));
    std::printf("page turn, the lift's frame: %.2f us (%.1f draws a frame, %.0f quads)\n", t, counter(run, "draws"),
                counter(run, "quads"));
    benchsupport::printBesideRenderOnly(reporter, run);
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
