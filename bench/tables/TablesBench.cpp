// Reading every row of every table of the dev-pack archive, against inflating the archive alone.
// Usage: bench_tables [--archive=PATH] [benchmark flags]; without a path the archive is built from the
// dev pack's table sources.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "platform/codec/Zip.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace {

std::vector<uint8_t>& archive() {
  static std::vector<uint8_t> bytes;
  return bytes;
}

// The floor: open the archive and inflate every entry.
void BM_InflateArchive(benchmark::State& state) {
  size_t total = 0;
  for (auto _ : state) {
    auto zip = platform::codec::ZipArchive::open(archive());
    for (const auto& e : zip->entries()) {
      auto data = zip->read(e.name);
      total += data ? data->size() : 0;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(total));
}

// Every value of every row.
uint64_t readRow(const game::CsvRow& row) {
  uint64_t sum = 0;
  row.forEach([&](std::string_view, const game::CsvValue& v) {
    if (auto* n = std::get_if<int64_t>(&v)) sum += static_cast<uint64_t>(*n);
    if (auto* s = std::get_if<std::string>(&v)) sum += s->size();
  });
  return sum;
}

// A fresh registry each time: hand it the archive, then decode every row of every table and read every
// value of each row.
void BM_ReadEveryRow(benchmark::State& state) {
  uint64_t sum = 0;
  size_t rows = 0;
  for (auto _ : state) {
    game::CsvManager mgr;
    platform::ByteArray bytes(archive());
    mgr.configData(bytes);
    for (const auto& name : game::CsvManager::tableNames()) {
      game::CsvData* table = mgr.tableByName(name);
      if (auto* dic = dynamic_cast<game::DicCsvData*>(table)) {
        rows += dic->list.size();
        continue;
      }
      if (!table->csvList()) continue;
      for (auto key : table->csvList()->keys()) {
        sum += readRow(*table->getRecord(key));
        ++rows;
      }
      for (const auto& key : table->csvList()->textKeys()) {
        sum += readRow(*table->getRecord(key));
        ++rows;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rows"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_InflateArchive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEveryRow)->Unit(benchmark::kMicrosecond);

// Prints the two times side by side with their ratio once both have run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
      times_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto inflate = times_.find("BM_InflateArchive");
    auto read = times_.find("BM_ReadEveryRow");
    if (inflate == times_.end() || read == times_.end()) return;
    std::cout << "every row of every table: " << read->second * 1e6 << " us; inflating the archive alone (floor): "
              << inflate->second * 1e6 << " us; ratio " << read->second / inflate->second << " (target <= 1.5)\n";
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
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
  } catch (const std::exception& e) {
    std::cerr << "bench_tables: " << e.what() << "\n";
    return 1;
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
