// The handbook on a card table of some thousands of rows: a filter change, the grid's build (the listing pass and
// the first pages) and a card page's chain lookup (the five chain passes and the search), beside a floor of one
// plain pass over the same rows reading the three columns the handbook reads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../common/PerItemReporter.h"
#include "cards/illustrated/IllustratedModel.h"
#include "platform/codec/Zip.h"
#include "platform/core/Log.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace {

constexpr int kRowsPerRange = 800;

// Rows spread over the five chain ranges and outside them, of every kind flag and many qualities.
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
  for (auto _ : state) {
    int64_t sum = 0;
    for (uint32_t key : table.csvList()->keys()) {
      auto row = table.getRecord(static_cast<int64_t>(key));
      sum += row->getInt32("Csv_Id") + row->getInt32("Csv_Quality") + row->getInt32("Csv_Flags");
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_GridBuild(benchmark::State& state) {
  auto& model = game::IllustratedModel::getInstance();
  for (auto _ : state) {
    model.initArray();
    model.returnArray(9);
    benchmark::DoNotOptimize(model.returnArray(0));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FilterChange(benchmark::State& state) {
  auto& model = game::IllustratedModel::getInstance();
  model.initArray();
  int kind = 0;
  for (auto _ : state) {
    // A kind button: the colour back to all, then the kind.
    model.returnArray(9);
    benchmark::DoNotOptimize(model.returnArray(kind));
    kind = (kind + 1) % 4;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ChainLookup(benchmark::State& state) {
  auto& model = game::IllustratedModel::getInstance();
  const auto& all = ids();
  size_t at = 0;
  for (auto _ : state) {
    const int32_t id = all[at];
    at = (at + 997) % all.size();
    model.getEnvotionDate();
    benchmark::DoNotOptimize(model.getDateArray(game::IllustratedModel::chainListOf(id), id));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PlainPassFloor);
BENCHMARK(BM_GridBuild);
BENCHMARK(BM_FilterChange);
BENCHMARK(BM_ChainLookup);

using Reporter = benchsupport::PerItemReporter;

}  // namespace

int main(int argc, char** argv) {
  platform::log::setLevel(platform::log::Level::Error);
  const size_t rows = ids().size();
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double floor = reporter.perItem["BM_PlainPassFloor"];
  if (floor <= 0) return 0;
  std::printf("\n%zu card rows\n%-20s %12s %12s %8s\n", rows, "", "us/call", "floor", "x floor");
  for (const char* name : {"BM_GridBuild", "BM_FilterChange", "BM_ChainLookup"}) {
    const double t = reporter.perItem[name];
    std::printf("%-20s %12.2f %12.2f %8.2f\n", name, t * 1e6, floor * 1e6, t / floor);
  }
  return 0;
}
