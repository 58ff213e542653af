/*
 * Drives the one shared Device through its public calls and checks what comes out: addresses
 * handed to an opener or a file, SDL's clipboard and screen saver state, dispatched events, and
 * the App's quit state. The listeners and the opener write into locals of the running test, so the
 * order of calls is part of what is checked. Only the clipboard test starts SDL video, and it
 * shuts it down again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

using platform::device::Device;

namespace {
class DeviceTest : public testsupport::AppFixture {};
}  // namespace

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  Device& d = Device::getInstance();
  d.setUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  // The scheme matches in any letter case, and a mail address needs no slashes.
  for (const char* ok : {"http://example.com/", "https://example.com/a?b=c", "HTTPS://Example.com", "mailto:a@b.c"}) {
    EXPECT_TRUE(d.openUrl(ok)) << ok;
  }
  // These fail for different reasons: another scheme or none, a missing "//", nothing where the
  // host or mail address belongs, or a space or line break inside.
  for (const char* bad :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "example.com", "http:example.com", "http://",
        "http:///x", "https://a b.com", "http://a\n.com", "mailto:", "", ":http://x", "sms:123", "/usr/bin/xterm"}) {
    EXPECT_FALSE(d.openUrl(bad)) << bad;
  }
  // The opener notes an address before it answers, so a count of four shows that no refused one
  // reached it.
  EXPECT_EQ(opened.size(), 4u);
  d.setUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(d.openUrl("http://example.com/"));  // the system's failure is reported
}

// --record-urls: the addresses the client would open are appended to the file, one a line; refused ones are not.
TEST_F(DeviceTest, RecordedAddressesGoToTheFileInsteadOfABrowser) {
  testsupport::TempDir dir;
  const std::string file = (dir.path() / "urls.txt").string();
  Device& d = Device::getInstance();
  d.recordUrlsTo(file);
  EXPECT_TRUE(d.openUrl("http://127.0.0.1:1/pay/?money=6"));
  EXPECT_FALSE(d.openUrl("file:///etc/passwd"));
  EXPECT_TRUE(d.openUrl("https://example.com/"));
  // Read while recording is still on: each address must be in the file by the time openUrl
  // returns.
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"http://127.0.0.1:1/pay/?money=6", "https://example.com/"}));
  d.recordUrlsTo((dir.path() / "no-such-folder" / "urls.txt").string());
  EXPECT_FALSE(d.openUrl("http://example.com/"));  // an address that cannot be recorded is reported
}

TEST_F(DeviceTest, ClipboardNeedsVideo) {
  Device& d = Device::getInstance();
  // The refusal below is about missing video, so video left running by an earlier test in this
  // process would spoil it.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_FALSE(d.setClipboardText("复制"));

  // SDL reads the driver hint when video starts, so it must be set first; this driver needs no
  // display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
  EXPECT_TRUE(d.setClipboardText("复制成功"));
  char* got = SDL_GetClipboardText();
  EXPECT_STREQ(got, "复制成功");
  // SDL hands out an allocated copy that the caller must free.
  SDL_free(got);
  EXPECT_GT(d.screenWidth(), 0);
  d.setKeepAwake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  d.setKeepAwake(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(DeviceTest, LifecycleEventsAndExit) {
  Device& d = Device::getInstance();
  std::vector<std::string> seen;
  for (const char* type : {Device::ACTIVATE, Device::DEACTIVATE, Device::BACK_KEY})
    d.addEventListener(type, [&](platform::Event& e) { seen.push_back(e.type()); });
  // Only the first argument is noted; missing data or an empty list gives a bare "invoke:".
  d.addEventListener(Device::INVOKE, [&](platform::Event& e) {
    auto* a = e.dataAs<Device::InvokeArgs>();
    seen.push_back("invoke:" + (a && !a->arguments.empty() ? a->arguments[0] : std::string()));
  });
  EXPECT_TRUE(d.active());
  d.setActive(true);  // no change, no event
  // Three more calls but two events: the repeated false changes nothing.
  d.setActive(false);
  d.setActive(false);
  d.setActive(true);
  d.backKey();
  d.invoke({"app://pay?x=1", "com.source"});
  d.addEventListener(Device::THROTTLE, [&](platform::Event& e) {
    auto* t = e.dataAs<Device::Throttle>();
    seen.push_back(!t                                  ? "throttle:?"
                   : *t == Device::Throttle::Throttled ? "throttle:throttled"
                   : *t == Device::Throttle::Paused    ? "throttle:paused"
                                                       : "throttle:resumed");
  });
  // Throttle notifications come every time, even repeated.
  d.throttle(Device::Throttle::Throttled);
  d.throttle(Device::Throttle::Paused);
  d.throttle(Device::Throttle::Resumed);
  d.throttle(Device::Throttle::Resumed);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"deactivate", "activate", "backKey", "invoke:app://pay?x=1", "throttle:throttled",
                                      "throttle:paused", "throttle:resumed", "throttle:resumed"}));

  // The call returns here: it leaves a quit request and the code with the App, and the process
  // runs on.
  d.exit(3);
  EXPECT_TRUE(app().quitRequested());
  EXPECT_EQ(app().exitCode(), 3);
}

TEST_F(DeviceTest, SystemNamesAndHeadlessScreen) {
  Device& d = Device::getInstance();
  EXPECT_EQ(d.systemName(), "Linux");
  EXPECT_NE(d.manufacturer().find("Linux"), std::string::npos);
  EXPECT_EQ(d.manufacturer().find("iOS"), std::string::npos);
  d.setManufacturer("Test iOS");
  EXPECT_EQ(d.manufacturer(), "Test iOS");
  // Without video there is no display to ask, and these fixed values come back.
  EXPECT_EQ(d.screenWidth(), 960);
  EXPECT_EQ(d.screenHeight(), 640);
  EXPECT_EQ(d.dpi(), 96);
  d.setAmbientAudio(true);
  EXPECT_TRUE(d.ambientAudio());
}
