// The web check (289) against a loopback web peer: "1" answers ok, a record answers its errno and errmsg, and
// an address that is not a web address is never requested.
#include "ChatFixture.h"
#include "webpeer/WebPeer.h"

namespace chattest {
namespace {

using webpeer::Answer;

// Runs the chat client against a real HTTP peer on the loopback address, so a 289 goes from the
// game server's message to a web request and back to the game server as an answer.
class ChatWebCheck : public ChatFixture {
 protected:
  void SetUp() override {
    ChatFixture::SetUp();
    // Port 0 lets the system pick a free port, so url() is usable only after this has succeeded.
    ASSERT_TRUE(web.start(0));
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(web.port()) + path; }
  // The client's 289 answers so far: result and text.
  std::vector<std::pair<int32_t, std::string>> answers() const {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const auto& r : server.received(289)) {
      game::Order o(r.body);
      const int32_t result = o.readInt();
      // The unsigned cast keeps a length above 32767 from turning negative. The length counts one
      // byte beyond the text, so "ok" comes with n = 3 and two bytes are read.
      const size_t n = static_cast<uint16_t>(o.readShort());
      out.emplace_back(result, o.readUTFBytes(n - 1));
    }
    return out;
  }
  webpeer::WebPeer web;
};

TEST_F(ChatWebCheck, TheAnswerIsDecodedNeverEchoed) {
  web.script("/ok.php", Answer{200, "1"});
  web.script("/bad.php", Answer{200, R"({"errno":7,"errmsg":"签名错误"})"});
  // The body contains a 1 but is not exactly "1", so it must end as -1 and "bad answer".
  web.script("/junk.php", Answer{200, "<html>1</html>"});
  dispatch(289, Body().str(url("/ok.php")).bytes());
  // Waiting for each answer before the next dispatch fixes the order that the comparison below
  // relies on.
  ASSERT_TRUE(got(289, 1));
  dispatch(289, Body().str(url("/bad.php")).bytes());
  ASSERT_TRUE(got(289, 2));
  dispatch(289, Body().str(url("/junk.php")).bytes());
  ASSERT_TRUE(got(289, 3));
  EXPECT_EQ(answers(), (std::vector<std::pair<int32_t, std::string>>{{1, "ok"}, {7, "签名错误"}, {-1, "bad answer"}}));
  advance(600);
  EXPECT_FALSE(root->frontView()->waitVisible()) << "an answer the server does not reply to waits for nothing";
  ASSERT_EQ(web.requestsTo("/ok.php").size(), 1u);
  EXPECT_EQ(web.requestsTo("/ok.php")[0].method, "POST");
}

TEST_F(ChatWebCheck, OnlyWebAddressesAreRequestedAndFailuresAreNotAnswered) {
  for (const char* bad : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)", ""})
    dispatch(289, Body().str(bad).bytes());
  web.script("/gone.php", Answer{500, "down"});
  dispatch(289, Body().str(url("/gone.php")).bytes());
  // The good address is dispatched after the four bad ones, so a total of one request at the end
  // shows that none of those went out.
  ASSERT_TRUE(peer::pumpUntil([&] { return web.requestsTo("/gone.php").size() == 1; }));
  for (int i = 0; i < 20; ++i) advance(16);
  EXPECT_EQ(server.count(289), 0u);
  EXPECT_EQ(web.requests().size(), 1u);
}

}  // namespace
}  // namespace chattest
