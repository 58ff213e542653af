// The town's frame during a drag of the map, on the null backend over the dev pack: the display tree walk and
// batch building of the whole screen (map layers, buildings and their sheets, bars, panel, menus), against a
// floor that writes the same vertices from quads whose world matrices and texture corners are already known.
// Prints the ratio (for information: a tree of about two quads a draw call has no target against it), the draw
// calls beside the state runs of the frame, and the pixels filled at the busiest frame of a drag from one end of
// the map to the other beside the stage's area.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/FillDetail.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "cards/CardsWiring.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "town/MainUIScreen.h"
#include "town/TownWiring.h"
#include "uikit/UiKitWiring.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;

struct Town {
  fs::path root = fs::temp_directory_path() / ("quor_town_frame." + std::to_string(::getpid()));
  std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::MainUIScreen> screen;
  double position = 0, step = 6;

  Town() {
    auto& app = platform::App::instance();
    app.useManualClock();
    platform::media::AudioEngine::setForceSilent(true);
    fs::create_directories(root / "storage");
    const bool ok = devpack::writeShellFiles(root / "pack") && devpack::writeUiKitFiles(root / "pack") &&
                    devpack::writeTownFiles(root / "pack");
    if (!ok) std::fprintf(stderr, "town_frame: the dev pack could not be written\n");
    platform::Files::instance().setAppDir(root / "pack");
    platform::Files::instance().setStorageDir(root / "storage");
    renderer->setRecordCalls(false);
    runtime = std::make_unique<platform::DisplayRuntime>(renderer);
    runtime->attach(app);
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    load({game::Assets::getResFile("ScreensPos.xml"), game::Assets::getResFile("textures/1x/game/loading")});
    load({game::Assets::getAllResByDir({"xml"}), game::Assets::getAllResByDir({"textures/1x/ui"}),
          game::Assets::getAllResByDir({"textures/1x/game/main"})});
    game::UiKitWiring::install();
    game::CardsWiring::install();
    game::TownWiring::install();
    screen = std::make_shared<game::MainUIScreen>();
    runtime->stage()->addChild(screen);
    screen->configUI();
    screen->addEvent();
    app.advance(500, 16);  // the sheets load and the first frames play
  }
  ~Town() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void load(std::vector<game::AssetItem> items) {
    bool done = false;
    game::Assets::enqueue(
        {}, [&](const std::any&) { done = true; }, {}, false, std::move(items));
    for (int i = 0; i < 5000 && !done; ++i) platform::App::instance().advance(1, 1);
  }
  // One frame of a drag: the map moves on, back and forth between its ends. `still`: the finger stays where it was.
  void dragFrame(bool still = false) {
    if (!still) {
      position += step;
      if (position < 0 || position > 1040) {
        step = -step;
        position += 2 * step;
      }
    }
    screen->mapScroller()->setHorizontalScrollPosition(position);
    runtime->render();
  }
};

std::unique_ptr<Town>& townSlot() {
  static std::unique_ptr<Town> t;
  return t;
}

Town& town() {
  auto& t = townSlot();
  if (!t) t = std::make_unique<Town>();
  return *t;
}

void BM_TownFrameDuringADrag(benchmark::State& state) {
  Town& t = town();
  auto& check = benchsupport::SelfCheck::get();
  const auto& map = t.screen->mapScroller();
  const uint64_t skippedBefore = t.runtime->skippedFrames();
  double moved = 0, at = map->horizontalScrollPosition();
  bool first = true;
  for (auto _ : state) {
    t.dragFrame(first && check.broken());
    first = false;
    moved += std::abs(map->horizontalScrollPosition() - at);
    at = map->horizontalScrollPosition();
    benchmark::DoNotOptimize(t.renderer->stats().quads);
  }
  const double frames = static_cast<double>(state.iterations());
  const uint64_t skipped = t.runtime->skippedFrames() - skippedBefore;
  check.expect(skipped == 0, std::to_string(skipped) + " of the timed frames were skipped as repeats of the last");
  check.expect(moved >= std::abs(t.step) * frames - 1e-6, "the map moved " + benchsupport::figure(moved) + " px in " +
                                                              benchsupport::figure(frames) + " frames, not " +
                                                              benchsupport::figure(std::abs(t.step)) + " px a frame");
  check.expect(t.screen->stage() != nullptr, "the town is not on the stage");
  state.counters["draw_calls"] = static_cast<double>(t.runtime->lastDrawCount());
  state.counters["quads"] = static_cast<double>(t.runtime->lastQuadCount());
}
BENCHMARK(BM_TownFrameDuringADrag)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->Apply(benchsupport::SelfCheck::shortened);

// A quad as the floor knows it: the unit square's world transform and its texture corners.
struct KnownQuad {
  double a, b, c, d, tx, ty;
  float u[4], v[4];
  platform::Rgba color[4];
};

struct Recorded {
  std::vector<KnownQuad> quads;
  size_t calls = 0, runs = 0;
};

// The vertices of one frame, recorded once, turned back into transforms of the unit square.
Recorded record(Town& t) {
  t.renderer->setRecordCalls(true);
  t.renderer->setRecordVertices(true);
  t.dragFrame();
  Recorded r;
  r.calls = t.renderer->calls().size();
  const platform::NullRenderer::DrawCall* last = nullptr;
  for (const auto& call : t.renderer->calls()) {
    if (!last || call.state.texture != last->state.texture || call.state.blend != last->state.blend ||
        call.scissor != last->scissor)
      ++r.runs;
    last = &call;
    for (size_t q = 0; q + 3 < call.vertices.size(); q += 4) {
      const auto* v = &call.vertices[q];
      KnownQuad k{v[1].x - v[0].x, v[1].y - v[0].y, v[2].x - v[0].x, v[2].y - v[0].y, v[0].x, v[0].y, {}, {}, {}};
      for (int i = 0; i < 4; ++i) {
        k.u[i] = v[i].u;
        k.v[i] = v[i].v;
        k.color[i] = v[i].color;
      }
      r.quads.push_back(k);
    }
  }
  t.renderer->setRecordVertices(false);
  t.renderer->setRecordCalls(false);
  return r;
}

// The most pixels one frame fills while the map is dragged from one end to the other.
struct Busiest {
  double fill = 0, position = 0;
  std::vector<std::pair<std::string, double>> detail;
};
Busiest busiest(Town& t) {
  Busiest b;
  t.runtime->setSkipUnchanged(false);
  for (double p = 0; p <= 1040; p += 4) {
    t.screen->mapScroller()->setHorizontalScrollPosition(p);
    t.runtime->render();
    if (t.runtime->lastPixelsFilled() > b.fill) b = {t.runtime->lastPixelsFilled(), p, {}};
  }
  t.screen->mapScroller()->setHorizontalScrollPosition(b.position);
  b.detail = benchsupport::fillByTexture(*t.runtime, *t.renderer);
  t.runtime->setSkipUnchanged(true);
  return b;
}

Recorded& recorded() {
  static Recorded r = record(town());
  return r;
}

void BM_RawVertexFloor(benchmark::State& state) {
  const Recorded& r = recorded();
  std::vector<platform::Vertex> out(r.quads.size() * 4);
  static const double cx[4] = {0, 1, 0, 1}, cy[4] = {0, 0, 1, 1};
  for (auto _ : state) {
    platform::Vertex* o = out.data();
    for (const KnownQuad& k : r.quads)
      for (int i = 0; i < 4; ++i, ++o) {
        o->x = static_cast<float>(k.a * cx[i] + k.c * cy[i] + k.tx);
        o->y = static_cast<float>(k.b * cx[i] + k.d * cy[i] + k.ty);
        o->u = k.u[i];
        o->v = k.v[i];
        o->color = k.color[i];
      }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["quads"] = static_cast<double>(r.quads.size());
}
BENCHMARK(BM_RawVertexFloor)->Unit(benchmark::kMicrosecond)->Repetitions(7)->Apply(benchsupport::SelfCheck::shortened);

using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("town_frame", argc, argv);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto frame = reporter.best.find("BM_TownFrameDuringADrag");
  auto floor = reporter.best.find("BM_RawVertexFloor");
  check.expect(frame != reporter.best.end() && floor != reporter.best.end(), "the frame or its floor did not run");
  check.expect(floor == reporter.best.end() || benchsupport::counter(floor->second, "quads") > 0,
               "the floor wrote no quads");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const double f = frame->second.GetAdjustedCPUTime(), r = floor->second.GetAdjustedCPUTime();
    auto counter = [&](const char* name) {
      auto it = frame->second.counters.find(name);
      return it == frame->second.counters.end() ? 0.0 : it->second.value;
    };
    std::printf("\ntown frame during a drag: %.0f quads\n", counter("quads"));
    std::printf(
        "tree walk + batch building: %.1f us/frame; raw vertex floor: %.1f us/frame; ratio %.2f (no target for a "
        "tree of about two quads a draw call)\n",
        f, r, r > 0 ? f / r : 0);
    const bool equal = static_cast<size_t>(counter("draw_calls")) == recorded().runs;
    std::printf("draw calls per frame: %.0f; texture/blend/clip runs of the frame: %zu: %s\n", counter("draw_calls"),
                recorded().runs, equal ? "equal, ok" : "NOT EQUAL");
    const Busiest b = busiest(town());
    const double area = town().runtime->stage()->stageWidth() * town().runtime->stage()->stageHeight();
    std::printf(
        "pixels filled at the busiest frame of a drag (map at %.0f): %.0f; stage area %.0f; ratio %.2f "
        "(target <= 2.5): %s\n",
        b.position, b.fill, area, b.fill / area, b.fill <= 2.5 * area ? "ok" : "MISSED");
    benchsupport::printFill(b.detail, area);
  }
  benchmark::Shutdown();
  // The town before the singletons it uses, newest singleton first, as the client ends.
  if (auto& t = townSlot()) t->screen->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  townSlot().reset();
  platform::destroySingletons();
  return status;
}
