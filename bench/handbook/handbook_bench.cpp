// The handbook on a card table of some thousands of rows: a filter change, the grid's build (the listing pass and
// the first pages) and a card page's chain lookup (the five chain passes and the search), beside a floor of one
// plain pass over the same rows reading the three columns the handbook reads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "cards/illustrated/IllustratedModel.h"
#include "platform/codec/Zip.h"
#include "platform/core/Log.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace {

constexpr int kRowsPerRange = 800;

// Rows spread over the five chain ranges and outside them, of every kind flag and many qualities. Broken, the table
// handed over has no rows.
std::vector<int32_t> loadCardTable() {
  const int32_t starts[] = {10101, 12791, 13991, 16301, 30104, 1000};
  std::string text = "Id,Quality,Type,Flags\nkey,i8,i8,i8\n";
  std::vector<int32_t> ids;
  int n = 0;
  for (int32_t start : starts)
    for (int i = 0; i < kRowsPerRange; ++i, ++n) {
      const int32_t id = start + i;
      ids.push_back(id);
      text += std::to_string(id) + "," + std::to_string(2 + n % 17) + ",0," + std::to_string(n % 4) + "\n";
    }
  if (benchsupport::SelfCheck::get().broken()) text = "Id,Quality,Type,Flags\nkey,i8,i8,i8\n";
  std::string error;
  auto source = game::TableSource::parse(text, "card", &error);
  platform::codec::ZipWriter zip;
  zip.add("card.csv", game::writeBinTable(*source));
  platform::ByteArray bytes(zip.finish());
  game::CsvManager::Instance().configData(bytes);
  return ids;
}

const std::vector<int32_t>& ids() {
  static const std::vector<int32_t> all = loadCardTable();
  return all;
}

void BM_PlainPassFloor(benchmark::State& state) {
  auto& table = game::CsvManager::Instance().cardCsv();
  const std::vector<uint32_t> none;
  const auto& keys = table.csvList() ? table.csvList()->keys() : none;
  size_t rows = 0;
  for (auto _ : state) {
    int64_t sum = 0;
    rows = 0;
    for (uint32_t key : keys) {
      auto row = table.getRecord(static_cast<int64_t>(key));
      sum += row->getInt32("Csv_Id") + row->getInt32("Csv_Quality") + row->getInt32("Csv_Flags");
      ++rows;
    }
    benchmark::DoNotOptimize(sum);
  }
  benchsupport::SelfCheck::get().expect(rows == ids().size(), "the floor passed over " + std::to_string(rows) +
                                                                  " rows, not " + std::to_string(ids().size()));
  state.SetItemsProcessed(state.iterations());
}

void BM_GridBuild(benchmark::State& state) {
  auto& model = game::IllustratedModel::getInstance();
  size_t pages = 0;
  for (auto _ : state) {
    model.initArray();
    model.returnArray(9);
    auto all = model.returnArray(0);
    pages = all ? all->size() : 0;
    benchmark::DoNotOptimize(all);
  }
  benchsupport::SelfCheck::get().expect(pages > 0 && !model.cardList().empty(), "the grid listed no card");
  state.SetItemsProcessed(state.iterations());
}

void BM_FilterChange(benchmark::State& state) {
  auto& model = game::IllustratedModel::getInstance();
  model.initArray();
  int kind = 0;
  int64_t listed = 0;
  for (auto _ : state) {
    // A kind button: the colour back to all, then the kind.
    model.returnArray(9);
    auto pages = model.returnArray(kind);
    listed += pages && !pages->empty();
    benchmark::DoNotOptimize(pages);
    kind = (kind + 1) % 4;
  }
  benchsupport::SelfCheck::get().expect(
      listed == state.iterations(), "a filter change listed no page in " + std::to_string(state.iterations() - listed) +
                                        " of " + std::to_string(state.iterations()) + " changes");
  state.SetItemsProcessed(state.iterations());
}

// Chains looked up and found over every run of the lookup: a run of one iteration (the library's first, which
// sizes the next) may well ask only a card outside any chain.
int64_t chainsAsked = 0, chainsFound = 0;

void BM_ChainLookup(benchmark::State& state) {
  auto& model = game::IllustratedModel::getInstance();
  const auto& all = ids();
  size_t at = 0;
  int64_t& asked = chainsAsked;
  int64_t& found = chainsFound;
  for (auto _ : state) {
    const int32_t id = all.empty() ? 10101 : all[at];
    at = all.empty() ? 0 : (at + 997) % all.size();
    model.getEnvotionDate();
    const int list = game::IllustratedModel::chainListOf(id);
    auto chain = model.getDateArray(list, id);
    asked += list >= 0;
    found += list >= 0 && chain && !chain->empty();
    benchmark::DoNotOptimize(chain);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PlainPassFloor)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_GridBuild)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_FilterChange)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_ChainLookup)->Apply(benchsupport::SelfCheck::shortened);

using Reporter = benchsupport::Fastest;

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("handbook", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  const size_t rows = ids().size();
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double floor = reporter.perItem("BM_PlainPassFloor");
  check.expect(floor > 0, "the floor did not run");
  // Not every card of a range stands in a chain of its list's length; some must.
  check.expect(chainsFound > 0, "no chain was found for " + std::to_string(chainsAsked) + " cards of the chain ranges");
  if (!check.passed()) return check.fail();
  reporter.print();
  std::printf("\n%zu card rows\n%-20s %12s %12s %8s\n", rows, "", "us/call", "floor", "x floor");
  for (const char* name : {"BM_GridBuild", "BM_FilterChange", "BM_ChainLookup"}) {
    const double t = reporter.perItem(name);
    std::printf("%-20s %12.2f %12.2f %8.2f\n", name, t * 1e6, floor * 1e6, t / floor);
  }
  return 0;
}
