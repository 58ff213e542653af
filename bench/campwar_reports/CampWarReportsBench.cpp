// The camp war's full report panel on the null backend over the dev pack: one report redraw (the model's walk
// with its round tags, the list's new data, the rows shown and drawn) after a burst of 50 reports with 3,000
// kept, beside the same redraw with only a dozen reports kept. Prints the first over the second as `ratio`;
// the target is 3 or less.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "../common/FastestReporter.h"
#include "../common/PackStage.h"
#include "../common/SelfCheck.h"
#include "DevPack.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/WarAllReportView.h"
#include "cards/CardsWiring.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "uikit/UiKitWiring.h"

// Fontconfig (the dev pack's picture writer) keeps its caches to the end of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

using game::CampWarModel;

constexpr int kBurst = 50;
constexpr size_t kKept = 3000;
constexpr size_t kDozen = 12;

struct Panel : benchsupport::PackStage {
  std::shared_ptr<game::WarAllReportView> view;
  int next = 0;

  Panel()
      : PackStage("campwar_reports", {devpack::writeShellFiles, devpack::writeUiKitFiles, devpack::writeCampWarFiles}) {
    game::UiKitWiring::install();
    game::CardsWiring::install();
    game::BattleWiring::install();
    game::CampWarWiring::install();
    auto& p = game::PlayerCtrl::getInstance().playerData;
    p.Player_Level = 40;
    p.Player_Camp = 1;
    p.Player_ActorId = 7;
    p.Player_Name = std::string("自己");
    view = std::make_shared<game::WarAllReportView>();
    runtime->stage()->addChild(view);
    keep(kKept);
    view->allBox()->setIsSelected(true);  // all reports
    platform::App::instance().advance(500, 16);
  }
  // A fight of the round, now and then the player's, now and then ending a streak.
  void fight() {
    auto side = [this](int32_t id, int32_t camp, int32_t cw) {
      auto s = std::make_shared<game::PlayerInfo>();
      s->actorId = id;
      s->camp = camp;
      s->actorName = "勇士" + std::to_string(id);
      s->cw = cw;
      s->gold = 100;
      s->honour = 10;
      return s;
    };
    ++next;
    auto& m = CampWarModel::getInstance();
    const int32_t tag = next % kBurst == 1 ? next / kBurst + 1 : 0;
    m.addReportList(side(next % 9 == 0 ? 7 : 1000 + next % 40, 1 + next % 2, 1 + next % 10),
                    side(2000 + next % 40, 2 - next % 2, next % 3), tag);
  }
  // A burst arrives and the list is held at `kept` reports.
  void burst(size_t kept) {
    for (int i = 0; i < kBurst; ++i) fight();
    auto& list = CampWarModel::getInstance().reportList;
    if (list.size() > kept) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - kept));
  }
  void keep(size_t kept) {
    auto& list = CampWarModel::getInstance().reportList;
    list.clear();
    while (list.size() < kept) fight();
  }
  // The redraw and the frame that draws it.
  void redraw() {
    view->updateReport();
    platform::App::instance().advance(16, 16);
  }
};

std::unique_ptr<Panel>& panelSlot() {
  static std::unique_ptr<Panel> p;
  return p;
}

Panel& panel() {
  auto& p = panelSlot();
  if (!p) p = std::make_unique<Panel>();
  return *p;
}

// Each redraw must list every kept report, its newest at the bottom in view, and draw its frame. Broken, the first
// burst does not arrive: that redraw shows what the last one showed.
void run(benchmark::State& state, size_t kept) {
  Panel& p = panel();
  auto& check = benchsupport::SelfCheck::get();
  p.keep(kept);
  const auto& list = p.view->list();
  int64_t drawn = 0, listed = 0;
  bool first = true;
  for (auto _ : state) {
    state.PauseTiming();
    if (!(first && check.broken())) p.burst(kept);
    first = false;
    const auto& reports = CampWarModel::getInstance().reportList;
    const auto newest = reports.empty() ? nullptr : reports.back().winner;
    state.ResumeTiming();
    p.redraw();
    drawn += p.runtime->lastFrameSubmitted();
    const int n = list->dataProvider()->length();
    const platform::DataItem item = n > 0 ? list->dataProvider()->getItemAt(n - 1) : platform::DataItem();
    const auto* last = item.as<game::CampReport>();
    listed += static_cast<size_t>(n) == reports.size() && last && last->winner == newest &&
              list->verticalScrollPosition() >= list->maxVerticalScrollPosition() - 0.5 && list->itemRendererAt(n - 1);
  }
  const int64_t it = state.iterations();
  const auto of = [it](int64_t k) { return std::to_string(k) + " of " + std::to_string(it); };
  const std::string what = std::to_string(kept) + " kept: ";
  check.expect(listed == it, what + "the newest report was listed and in view after " + of(listed) + " redraws");
  check.expect(drawn == it, what + "the frame was drawn after " + of(drawn) + " redraws");
}

void BM_RedrawKept3000(benchmark::State& state) { run(state, kKept); }
void BM_RedrawDozen(benchmark::State& state) { run(state, kDozen); }

BENCHMARK(BM_RedrawKept3000)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_RedrawDozen)->Apply(benchsupport::SelfCheck::shortened);

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("campwar_reports", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto full = reporter.micros("BM_RedrawKept3000"), dozen = reporter.micros("BM_RedrawDozen");
  check.expect(full && dozen, "a redraw did not run");
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const double f = *full, d = *dozen;
    std::printf("\ncamp war report redraw after a burst of %d: %zu kept %.1f us, %zu kept %.1f us (floor)\n", kBurst,
                kKept, f, kDozen, d);
    std::printf("ratio %.2f (target <= 3)\n", d > 0 ? f / d : 0.0);
  }
  benchmark::Shutdown();
  if (auto& p = panelSlot()) p->view->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  panelSlot().reset();
  platform::destroySingletons();
  return status;
}
