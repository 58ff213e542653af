// Reading every row of every table of the dev-pack archive, against inflating the archive alone.
// Usage: bench_tables [--archive=PATH] [benchmark flags]; without a path the archive is built from the
// dev pack's table sources.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "platform/codec/Zip.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace {

std::vector<uint8_t>& archive() {
  static std::vector<uint8_t> bytes;
  return bytes;
}

// The floor: open the archive and inflate every entry.
size_t inflateArchive() {
  size_t total = 0;
  auto zip = platform::codec::ZipArchive::open(archive());
  if (!zip) return 0;
  for (const auto& e : zip->entries()) {
    auto data = zip->read(e.name);
    total += data ? data->size() : 0;
  }
  return total;
}

void BM_InflateArchive(benchmark::State& state) {
  size_t total = 0;
  for (auto _ : state) {
    total += inflateArchive();
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(total));
}

// Every value of a row, as a reader that walks rows sees them (texts without copies).
uint64_t readRow(const game::CsvRow& row) {
  uint64_t sum = 0;
  row.forEachView([&](std::string_view, const game::CsvView& v, const game::CsvValue*) {
    if (auto* n = std::get_if<int64_t>(&v)) sum += static_cast<uint64_t>(*n);
    if (auto* s = std::get_if<std::string_view>(&v)) sum += s->size();
    if (auto* l = std::get_if<const game::TextList*>(&v)) sum += (*l)->size();
  });
  return sum;
}

// A fresh registry: hand it the archive, then decode every row of every table and read every value of
// each row. Returns the number of rows; `tables` counts the tables that had rows.
size_t readEveryRow(uint64_t& sum, size_t* tables = nullptr) {
  size_t rows = 0;
  game::CsvManager mgr;
  platform::ByteArray bytes(archive());
  mgr.configData(bytes);
  for (const auto& name : game::CsvManager::tableNames()) {
    game::CsvData* table = mgr.tableByName(name);
    if (auto* dic = dynamic_cast<game::DicCsvData*>(table)) {
      rows += dic->list.size();
      if (tables && !dic->list.empty()) ++*tables;
      continue;
    }
    if (!table->csvList()) continue;
    if (tables && (!table->csvList()->keys().empty() || !table->csvList()->textKeys().empty())) ++*tables;
    for (auto key : table->csvList()->keys()) {
      sum += readRow(*table->getRecord(key));
      ++rows;
    }
    for (const auto& key : table->csvList()->textKeys()) {
      sum += readRow(*table->getRecord(key));
      ++rows;
    }
  }
  return rows;
}

void BM_ReadEveryRow(benchmark::State& state) {
  uint64_t sum = 0;
  size_t rows = 0;
  for (auto _ : state) {
    rows = readEveryRow(sum);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The two, one after the other, many times: the fastest of each is the figure least disturbed by
// whatever else the machine is doing, and both were measured under the same conditions.
void interleaved() {
  using Clock = std::chrono::steady_clock;
  std::vector<double> floor;
  std::vector<double> read;
  uint64_t sum = 0;
  auto end = Clock::now() + std::chrono::seconds(2);
  const size_t pairs = benchsupport::SelfCheck::get().quick() ? 2 : 20;
  if (benchsupport::SelfCheck::get().quick()) end = Clock::now();
  while (Clock::now() < end || floor.size() < pairs) {
    auto t0 = Clock::now();
    sum += inflateArchive();
    auto t1 = Clock::now();
    readEveryRow(sum);
    auto t2 = Clock::now();
    floor.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    read.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  benchmark::DoNotOptimize(sum);
  auto figure = [](std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
  };
  for (auto [label, q] : {std::pair{"fastest", 0.0}, std::pair{"median", 0.5}}) {
    double f = figure(floor, q);
    double r = figure(read, q);
    std::printf(
        "%s of %zu pairs: every row of every table %.1f us; inflating the archive alone (floor) %.1f us; "
        "ratio %.2f (target <= 1.5)\n",
        label, floor.size(), r, f, r / f);
  }
}

BENCHMARK(BM_InflateArchive)->Unit(benchmark::kMicrosecond)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_ReadEveryRow)->Unit(benchmark::kMicrosecond)->Apply(benchsupport::SelfCheck::shortened);

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("tables", argc, argv);
  // Keep freed memory in the process, so that both sides pay for their work rather than for the kernel
  // handing pages back after each iteration.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  std::vector<char*> args;
  std::string path;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--archive=", 10) == 0) {
      path = argv[i] + 10;
    } else {
      args.push_back(argv[i]);
    }
  }
  try {
    if (path.empty()) {
      archive() = game::buildTableArchive(QUOR_TABLES_DATA_DIR);
    } else {
      std::ifstream in(path, std::ios::binary);
      archive().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (archive().empty()) throw std::runtime_error("cannot read " + path);
    }
    // Broken, the archive loses its head: nothing in it can be found.
    if (check.broken()) archive().resize(std::min<size_t>(archive().size(), 16));
  } catch (const std::exception& e) {
    std::cerr << "bench_tables: " << e.what() << "\n";
    return 1;
  }
  // What every read must find: each entry of the archive a table with rows.
  size_t entries = 0, tables = 0;
  if (auto zip = platform::codec::ZipArchive::open(archive())) entries = zip->entries().size();
  uint64_t sum = 0;
  const size_t rows = readEveryRow(sum, &tables);
  check.expect(rows > 0, "no row was read");
  check.expect(entries > 0 && tables == entries,
               std::to_string(tables) + " tables with rows read of the archive's " + std::to_string(entries));
  check.expect(inflateArchive() > 0, "the floor inflated nothing");
  if (!check.passed()) return check.fail();
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&n, args.data());
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print();
  benchmark::Shutdown();
  interleaved();
  return 0;
}
