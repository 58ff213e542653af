// Memory of the patcher while it fetches one large file from a loopback resource server: the peak RSS
// growth of the process printed beside the file's size. A download streams to its temporary file, so the
// growth stays near a small buffer whatever the size: a file listed and sent whole, one that streams far
// past the size its list gives, and one listed far larger than any resource (refused without a request).
// The floor beside the figures is the growth of the same run over a file of 1 MiB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../common/SelfCheck.h"
#include "Rss.h"
#include "login/files/ResServerFiles.h"
#include "login/patch/VerConfig.h"
#include "platform/codec/Hash.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/Files.h"
#include "webpeer/WebPeer.h"

namespace {

using hostile::resetPeak;
using hostile::statusBytes;

namespace fs = std::filesystem;
using game::VerConfig;

constexpr uint64_t kMiB = uint64_t(1) << 20;

std::string md5OfFill(uint64_t n, char fill) {
  platform::codec::Md5 md5;
  std::string chunk(64 * 1024, fill);
  for (uint64_t done = 0; done < n;) {
    size_t take = static_cast<size_t>(std::min<uint64_t>(chunk.size(), n - done));
    md5.update(reinterpret_cast<const uint8_t*>(chunk.data()), take);
    done += take;
  }
  return md5.hex();
}

struct Outcome {
  uint64_t growth = 0;
  bool installed = false;
};

// One patch run: the list names res/big.bin at `listed` bytes (with the digest of `listed` fill bytes); the
// server streams `sent` bytes.
Outcome patch(uint64_t listed, uint64_t sent) {
  platform::resetSingletonsForTests();
  platform::App::instance().useManualClock();
  fs::path dir = fs::temp_directory_path() / ("quor_patch_bench_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* d : {"app", "storage", "server"}) fs::create_directories(dir / d);
  std::ofstream(dir / "app" / "filelist.xml") << "";
  auto& files = platform::Files::instance();
  files.setAppDir(dir / "app");
  files.setStorageDir(dir / "storage");

  webpeer::WebPeer peer(dir / "server");
  peer.start();
  // A file listed beyond the patcher's bound is never asked for, so its digest does not matter. Broken, the list
  // gives every file a digest its bytes do not have, so none is installed.
  std::string digest = listed > VerConfig::MAX_FILE_BYTES || benchsupport::SelfCheck::get().broken()
                           ? platform::codec::md5Hex("x")
                           : md5OfFill(listed, 'x');
  peer.script("/filelist.xml", webpeer::Answer{200, "res/big.bin|" + std::to_string(listed) + "|" + digest + "\r\n"});
  webpeer::Answer big;
  big.contentType = "application/octet-stream";
  big.streamBytes = sent;
  peer.script("/res/big.bin", big);

  game::ResServerFiles::RESROOT = peer.url("/");
  VerConfig::resetStatics();
  VerConfig::RES_VER = "10301";
  VerConfig::remoteVerData = R"({"res":"10302"})";
  bool done = false;
  auto& v = VerConfig::Instance();
  v.addEventListener(VerConfig::FILE_UPDATE_COMP, [&](platform::Event&) { done = true; });

  resetPeak();
  uint64_t before = statusBytes("VmRSS:");
  v.checkResDirFile();
  while (!done) platform::App::instance().runOnce();
  Outcome out;
  out.growth = statusBytes("VmHWM:") - before;
  out.installed = fs::exists(dir / "storage" / "res" / "big.bin");
  peer.stop();
  platform::resetSingletonsForTests();
  fs::remove_all(dir);
  return out;
}

uint64_t gFloor = 0;

void report(benchmark::State& state, uint64_t listed, uint64_t sent, const Outcome& o) {
  if (!gFloor) gFloor = patch(kMiB, kMiB).growth;
  state.counters["listed_MiB"] = static_cast<double>(listed) / kMiB;
  state.counters["sent_MiB"] = static_cast<double>(sent) / kMiB;
  state.counters["rss_growth_MiB"] = static_cast<double>(o.growth) / kMiB;
  state.counters["floor_1MiB_growth_MiB"] = static_cast<double>(gFloor) / kMiB;
  state.counters["installed"] = o.installed ? 1 : 0;
}

void BM_ListedAndSentWhole(benchmark::State& state) {
  uint64_t n = static_cast<uint64_t>(state.range(0)) * kMiB;
  Outcome o;
  for (auto _ : state) o = patch(n, n);
  report(state, n, n, o);
  benchsupport::SelfCheck::get().expect(o.installed, "a file listed and sent whole was not installed");
}
BENCHMARK(BM_ListedAndSentWhole)->Arg(64)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StreamedFarPastItsListedSize(benchmark::State& state) {
  uint64_t listed = kMiB, sent = static_cast<uint64_t>(state.range(0)) * kMiB;
  Outcome o;
  for (auto _ : state) o = patch(listed, sent);
  report(state, listed, sent, o);
  benchsupport::SelfCheck::get().expect(!o.installed, "a file streamed past its listed size was installed");
}
BENCHMARK(BM_StreamedFarPastItsListedSize)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ListedFarLargerThanAnyResource(benchmark::State& state) {
  uint64_t listed = uint64_t(10) << 30, sent = kMiB;
  Outcome o;
  for (auto _ : state) o = patch(listed, sent);
  report(state, listed, sent, o);
  benchsupport::SelfCheck::get().expect(!o.installed, "a file listed larger than any resource was installed");
}
BENCHMARK(BM_ListedFarLargerThanAnyResource)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
