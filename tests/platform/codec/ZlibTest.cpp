/*
 * Checks that the one-shot zlib and raw deflate calls, and the reusable Inflater, give back what
 * was compressed and refuse damaged, cut or oversized input. The tests compress repeatable data
 * from sample(), alter the stream or the output cap, then look at the result. The one-shot
 * functions answer with an optional, while Inflater fills a caller's vector and returns a bool, so
 * its tests also look at what is left in that vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/Zlib.h"

using namespace platform::codec;

namespace {

// A fixed seed makes two calls with the same n return identical bytes. The mix shrinks under
// deflate without collapsing to almost nothing. The uint32_t multiplication wraps by definition,
// so the sequence does not depend on the platform.
std::vector<uint8_t> sample(size_t n) {
  std::vector<uint8_t> v(n);
  uint32_t x = 12345;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245 + 12345;
    // Index 7 takes the generator's top byte, index 8 is 'a' + 8 = 'i', and index 15 is 'a' + 2 =
    // 'c'.
    v[i] = static_cast<uint8_t>(i % 7 == 0 ? x >> 24 : 'a' + i % 13);
  }
  return v;
}

}  // namespace

TEST(ZlibTest, RoundTripsBothFormsAtEveryLevel) {
  // Size 0 matters because data() of an empty vector may be null. Level 0 stores without
  // compressing, so it takes another path through the format.
  for (size_t n : {size_t{0}, size_t{1}, size_t{100}, size_t{200000}}) {
    auto src = sample(n);
    for (int level : {0, 1, 6, 9}) {
      auto z = deflate(src.data(), src.size(), level);
      auto back = inflate(z.data(), z.size());
      ASSERT_TRUE(back) << n << " " << level;
      EXPECT_EQ(*back, src);
      auto raw = deflateRaw(src.data(), src.size(), level);
      auto rawBack = inflateRaw(raw.data(), raw.size());
      ASSERT_TRUE(rawBack);
      EXPECT_EQ(*rawBack, src);
    }
  }
}

TEST(ZlibTest, CorruptTruncatedAndWrongFormAreRefused) {
  auto src = sample(5000);
  auto z = deflate(src.data(), src.size());
  EXPECT_FALSE(inflate(z.data(), z.size() - 1));  // lost the checksum's last byte
  EXPECT_FALSE(inflate(z.data(), z.size() / 2));
  EXPECT_FALSE(inflate(z.data(), 0));
  auto bad = z;
  bad[0] ^= 0xff;  // header check fails
  EXPECT_FALSE(inflate(bad.data(), bad.size()));
  bad = z;
  // The last four bytes of a zlib stream hold the checksum, so this flip leaves the compressed
  // data intact and just the final comparison can fail.
  bad[bad.size() - 2] ^= 0x01;  // adler-32 mismatch
  EXPECT_FALSE(inflate(bad.data(), bad.size()));
  // A zlib stream is not raw deflate.
  EXPECT_FALSE(inflateRaw(z.data(), z.size()));
}

TEST(ZlibTest, OutputCapStopsABomb) {
  std::vector<uint8_t> zeros(4u << 20, 0);
  auto z = deflate(zeros.data(), zeros.size(), 9);
  ASSERT_LT(z.size(), 10000u);
  EXPECT_FALSE(inflate(z.data(), z.size(), 1u << 20));
  auto raw = deflateRaw(zeros.data(), zeros.size(), 9);
  EXPECT_FALSE(inflateRaw(raw.data(), raw.size(), 1u << 20));
  // The cap is inclusive: 4 MiB of output passes a cap of exactly 4 MiB and fails one byte below
  // it.
  auto exact = inflate(z.data(), z.size(), zeros.size());
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->size(), zeros.size());
  EXPECT_FALSE(inflate(z.data(), z.size(), zeros.size() - 1));
}

TEST(ZlibTest, InflaterGoesOnAfterEveryKindOfFailure) {
  auto src = sample(70000);  // several times its deflated size, so the output buffer has to grow
  auto z = deflate(src.data(), src.size());
  auto bad = z;
  bad[bad.size() - 2] ^= 0x01;
  std::vector<uint8_t> zeros(1u << 20, 0);
  auto bomb = deflate(zeros.data(), zeros.size(), 9);

  Inflater inflater;
  // The old contents must be replaced, not appended to.
  std::vector<uint8_t> out = {1, 2, 3};
  // The second round starts with an inflater that has already failed in three ways, and must
  // behave the same.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(inflater.inflate(z.data(), z.size(), out));
    EXPECT_EQ(out, src);
    EXPECT_FALSE(inflater.inflate(bad.data(), bad.size(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(inflater.inflate(z.data(), z.size() / 2, out));  // truncated
    EXPECT_FALSE(inflater.inflate(bomb.data(), bomb.size(), out, zeros.size() - 1));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(inflater.inflate(bomb.data(), bomb.size(), out, zeros.size()));
    EXPECT_EQ(out, zeros);
  }
  auto empty = deflate(nullptr, 0);
  // A cap of 0 still admits a stream whose output is empty.
  ASSERT_TRUE(inflater.inflate(empty.data(), empty.size(), out, 0));
  EXPECT_TRUE(out.empty());

  Inflater moved = std::move(inflater);
  ASSERT_TRUE(moved.inflate(z.data(), z.size(), out));
  EXPECT_EQ(out, src);

  Inflater raw(Inflater::Form::Raw);
  auto r = deflateRaw(src.data(), src.size());
  EXPECT_FALSE(raw.inflate(z.data(), z.size(), out));
  ASSERT_TRUE(raw.inflate(r.data(), r.size(), out));
  EXPECT_EQ(out, src);
}
