/*
 * Checks which copy of changelog.xml the change log reads, what text it keeps and when it
 * announces it. A test puts the files in place and sets LOGCHANGE before the first getInstance()
 * of a run, then pumps turns, because the read happens on a later turn. The fixture's listener
 * collects the announced texts.
 */
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "login/updatalog/logCtrl.h"
#include "shell/events/GameDispatcher.h"

using game::ChangelogData;
using game::logCtrl;
using game::ResServerFiles;

class ChangeLogTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    game::GameDispatcher::getInstance().addEventListener(logCtrl::EVENT, [this](platform::Event& e) {
      auto* d = e.dataAs<ChangelogData>();
      events.push_back(d && d->data ? *d->data : "<none>");
    });
  }
  std::vector<std::string> events;
};

TEST_F(ChangeLogTest, TheStoredLogIsReadOnceAndAnnouncedWhenRefreshed) {
  // Both copies exist with different content, so the result shows that the stored one is taken.
  putApp("changelog.xml", "<log><id>1</id><content>packaged</content></log>");
  putStorage("changelog.xml",
             "<log><id>2</id><content><![CDATA[<font color='#ff0000'>new</font>\r\nline]]></content></log>");
  ResServerFiles::LOGCHANGE = true;
  auto& log = logCtrl::getInstance();
  EXPECT_FALSE(log.contentText);  // read on a later turn
  pumpTurns(2);
  ASSERT_TRUE(log.contentText);
  // CDATA keeps the font tag as literal text, and "\r\n" comes out as a single "\n".
  EXPECT_EQ(*log.contentText, "<font color='#ff0000'>new</font>\nline");
  EXPECT_EQ(events, std::vector<std::string>{*log.contentText});

  // A later copy in the same run is not read again, and nothing fires twice.
  putStorage("changelog.xml", "<log><content>later</content></log>");
  logCtrl::getInstance();
  pumpTurns(2);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ChangeLogTest, WithoutARefreshNothingIsAnnounced) {
  putApp("changelog.xml", "<log><content>a\r\nb</content></log>");
  logCtrl::getInstance();
  pumpTurns(2);
  EXPECT_EQ(logCtrl::getInstance().contentText, "a\nb");
  EXPECT_TRUE(events.empty());
}

TEST_F(ChangeLogTest, AMissingOrBrokenFileLeavesTheTextUnset) {
  ResServerFiles::LOGCHANGE = true;
  logCtrl::getInstance();
  pumpTurns(2);
  EXPECT_FALSE(logCtrl::getInstance().contentText);
  // The log is read once per run, so the unclosed file needs a new run to be read.
  restart();
  putApp("changelog.xml", "<log><content>unclosed");
  ResServerFiles::LOGCHANGE = true;
  logCtrl::getInstance();
  pumpTurns(2);
  EXPECT_FALSE(logCtrl::getInstance().contentText);
  EXPECT_TRUE(events.empty());
}
