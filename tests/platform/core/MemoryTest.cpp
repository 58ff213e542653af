#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Memory.h"
#include "support/AppFixture.h"

namespace {

// The resident set in bytes, from /proc; 0 where it cannot be read.
[[maybe_unused]] size_t residentBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  const int n = std::fscanf(f, "%lu %lu", &size, &resident);
  std::fclose(f);
  return n == 2 ? resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

class MemorySoon : public testsupport::AppFixture {};

}  // namespace

// Blocks freed below one still held stay resident until their pages are handed back: a fight's freed frame data
// would otherwise keep the town's resident set at the fight's peak.
TEST(Memory, FreedBlocksBelowALiveOneLeaveTheResidentSetOnceReturned) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the sanitizer's allocator (or a non-glibc one) keeps its own pages";
#else
  constexpr size_t kBlock = 64 * 1024, kBlocks = 1024;  // 64 MB, each below the allocator's mapping threshold
  std::vector<std::unique_ptr<char[]> > blocks;
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks.emplace_back(new char[kBlock]);
    std::memset(blocks.back().get(), 1, kBlock);
  }
  auto pin = std::make_unique<char[]>(kBlock);  // above them: the heap's end cannot shrink by itself
  std::memset(pin.get(), 1, kBlock);
  blocks.clear();
  const size_t before = residentBytes();
  ASSERT_GT(before, 0u);
  EXPECT_TRUE(platform::memory::returnFreePages());
  const size_t after = residentBytes();
  EXPECT_LT(after + kBlock * kBlocks / 2, before) << "before " << before << ", after " << after;
#endif
}

// Loading queues that end one after another within half a second hand the heap's pages back once, after the
// last, so a burst of small queues does not walk the heap for each.
TEST_F(MemorySoon, AQueuesBurstReturnsThePagesOnceAfterIt) {
  auto& timers = app().timers();
  const size_t before = timers.pendingCount();
  for (int i = 0; i < 5; ++i) {
    platform::memory::returnFreePagesSoon();
    advance(50);
  }
  EXPECT_EQ(timers.pendingCount(), before + 1);
  advance(300);
  EXPECT_EQ(timers.pendingCount(), before);
  platform::memory::returnFreePagesSoon();  // a later queue's end: a new pass
  EXPECT_EQ(timers.pendingCount(), before + 1);
  advance(600);
  EXPECT_EQ(timers.pendingCount(), before);
}

// While a fight holds the pages, the passes its loading queues ask for wait, one asked for just before the hold
// included; the hold's end asks for one pass, and without a request in between it asks for none.
TEST_F(MemorySoon, AHoldDefersEveryPassToOneAfterItsEnd) {
  auto& timers = app().timers();
  const size_t before = timers.pendingCount();
  platform::memory::returnFreePagesSoon();  // a queue's end just before the fight
  {
    auto hold = std::make_optional<platform::memory::PagesHold>();
    advance(600);  // the pass comes due while held: it waits
    EXPECT_EQ(timers.pendingCount(), before);
    for (int i = 0; i < 3; ++i) {
      platform::memory::returnFreePagesSoon();
      EXPECT_EQ(timers.pendingCount(), before);
      advance(600);
    }
    hold.reset();
    EXPECT_EQ(timers.pendingCount(), before + 1) << "the hold's end asks for the waiting pass";
    advance(600);
    EXPECT_EQ(timers.pendingCount(), before);
  }
  { platform::memory::PagesHold quiet; }
  EXPECT_EQ(timers.pendingCount(), before) << "nothing was asked for: no pass";
}
