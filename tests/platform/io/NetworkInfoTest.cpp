/*
 * Checks the list of network interfaces and the event raised when it changes. Overrides replace
 * the system's list, and a change is noticed only when the app clock reaches the next periodic
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Pump.h"
#include "platform/io/NetworkInfo.h"
#include "support/AppFixture.h"

using platform::NetworkInfo;

class NetworkInfoTest : public testsupport::AppFixture {};

TEST_F(NetworkInfoTest, ReadsTheSystemInterfaces) {
  auto list = NetworkInfo::readSystem();
  auto lo = std::find_if(list.begin(), list.end(), [](const NetworkInfo::Interface& i) { return i.loopback; });
  ASSERT_NE(lo, list.end());
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j) EXPECT_NE(list[i].name, list[j].name);  // one entry per name
}

TEST_F(NetworkInfoTest, ChangeIsRaisedAtTheNextCheck) {
  auto& net = NetworkInfo::instance();
  iotest::Recorder rec;
  rec.listen(net, {NetworkInfo::NETWORK_CHANGE});
  using I = NetworkInfo::Interface;

  net.setOverride(std::vector<I>{{"lo", true, true}});
  advance(NetworkInfo::CHECK_INTERVAL_MS);
  EXPECT_FALSE(net.isUp());  // loopback alone is no network
  // Switching from the real interfaces to the override may itself raise an event, depending on the
  // machine, so later counts start from here.
  size_t base = rec.events.size();

  net.setOverride(std::vector<I>{{"lo", true, true}, {"wlan0", true, false}});
  // Setting the override raises nothing by itself; the event waits for the check.
  EXPECT_EQ(rec.events.size(), base);
  advance(NetworkInfo::CHECK_INTERVAL_MS);
  EXPECT_EQ(rec.events.size(), base + 1);
  EXPECT_TRUE(net.isUp());
  ASSERT_EQ(net.interfaces().size(), 2u);
  EXPECT_EQ(net.interfaces()[1].name, "wlan0");

  advance(3 * NetworkInfo::CHECK_INTERVAL_MS);  // no change, no event
  EXPECT_EQ(rec.events.size(), base + 1);

  // wlan0 stays in the list but is no longer up, so a change of state counts as much as a new
  // name.
  net.setOverride(std::vector<I>{{"lo", true, true}, {"wlan0", false, false}});
  advance(NetworkInfo::CHECK_INTERVAL_MS);
  EXPECT_EQ(rec.events.size(), base + 2);
  EXPECT_FALSE(net.isUp());
  EXPECT_TRUE(rec.allOnLoop());
}
