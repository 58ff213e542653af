/*
 * Checks small helpers for time texts, number texts, ids, random values and JSON objects. The
 * fixture fixes the time zone and provides a clock that tests set by hand, so date and server-time
 * results are exact. Durations come in as seconds, minutes or milliseconds depending on the
 * helper, which is the main thing to watch when adding cases. The id helpers work on a ByteArray
 * and move its position, so the order of reads matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/ByteArray.h"
#include "support/AppFixture.h"
#include "tables/utils/Int64.h"
#include "tables/utils/ObjectUtils.h"
#include "tables/utils/Pub.h"
#include "tables/utils/Utils.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// The time zone belongs to the whole process, so it is saved before a test and put back
// afterwards; otherwise later tests would run in UTC.
class TimeNumberIdHelpers : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    const char* tz = std::getenv("TZ");
    // The value is copied, because the pointer from getenv may no longer hold after setenv.
    savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (savedTz_) {
      setenv("TZ", savedTz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // The C library takes up a changed TZ here, so the call must follow the restore.
    tzset();
    AppFixture::TearDown();
  }
  std::optional<std::string> savedTz_;
};

TEST_F(TimeNumberIdHelpers, ValueFormatShortensAboveTenThousand) {
  // Above 10000 the number is given in units of 万 (10000) with one decimal, cut and not rounded:
  // 19999 gives 1.9, and 20500 gives 2.05, cut to 2.0 and shown as 2. Exactly 10000 and negative
  // numbers stay as they are.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},         {9999, "9999"}, {10000, "10000"},   {10001, "1万"},     {12345, "1.2万"}, {15000, "1.5万"},
      {19999, "1.9万"}, {20500, "2万"}, {109999, "10.9万"}, {123456, "12.3万"}, {1.5, "1.5"},     {-20000, "-20000"},
  };
  for (auto [n, want] : cases) EXPECT_EQ(Utils::getValueFormat(n), want) << n;
}

TEST_F(TimeNumberIdHelpers, HoursMinutesSeconds) {
  // Hours do not roll over into days: 90061 s is 25 h, 1 min and 1 s. Negative times count as zero
  // and fractions are cut.
  const std::pair<double, const char*> cases[] = {
      {3725, "01:02:05"},   {0, "00:00:00"},       {-5, "00:00:00"},   {90061, "25:01:01"},
      {359999, "99:59:59"}, {360000, "100:00:00"}, {59.9, "00:00:59"},
  };
  for (auto [t, want] : cases) EXPECT_EQ(Utils::formToTimeString(t, "", ":", ":", ""), want) << t;
  EXPECT_EQ(Utils::formToTimeString(3725, ":", "h", "m", "s"), "01h02m05s");
  // The three flags choose hours, minutes and seconds; the minutes keep the separator that follows
  // them.
  EXPECT_EQ(Utils::formToTimeString(3725, ":", ":", ":", "", false, true, false), "02:");
}

TEST_F(TimeNumberIdHelpers, DateTextForTheParser) {
  EXPECT_EQ(Utils::convertDateStr("2014-07-02 10:00:00"), "2014/07/02 10:00:00 GMT");
  // With no time part, the blanks on both sides of it remain, hence two before GMT.
  EXPECT_EQ(Utils::convertDateStr("2014-07-02"), "2014/07/02  GMT");
}

TEST_F(TimeNumberIdHelpers, MinuteDurations) {
  // The input is in minutes. From 1440 on, getGiftTime gives whole days only: 1500 is 1 day and 1
  // hour but reads "1天". The cases made by dividing by 60 check that rounding in the double does
  // not lose a second.
  const std::tuple<double, const char*, const char*> cases[] = {
      {0, "0时0分", "0:0:0"},           {59, "0时59分", "0:59:0"},     {150, "2时30分", "2:30:0"},
      {150.7, "2时30分", "2:30:42"},    {1500, "1天1时0分", "1天"},    {2880, "2天0时0分", "2天"},
      {3725 / 60.0, "1时2分", "1:2:5"}, {1 / 60.0, "0时0分", "0:0:1"}, {1439.99, "23时59分", "23:59:59"},
  };
  for (auto [m, time, gift] : cases) {
    EXPECT_EQ(Pub::getTime(m), time) << m;
    EXPECT_EQ(Pub::getGiftTime(m), gift) << m;
  }
}

TEST_F(TimeNumberIdHelpers, TimeDifferenceKeepsTheSign) {
  // Milliseconds go in, the second time minus the first; out come days, hours, minutes and
  // seconds. 90061000 ms is one of each.
  EXPECT_EQ(Pub::getTimeDifference(0, 90061000), (std::array<int64_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(Pub::getTimeDifference(90061000, 0), (std::array<int64_t, 4>{-1, -1, -1, -1}));
  // A difference of 999 ms is cut to zero seconds.
  EXPECT_EQ(Pub::getTimeDifference(1000, 1999), (std::array<int64_t, 4>{0, 0, 0, 0}));
}

TEST_F(TimeNumberIdHelpers, DatePatterns) {
  const double ms = 1404291903000;  // 2014-07-02 09:05:03 UTC
  // An unknown pattern falls back to the full date and time, while an empty one gives the bare
  // number.
  const std::pair<const char*, const char*> cases[] = {
      {"YYYY/MM/DD", "2014/07/02"},
      {"hh:mm:ss", "09:05:03"},
      {"YYYY-MM-DD hh:mm:ss", "2014-07-02 09:05:03"},
      {"MM-DD hh:mm", "07-02 09:05"},
      {"MM-DD", "07-02"},
      {"hh:mm", "09:05"},
      {"YYYY/MM/DD hh:mm:ss", "2014/07/02 09:05:03"},
      {"anything", "2014/07/02 09:05:03"},
      {"", "1404291903000"},
  };
  for (auto [pattern, want] : cases) EXPECT_EQ(Pub::getTimeFormat(ms, pattern), want) << pattern;
  EXPECT_EQ(Pub::getTimeFormat(ms), "2014/07/02 09:05:03");

  clock->setWallMs(1767262263000);  // 2026-01-01 10:11:03 UTC
  // A time of 0 stands for the current clock, except with the empty pattern, which still prints 0.
  EXPECT_EQ(Pub::getTimeFormat(0, "hh:mm"), "10:11");
  EXPECT_EQ(Pub::getTimeFormat(0, ""), "0");
}

TEST_F(TimeNumberIdHelpers, ServerClockSubtractsTheOffset) {
  clock->setWallMs(1767225600500);
  // The clock counts milliseconds, the helpers return seconds and keep the fraction.
  EXPECT_DOUBLE_EQ(Utils::getServerTime(), 1767225600.5);
  EXPECT_DOUBLE_EQ(Pub::getServerTime(), 1767225600.5);
  EXPECT_DOUBLE_EQ(Utils::getEndTime(0), 1767225600.5);
  EXPECT_DOUBLE_EQ(Utils::getEndTime(30), 1767225630.5);
  Utils::setClockOffsetSource([] { return 120.0; });  // the device runs 120 s ahead
  EXPECT_DOUBLE_EQ(Utils::getServerTime(), 1767225480.5);
  EXPECT_DOUBLE_EQ(Pub::getServerTime(), 1767225480.5);
  advance(1000);
  EXPECT_DOUBLE_EQ(Utils::getServerTime(), 1767225481.5);
}

TEST_F(TimeNumberIdHelpers, GuidsTravelAsInt32AndAZeroWord) {
  // The number is cut to its low 32 bits, lowest byte first, and four zero bytes follow:
  // 4294967297 is 2^32 + 1 and goes out as 1. The second word is zero for -2 as well, not filled
  // with its sign.
  const std::pair<double, Bytes> cases[] = {
      {1234567, {0x87, 0xD6, 0x12, 0, 0, 0, 0, 0}},
      {-2, {0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {4294967297.0, {1, 0, 0, 0, 0, 0, 0, 0}},
      {7.9, {7, 0, 0, 0, 0, 0, 0, 0}},
      {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [guid, bytes] : cases) {
    platform::ByteArray body;
    // The same body is returned, so calls can be chained.
    EXPECT_EQ(&Utils::writeGuid(body, guid), &body);
    EXPECT_EQ(body.bytes(), bytes) << guid;
  }
  // A read takes eight bytes but uses the first four, as a signed number. The second words, 1 and
  // the four nines, are ignored yet must be consumed for the next read to start in the right
  // place.
  platform::ByteArray in(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0x87, 0xD6, 0x12, 0, 9, 9, 9, 9});
  EXPECT_EQ(Utils::readerGuid(in), -1);
  EXPECT_EQ(Utils::readerGuid(in), 1234567);
  EXPECT_EQ(in.bytesAvailable(), 0u);
  // Five bytes hold the useful word but not the whole id, and that is still an error.
  platform::ByteArray shortBody(Bytes{1, 0, 0, 0, 0});
  EXPECT_THROW(Utils::readerGuid(shortBody), platform::EofError);
}

TEST_F(TimeNumberIdHelpers, Int64HalvesLowFirst) {
  platform::ByteArray in(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0});
  Int64 v = Utils::readerInt64(in);
  EXPECT_EQ(v.low, 0xFFFFFFFFu);
  EXPECT_EQ(v.high, 2u);
  EXPECT_TRUE(Utils::isEqual(v, Int64{0xFFFFFFFF, 2}));
  EXPECT_FALSE(Utils::isEqual(v, Int64{0xFFFFFFFF, 3}));
  EXPECT_FALSE(Int64{}.equal(Int64{1, 0}));
  // Four bytes give the low half only, so the read throws.
  platform::ByteArray shortBody(Bytes{1, 2, 3, 4});
  EXPECT_THROW(Utils::readerInt64(shortBody), platform::EofError);
}

TEST_F(TimeNumberIdHelpers, RandomStaysInItsHalfOpenRange) {
  for (int i = 0; i < 20000; ++i) {
    double v = ObjectUtils::random(0.01, 0.2);
    ASSERT_GE(v, 0.01);
    ASSERT_LT(v, 0.2);
  }
  // Equal bounds leave an empty half-open range; the bound itself is returned.
  EXPECT_EQ(ObjectUtils::random(3, 3), 3);
}

TEST_F(TimeNumberIdHelpers, MappingAndDeepCopy) {
  using Json = platform::codec::Json;
  Json result = {{"a", 1}, {"b", 2}};
  Json source = {{"b", 20}, {"c", 30}};
  // mapping changes its first argument in place, so the strict run gets a copy of its own.
  Json strict = result;
  // With true, only keys already in the target are overwritten; without it, new keys such as "c"
  // are added too.
  ObjectUtils::mapping(strict, source, true);
  EXPECT_EQ(strict, (Json{{"a", 1}, {"b", 20}}));
  EXPECT_EQ(ObjectUtils::mapping(result, source), (Json{{"a", 1}, {"b", 20}, {"c", 30}}));
  Json none;
  // A null target becomes an empty object even when the source has nothing to give.
  EXPECT_EQ(ObjectUtils::mapping(none, Json()), Json::object());

  Json step = {{"id", 3}, {"pos", {{"x", 1}, {"y", 2}}}, {"list", {1, 2, 3}}};
  Json copy = ObjectUtils::cloneSimpleObject(step);
  // Changes inside a nested object and a list must not reach the source, which a shallow copy
  // would allow.
  copy["pos"]["x"] = 99;
  copy["list"].push_back(4);
  EXPECT_EQ(step["pos"]["x"], 1);
  EXPECT_EQ(step["list"].size(), 3u);
}

}  // namespace
}  // namespace game
