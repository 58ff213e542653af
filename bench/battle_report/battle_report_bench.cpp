// Reading one long battle report (both formations full, both goddesses, some twenty thousand action records
// of every type) through the report reader, beside its floor: the bare scan of the same records (type bytes and
// skips), the least a sequential reader of this format does. The target is at least half the scan's rate; a
// plain memcpy of the body is printed for scale.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "battle/report/BattleReportInfo.h"
#include "battle/report/BattleReportWriter.h"
#include "cards/CardsWiring.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Order.h"

namespace {

constexpr double kTarget = 0.5;  // of the scan's rate

// The action records the report's text holds.
size_t& actionLines() {
  static size_t n = 0;
  return n;
}

// Broken, the first action record's type byte is one no reader knows, so nothing after it is read.
const std::vector<uint8_t>& body() {
  static const std::vector<uint8_t> bytes = [] {
    std::mt19937 rng(7);
    std::string t =
        "header ver=7 isLeft=1 type=0 bouts=30 result=1 resultLevel=2 barrierId=9999 attacker=甲 defender=乙\n";
    for (int pos = 0; pos < 18; ++pos)
      t += "card pos=" + std::to_string(pos) + " id=" + std::to_string(100 + pos) +
           " level=40 hp=900 maxHp=900 attack=120 name=骑士 buff=1 captain=2 equip=301:2:1,302:3:0,303:1:1 rush=2\n";
    t += "goddess pos=19 id=901 level=3 attack=50 name=女神 buff=9 fury=200 skill=7\n";
    t += "goddess pos=20 id=902 level=3 attack=50 name=女神 buff=9 fury=100 skill=7\n";
    auto p = [&] { return std::to_string(rng() % 18); };
    for (int step = 0; step < 2000; ++step) {
      t += "bout n=" + std::to_string(step % 30) + "\nskill src=" + p() + " id=201\n";
      t += "damage src=" + p() + " hp=-50 flags=1\ndamage src=" + p() + " hp=-40 flags=0\ndodge src=" + p() + "\n";
      t += "addbuff src=" + p() + " id=4\nremovebuff src=" + p() + " id=4\nsuck src=" + p() + " hp=5\n";
      t += "rebound src=" + p() + " target=" + p() + " hp=-3\nfury src=19 value=50\n";
      if (step % 10 == 0)
        t += "death src=" + p() + "\nrevive src=" + p() + " hp=10\ndropitem src=" + p() + " kind=1 id=5\n";
    }
    for (size_t at = t.find("\nbout "); at != std::string::npos; at = t.find('\n', at + 1)) ++actionLines();
    if (actionLines() > 0) --actionLines();  // the text's last line break
    auto out = game::BattleReportWriter::fromText(t);
    if (benchsupport::SelfCheck::get().broken()) {
      // The first record follows the head, the cards and the goddesses: found as the scan's start.
      game::Order o(out.data(), out.size());
      game::BattleReportInfo report;
      if (report.readFromProtocal(o)) {
        size_t actionBytes = 0;
        const auto& actions = report.pBattleReportContent->actionPacker;
        for (size_t i = 0; i < actions.size(); ++i)
          actionBytes += 1 + game::BattleActionInfo::fieldBytes(actions.record(i).Common_Type);
        out[out.size() - actionBytes] = 0xEE;
      }
    }
    return out;
  }();
  return bytes;
}

void BM_Memcpy(benchmark::State& state) {
  const auto& b = body();
  std::vector<uint8_t> out(b.size());
  for (auto _ : state) {
    std::memcpy(out.data(), b.data(), b.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}

void BM_ReadReport(benchmark::State& state) {
  const auto& b = body();
  int64_t read = 0;
  size_t records = 0;
  for (auto _ : state) {
    game::Order o(b.data(), b.size());  // the handler gets its own copy of the body as well
    game::BattleReportInfo report;
    const bool ok = report.readFromProtocal(o);
    read += ok;
    records = ok ? report.pBattleReportContent->actionPacker.size() : 0;
    benchmark::DoNotOptimize(report.pBattleReportContent);
  }
  auto& check = benchsupport::SelfCheck::get();
  check.expect(read == state.iterations(), "the report was read in " + std::to_string(read) + " of " +
                                               std::to_string(state.iterations()) + " reads");
  check.expect(records == actionLines(),
               "a read held " + std::to_string(records) + " action records, not " + std::to_string(actionLines()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.size()));
}

// The least any reader of the action stream does: each record's type byte, then a skip by the field table.
// Nothing is decoded or stored, so this bounds what a reader of this format can reach.
void BM_ScanRecords(benchmark::State& state) {
  const auto& b = body();
  game::Order o(b.data(), b.size());
  game::BattleReportInfo report;
  if (!benchsupport::SelfCheck::get().expect(report.readFromProtocal(o), "the scan's report was not read")) {
    state.SkipWithError("report not read");
    return;
  }
  size_t actionBytes = 0;
  const auto& actions = report.pBattleReportContent->actionPacker;
  for (size_t i = 0; i < actions.size(); ++i)
    actionBytes += 1 + game::BattleActionInfo::fieldBytes(actions.record(i).Common_Type);
  const uint8_t* begin = b.data() + (b.size() - actionBytes);
  const uint8_t* end = b.data() + b.size();
  size_t records = 0;
  for (auto _ : state) {
    records = 0;
    for (const uint8_t* p = begin; p < end; p += 1 + game::BattleActionInfo::fieldBytes(*p)) ++records;
    benchmark::DoNotOptimize(records);
  }
  benchsupport::SelfCheck::get().expect(
      records == actions.size(),
      "the scan met " + std::to_string(records) + " records, not " + std::to_string(actions.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * actionBytes));
}

BENCHMARK(BM_Memcpy)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_ReadReport)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_ScanRecords)->Apply(benchsupport::SelfCheck::shortened);

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("battle_report", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double copy = reporter.rate("BM_Memcpy");
  const double scan = reporter.rate("BM_ScanRecords");
  const double rate = reporter.rate("BM_ReadReport");
  check.expect(scan > 0 && rate > 0, "the read or its floor did not run");
  if (!check.passed()) {
    const int status = check.fail();
    platform::destroySingletons();
    return status;
  }
  reporter.print();
  std::printf("\nreport: %zu bytes, %zu action records\n", body().size(), [] {
    game::Order o(body().data(), body().size());
    game::BattleReportInfo r;
    r.readFromProtocal(o);
    return r.pBattleReportContent->actionPacker.size();
  }());
  std::printf("%-16s %10s %10s %8s %s\n", "", "MB/s", "floor", "ratio", "target");
  std::printf("%-16s %10.1f %10.1f %8.2f >= %.2f x BM_ScanRecords: %s\n", "BM_ReadReport", rate / 1e6, scan / 1e6,
              rate / scan, kTarget, rate >= scan * kTarget ? "ok" : "BELOW TARGET");
  std::printf("%-16s %10.1f %10s %8s (type bytes and skips only: the floor)\n", "BM_ScanRecords", scan / 1e6, "", "");
  if (copy > 0)
    std::printf("%-16s %10.1f %10s %8s (for scale: the reader is %.1f %% of it)\n", "BM_Memcpy", copy / 1e6, "", "",
                100 * rate / copy);
  benchmark::Shutdown();
  platform::destroySingletons();
  return 0;
}
