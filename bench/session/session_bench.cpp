// Decoding a stream of entity-update frames (every eighth one compressed) through the real frame reader,
// beside a plain memcpy of the same bytes in the same read-sized pieces. More rows show the parts: the same
// frames uncompressed, the frames read into their records, and zlib inflating the compressed payloads alone
// (over the whole stream's bytes: a bound for the first row). Two figures stand against their floors: plain
// frames at >= 25 % of memcpy, and a stream of compressed frames in <= 1.1 x the time zlib takes to inflate the
// same payloads alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Log.h"
#include "session/net/FrameReader.h"
#include "session/records/Card.h"
#include "session/records/Player.h"
#include "tables/utils/Utils.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr size_t kRead = 64 * 1024;  // bytes per socket read
constexpr double kFloor = 0.25;
constexpr double kInflateCeiling = 1.1;
constexpr int kFrames = 20000;

void put(Bytes& b, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A block that carries every slot of a record with the given wire forms.
Bytes fullBlock(size_t slots, bool player, std::mt19937& rng) {
  Bytes b;
  size_t words = (slots + 31) / 32;
  put(b, words * 4, 4);
  for (size_t w = 0; w < words; ++w)
    put(b, w + 1 < words || slots % 32 == 0 ? 0xFFFFFFFFu : (1u << (slots % 32)) - 1, 4);
  put(b, 0, 4);
  put(b, rng(), 4);  // slot 0: uid
  put(b, 0, 4);
  for (size_t slot = 1; slot < slots; ++slot) {
    if (player && (slot == 4 || slot == 11)) {
      std::string s = slot == 4 ? "勇者之名" : "1,2,3,4,5,6,7,8,";
      put(b, s.size(), 2);
      b.insert(b.end(), s.begin(), s.end());
    } else if (!player && slot == 2) {
      put(b, rng() & 0x7FFFFFFF, 4);
      put(b, 0, 4);
    } else {
      put(b, rng() % 100000, 4);
    }
  }
  return b;
}

// `raw`: marked compressed but sent as it is, so it does not inflate and the reader drops it.
Bytes frameOf(int id, const Bytes& payload, bool compress, bool raw = false) {
  Bytes data;
  Bytes body = compress && !raw ? platform::codec::deflate(payload.data(), payload.size()) : payload;
  put(data, compress ? 1 : 0, 2);
  put(data, static_cast<uint16_t>(id), 2);
  data.insert(data.end(), body.begin(), body.end());
  Bytes out;
  put(out, data.size(), 2);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Broken, the first frame is marked compressed but is not: every stream loses its first message.
Bytes makeStream(int compressEvery) {
  std::mt19937 rng(42);
  Bytes out;
  for (int i = 0; i < kFrames; ++i) {
    bool player = i % 3 == 0;
    Bytes payload;
    put(payload, player ? 2 : 1, 4);
    put(payload, rng(), 4);
    put(payload, 0, 4);
    Bytes block = fullBlock(player ? 65 : 33, player, rng);
    payload.insert(payload.end(), block.begin(), block.end());
    const bool broken = i == 0 && benchsupport::SelfCheck::get().broken();
    Bytes f = frameOf(188, payload, broken || (compressEvery > 0 && i % compressEvery == compressEvery - 1), broken);
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

// Every eighth frame compressed, as the target stream; the plain one shows what inflation costs.
const Bytes& stream() {
  static const Bytes s = makeStream(8);
  return s;
}
const Bytes& plainStream() {
  static const Bytes s = makeStream(0);
  return s;
}
const Bytes& compressedStream() {
  static const Bytes s = makeStream(1);
  return s;
}

// The compressed payloads of the stream, as the reader hands them to zlib.
std::vector<Bytes> compressedPayloads(const Bytes& s) {
  std::vector<Bytes> out;
  for (size_t at = 0; at + 2 <= s.size();) {
    size_t n = s[at] | (s[at + 1] << 8);
    const uint8_t* f = s.data() + at + 2;
    if (n >= 4 && f[0] == 1) out.emplace_back(f + 4, f + n);
    at += 2 + n;
  }
  return out;
}

void BM_Memcpy(benchmark::State& state) {
  const Bytes& s = stream();
  Bytes dst(kRead);
  for (auto _ : state) {
    for (size_t at = 0; at < s.size(); at += kRead) {
      size_t n = std::min(kRead, s.size() - at);
      std::memcpy(dst.data(), s.data() + at, n);
      benchmark::DoNotOptimize(dst.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size()));
}

// Each pass over a stream handles every one of its frames.
void expectEvery(size_t handled, int64_t passes, const std::string& what) {
  const size_t want = static_cast<size_t>(passes) * kFrames;
  benchsupport::SelfCheck::get().expect(handled == want, std::to_string(handled) + " " + what + " in " +
                                                             std::to_string(passes) + " passes of " +
                                                             std::to_string(kFrames) + " frames");
}

void readAll(benchmark::State& state, const Bytes& s) {
  game::FrameReader reader;
  size_t messages = 0;
  game::FrameReader::Sink sink = [&](std::shared_ptr<game::Order>&& o) {
    benchmark::DoNotOptimize(o->data());
    ++messages;
    return true;
  };
  for (auto _ : state)
    for (size_t at = 0; at < s.size(); at += kRead) reader.feed(s.data() + at, std::min(kRead, s.size() - at), sink);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size()));
  state.counters["messages"] = static_cast<double>(messages) / static_cast<double>(state.iterations());
  expectEvery(messages, state.iterations(), "messages handed on");
}

void BM_FrameReader(benchmark::State& state) { readAll(state, stream()); }
void BM_FrameReaderPlain(benchmark::State& state) { readAll(state, plainStream()); }
void BM_FrameReaderCompressed(benchmark::State& state) { readAll(state, compressedStream()); }

// The same, with every block read into its record as the entity handler does.
void BM_FrameReaderAndRecords(benchmark::State& state) {
  const Bytes& s = stream();
  game::FrameReader reader;
  game::Player player;
  game::Card card;
  size_t records = 0;
  game::FrameReader::Sink sink = [&](std::shared_ptr<game::Order>&& o) {
    ++records;
    uint32_t kind = o->readUnsignedInt();
    game::Utils::readerInt64(*o);
    if (kind == 2) {
      player.RefreshPlayer(*o);
    } else {
      card.RefreshEntity(*o, game::Card::AttrList);
    }
    return true;
  };
  for (auto _ : state)
    for (size_t at = 0; at < s.size(); at += kRead) reader.feed(s.data() + at, std::min(kRead, s.size() - at), sink);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size()));
  expectEvery(records, state.iterations(), "records read");
}

void inflateAll(benchmark::State& state, const std::vector<Bytes>& payloads, size_t streamBytes) {
  platform::codec::Inflater inflater;
  Bytes out;
  size_t inflated = 0;
  for (auto _ : state)
    for (const Bytes& p : payloads) {
      inflated += inflater.inflate(p.data(), p.size(), out, game::FrameReader::MAX_MESSAGE) && !out.empty();
      benchmark::DoNotOptimize(out.data());
    }
  benchsupport::SelfCheck::get().expect(
      !payloads.empty() && inflated == payloads.size() * state.iterations(),
      std::to_string(inflated) + " of " + std::to_string(payloads.size() * state.iterations()) + " payloads inflated");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * streamBytes));
  state.counters["payloads"] = static_cast<double>(payloads.size());
}

void BM_InflateAlone(benchmark::State& state) {
  static const std::vector<Bytes> payloads = compressedPayloads(stream());
  inflateAll(state, payloads, stream().size());
}

void BM_InflateCompressedAlone(benchmark::State& state) {
  static const std::vector<Bytes> payloads = compressedPayloads(compressedStream());
  inflateAll(state, payloads, compressedStream().size());
}

BENCHMARK(BM_Memcpy)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_FrameReader)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_FrameReaderPlain)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_FrameReaderAndRecords)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_InflateAlone)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_FrameReaderCompressed)->Apply(benchsupport::SelfCheck::shortened);
BENCHMARK(BM_InflateCompressedAlone)->Apply(benchsupport::SelfCheck::shortened);

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("session", argc, argv);
  platform::log::setLevel(platform::log::Level::Error);
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double copy = reporter.rate("BM_Memcpy");
  check.expect(copy > 0, "the memcpy floor did not run");
  if (!check.passed()) return check.fail();
  reporter.print();
  std::printf("\nstream: %zu bytes of entity-update frames, every eighth compressed\n", stream().size());
  std::printf("%-28s %10s %s\n", "", "MB/s", "of memcpy");
  for (const char* name : {"BM_FrameReader", "BM_FrameReaderPlain", "BM_FrameReaderAndRecords", "BM_InflateAlone",
                           "BM_FrameReaderCompressed", "BM_InflateCompressedAlone"}) {
    double rate = reporter.rate(name);
    std::printf("%-28s %10.1f %6.1f %%\n", name, rate / 1e6, 100 * rate / copy);
  }
  std::printf("%-28s %10.1f\n", "BM_Memcpy", copy / 1e6);

  const double plain = reporter.rate("BM_FrameReaderPlain") / copy;
  const double reader = reporter.micros("BM_FrameReaderCompressed").value_or(0),
               inflate = reporter.micros("BM_InflateCompressedAlone").value_or(0);
  const double over = inflate > 0 ? reader / inflate : 0;
  std::printf("\nplain frames: %.1f %% of memcpy (floor >= %.0f %%) %s\n", 100 * plain, 100 * kFloor,
              plain >= kFloor ? "ok" : "BELOW FLOOR");
  std::printf("compressed frames: %.2f x zlib inflating the same payloads alone (ceiling <= %.1f x) %s\n", over,
              kInflateCeiling, over > 0 && over <= kInflateCeiling ? "ok" : "ABOVE CEILING");
  return 0;
}
