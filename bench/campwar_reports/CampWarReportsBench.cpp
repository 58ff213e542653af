// The camp war's full report panel on the null backend over the dev pack: one report redraw (the model's walk
// with its round tags, the list's new data, the rows shown and drawn) after a burst of 50 reports with 3,000
// kept, beside the same redraw with only a dozen reports kept. The two are timed in alternating batches, each
// panel with its own reports, so that both share the machine's load. Prints the first over the second as `ratio`;
// the target is 3 or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

using game::CampReport;
using game::CampWarModel;

constexpr int kBurst = 50;
constexpr size_t kKept = 3000;
constexpr size_t kDozen = 12;
// Redraws of one panel before the other's.
constexpr int kBatch = 4;
// Redraws at most over unchanged reports before a batch.
constexpr int kSettle = 6;

// One of the two panels with the reports it is timed over; they are the model's while the panel is timed.
struct Case {
  explicit Case(size_t n) : kept(n) {}
  size_t kept;
  std::shared_ptr<game::WarAllReportView> view;
  std::vector<CampReport> reports;
  int64_t redraws = 0, drawn = 0, listed = 0;
  double micros = 0;  // of this repetition
};

struct Panel : benchsupport::PackStage {
  Case full{kKept}, dozen{kDozen};
  Case* shown = nullptr;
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
    for (Case* c : {&full, &dozen}) {
      show(*c);
      c->view = std::make_shared<game::WarAllReportView>();
      runtime->stage()->addChild(c->view);
      while (reports().size() < c->kept) fight();
      c->view->allBox()->setIsSelected(true);  // all reports
      platform::App::instance().advance(500, 16);
    }
  }
  static std::vector<CampReport>& reports() { return CampWarModel::getInstance().reportList; }
  // The panel alone on the stage over its own reports, its frame drawn as it stands.
  void show(Case& c) {
    if (shown == &c) return;
    if (shown) {
      std::swap(reports(), shown->reports);
      shown->view->setVisible(false);
    }
    std::swap(reports(), c.reports);
    shown = &c;
    if (c.view) {
      c.view->setVisible(true);
      // Redrawn over the same reports until its frame stands still (the list's cells settle in their places in a
      // redraw or two): a redraw whose burst did not arrive draws no frame.
      for (int i = 0; i < kSettle; ++i) {
        c.view->updateReport();
        platform::App::instance().advance(16, 16);
        if (!runtime->lastFrameSubmitted()) break;
      }
    }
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
    const int32_t tag = next % kBurst == 1 ? next / kBurst + 1 : 0;
    CampWarModel::getInstance().addReportList(side(next % 9 == 0 ? 7 : 1000 + next % 40, 1 + next % 2, 1 + next % 10),
                                              side(2000 + next % 40, 2 - next % 2, next % 3), tag);
  }
  // A burst arrives and the list is held at `kept` reports.
  void burst(size_t kept) {
    for (int i = 0; i < kBurst; ++i) fight();
    auto& list = reports();
    if (list.size() > kept) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - kept));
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

// A batch of redraws of one panel, each after a burst, the redraw and its frame timed. Each must list every kept
// report, its newest at the bottom in view, and draw its frame. Broken, the first burst does not arrive: that
// redraw shows what the panel showed already and its frame is not drawn.
void batch(Panel& p, Case& c, bool& first) {
  auto& check = benchsupport::SelfCheck::get();
  p.show(c);
  const auto& list = c.view->list();
  for (int k = 0; k < kBatch; ++k) {
    if (!(first && check.broken())) p.burst(c.kept);
    first = false;
    const auto& reports = Panel::reports();
    const auto newest = reports.empty() ? nullptr : reports.back().winner;
    const auto start = std::chrono::steady_clock::now();
    c.view->updateReport();
    platform::App::instance().advance(16, 16);
    c.micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ++c.redraws;
    c.drawn += p.runtime->lastFrameSubmitted();
    const int n = list->dataProvider()->length();
    const CampReport* last = n > 0 ? c.view->rows().find(list->dataProvider()->getItemAt(n - 1)) : nullptr;
    c.listed += static_cast<size_t>(n) == reports.size() && last && last->winner == newest &&
                list->verticalScrollPosition() >= list->maxVerticalScrollPosition() - 0.5 &&
                list->itemRendererAt(n - 1);
  }
}

// The two panels' batches alternate; an iteration's time is the full panel's redraw, the dozen's a counter.
void BM_Redraw(benchmark::State& state) {
  Panel& p = panel();
  bool first = true;
  for (Case* c : {&p.full, &p.dozen}) c->micros = 0;
  for (auto _ : state) {
    const double before = p.full.micros;
    batch(p, p.full, first);
    batch(p, p.dozen, first);
    state.SetIterationTime((p.full.micros - before) / kBatch / 1e6);
  }
  const double redraws = static_cast<double>(state.iterations()) * kBatch;
  state.counters["dozen_us"] = redraws > 0 ? p.dozen.micros / redraws : 0;
  state.counters["ratio"] = p.dozen.micros > 0 ? p.full.micros / p.dozen.micros : 0;
}

BENCHMARK(BM_Redraw)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->Apply(benchsupport::SelfCheck::shortened);

void expectEveryRedraw(const Case& c) {
  auto& check = benchsupport::SelfCheck::get();
  const auto of = [&c](int64_t k) { return std::to_string(k) + " of " + std::to_string(c.redraws); };
  const std::string what = std::to_string(c.kept) + " kept: ";
  check.expect(c.listed == c.redraws,
               what + "the newest report was listed and in view after " + of(c.listed) + " redraws");
  check.expect(c.drawn == c.redraws, what + "the frame was drawn after " + of(c.drawn) + " redraws");
}

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("campwar_reports", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto run = reporter.best.find("BM_Redraw");
  check.expect(run != reporter.best.end(), "a redraw did not run");
  if (auto& p = panelSlot()) {
    expectEveryRedraw(p->full);
    expectEveryRedraw(p->dozen);
  }
  const int status = check.passed() ? 0 : check.fail();
  if (status == 0) {
    reporter.print();
    const double f = run->second.GetAdjustedRealTime(), d = benchsupport::counter(run->second, "dozen_us");
    std::printf("\ncamp war report redraw after a burst of %d, in alternating batches of %d; the fastest of the runs\n",
                kBurst, kBatch);
    std::printf("%zu kept %.1f us, %zu kept %.1f us (floor)\n", kKept, f, kDozen, d);
    std::printf("ratio %.2f (target <= 3)\n", benchsupport::counter(run->second, "ratio"));
  }
  benchmark::Shutdown();
  if (auto& p = panelSlot())
    for (Case* c : {&p->full, &p->dozen}) c->view->dispose();
  game::GameLayerMgr::clear();
  game::StageManager::gpuStage.reset();
  panelSlot().reset();
  platform::destroySingletons();
  return status;
}
