// The chat screen over full stores (a hundred lines in every store), on the null backend over the dev pack, timed
// after its pictures load: a world line arriving (its line object laid out, put into its stores, the list scrolled
// to the end, the frame drawn), against a floor measured in the same run: that line's cell laid out and drawn
// alone. The stored lines are never laid out again, so the target is at most five times the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/PackStage.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "session/records/PlayerCtrl.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatInfo.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatTextField.h"
#include "social/chat/ChatView.h"
#include "uikit/UiKitWiring.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

constexpr int kFill = 110;

game::ChatLine worldLine(int i) {
  game::ChatLine l;
  l.Player_ActorId = 9000 + i % 50;
  l.Player_Name = "玩家" + std::to_string(i % 50);
  l.channel = i % 3 == 0 ? game::ChatModel::CHANNEL_FRIEND : game::ChatModel::CHANNEL_WORLD;
  l.msg = "第" + std::to_string(i) + "句：今天的世界首领谁去？<b>一起</b>打吧";
  l.color = "ffffff";
  return l;
}

struct Bench {
  benchsupport::PackStage stage{"chat",
                                {&devpack::writeShellFiles, &devpack::writeUiKitFiles, &devpack::writeFriendFiles}};
  std::shared_ptr<platform::NullRenderer>& renderer = stage.renderer;
  std::unique_ptr<platform::DisplayRuntime>& runtime = stage.runtime;
  std::shared_ptr<game::ChatView> screen;
  int next = 0;

  Bench() {
    game::UiKitWiring::install();
    game::PlayerCtrl::getInstance().playerData.Player_ActorId = 10001;
    screen = std::make_shared<game::ChatView>();
    runtime->stage()->addChild(screen);
    screen->setupData({});
    screen->setupctrl(&game::ChatCtrl::getInstance(), {});
    for (int i = 0; i < kFill; ++i) screen->getMessage(worldLine(next++));
    for (int i = 0; i < 30; ++i) screen->sendTipComment("提示" + std::to_string(i));
    platform::App::instance().advance(500, 16);
    runtime->render();
  }
  static void frame() { platform::App::instance().advance(16, 16); }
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

// Each line must reach the end of the shown store, with the list at its end and the frame drawn. Broken, the first
// line is of a channel without a store, so its frame draws the last one again.
void BM_LineArrives(benchmark::State& state) {
  Bench& b = bench();
  auto& check = benchsupport::SelfCheck::get();
  const auto& shown = b.screen->text()->store(b.screen->text()->currentChannel());
  const auto& list = b.screen->text()->list();
  int64_t drawn = 0, stored = 0, atEnd = 0;
  bool first = true;
  for (auto _ : state) {
    const auto last = shown->length() > 0 ? shown->getItemAt(shown->length() - 1) : platform::DataItem();
    game::ChatLine line = worldLine(b.next++);
    if (first && check.broken()) line.channel = -1;
    first = false;
    b.screen->getMessage(line);
    Bench::frame();
    drawn += b.runtime->lastFrameSubmitted();
    stored += shown->length() > 0 && !(shown->getItemAt(shown->length() - 1) == last);
    atEnd += list->verticalScrollPosition() >= list->maxVerticalScrollPosition() - 0.5;
    benchmark::DoNotOptimize(b.renderer->stats().quads);
  }
  const int64_t n = state.iterations();
  const auto of = [n](int64_t k) { return std::to_string(k) + " of " + std::to_string(n); };
  check.expect(stored == n, "the shown store took " + of(stored) + " lines");
  check.expect(atEnd == n, "the list was at its end after " + of(atEnd) + " lines");
  check.expect(drawn == n, "the frame was drawn after " + of(drawn) + " lines");
  state.counters["stored"] = static_cast<double>(b.screen->text()->store(6)->length());
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
}
BENCHMARK(BM_LineArrives)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Apply(benchsupport::SelfCheck::shortened);

// The floor: the same line's cell, laid out and drawn alone on the stage.
void BM_OneCellFloor(benchmark::State& state) {
  Bench& b = bench();
  b.screen->setVisible(false);
  auto holder = std::make_shared<platform::Sprite>();
  holder->setPosition(game::ChatView::LIST_X, game::ChatView::LIST_Y);
  b.runtime->stage()->addChild(holder);
  int64_t drawn = 0;
  for (auto _ : state) {
    const game::ChatLine line = worldLine(b.next++);
    auto face = std::make_shared<game::FaceTextField>(game::ChatTextField::makeLine(line), line.Player_ActorId,
                                                      line.Player_Name);
    auto cell = std::make_shared<game::ChatInfo>();
    cell->setData(platform::DataItem(face));
    holder->addChild(cell);
    Bench::frame();
    drawn += b.runtime->lastFrameSubmitted();
    benchmark::DoNotOptimize(b.renderer->stats().quads);
    holder->removeChild(cell.get(), true);
  }
  benchsupport::SelfCheck::get().expect(drawn == state.iterations(), "a floor frame was skipped as the last again");
  state.counters["quads"] = static_cast<double>(b.runtime->lastQuadCount());
  holder->removeFromParent(true);
  b.screen->setVisible(true);
}
BENCHMARK(BM_OneCellFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->Apply(benchsupport::SelfCheck::shortened);

using benchsupport::counter;
using benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("chat", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto line = reporter.best.find("BM_LineArrives");
  auto floor = reporter.best.find("BM_OneCellFloor");
  check.expect(line != reporter.best.end() && floor != reporter.best.end(), "the line or its floor did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const double l = line->second.GetAdjustedCPUTime(), f = floor->second.GetAdjustedCPUTime();
    std::printf("\nchat screen with %.0f lines in the shown store\n", counter(line->second, "stored"));
    std::printf("a line arriving, frame drawn: %.1f us (%.0f quads)\n", l, counter(line->second, "quads"));
    std::printf("floor, that line's cell laid out and drawn alone: %.1f us (%.0f quads)\n", f,
                counter(floor->second, "quads"));
    std::printf("ratio: line / floor %.2f (target <= 5)\n", f > 0 ? l / f : 0);
  }
  benchmark::Shutdown();
  if (auto& b = benchSlot()) b->screen->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  benchSlot().reset();
  platform::destroySingletons();
  return status;
}
