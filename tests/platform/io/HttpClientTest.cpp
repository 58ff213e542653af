/*
 * Checks the HTTP client against a real server on loopback, so every byte passes through sockets.
 * Each fixture test gets its own HttpPeer, whose handlers run on server threads and can be held
 * back until the test releases them, which makes "still in flight" a state the test controls.
 * Requests report through events gathered by a Recorder, and those events appear only while the
 * test pumps the loop or advances the app clock. A test therefore attaches its listeners, starts
 * the request, pumps, and then looks at the recorded events and the request's own status and body.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Pump.h"
#include "TcpPeer.h"
#include "platform/io/CurlLibrary.h"
#include "platform/io/HttpClient.h"
#include "platform/io/SharedLibrary.h"
#include "support/AppFixture.h"

using platform::HttpProgress;
using platform::HttpRequest;

namespace {

// A loopback resource server on a free port, served from a background thread.
class HttpPeer {
 public:
  // The whole body is 300000 bytes. The first 65536 go out at once and the other 234464 wait for
  // releaseRest().
  static constexpr size_t kBinarySize = 300000;
  static constexpr size_t kFirstPart = 65536;

  HttpPeer() {
    // One request per connection: the server closes it after the answer, so no server thread stays
    // tied to an idle connection.
    server_.set_keep_alive_max_count(1);
    server_.Get("/ver.xml", [](const httplib::Request& req, httplib::Response& res) {
      // The v parameter is put into the answer, so a test can tell from the text which query
      // reached the server.
      res.set_content("{\"display\":\"1.3.1\",\"v\":\"" + req.get_param_value("v") + "\"}", "text/plain");
    });
    server_.Get("/echo-query", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("i"), "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
    });
    server_.Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
      // port_ is still 0 when this handler is registered. It is read through this when a request
      // comes in, after the bind has set it.
      res.set_redirect("http://127.0.0.1:" + std::to_string(port_) + "/ver.xml?v=moved");
    });
    server_.Get("/to-ftp",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/x"); });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "\n" + req.body, "text/plain");
    });
    // Sends a first part, then waits for the test to release the rest.
    server_.Get("/binary", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kBinarySize, "application/octet-stream",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The provider is called again with the offset reached so far.
                                 // Offset 0 writes bytes 0 to 65535 without waiting; offset 65536
                                 // blocks until the release and then writes up to 300000.
                                 if (offset == kFirstPart) waitFor(restReleased_);
                                 size_t end = offset < kFirstPart ? kFirstPart : kBinarySize;
                                 std::string chunk;
                                 // Each byte follows from its position, for example 36 * 7 % 251 =
                                 // 1. The pattern repeats every 251 bytes, which does not divide
                                 // 65536, so a part stored at the wrong place would show.
                                 for (size_t i = offset; i < end; ++i) chunk += static_cast<char>(i * 7 % 251);
                                 sink.write(chunk.data(), chunk.size());
                                 return true;
                               });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      waitFor(slowReleased_);
      res.set_content("late", "text/plain");
    });
    // Answers only once three requests are in at the same time.
    server_.Get("/together", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      ++arrived_;
      cv_.notify_all();
      // Waiting gives up the mutex, so the other handlers can get in and count themselves. A
      // client that sent its requests one after another would leave the first one here until it
      // gets 503 after ten seconds.
      bool all = cv_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ >= 3; });
      res.status = all ? 200 : 503;
      res.set_content(req.get_param_value("i"), "text/plain");
    });
    // Binding comes before the thread starts, so port_ is set before a handler or url() can read
    // it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the thread would never end.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  }

  // Held handlers are released first; otherwise the shutdown would have to sit out their ten
  // second waits. The join must come before the members are destroyed, because the thread uses
  // server_.
  ~HttpPeer() {
    releaseAll();
    server_.stop();
    thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void releaseRest() { release(restReleased_); }
  void releaseAll() {
    release(restReleased_);
    release(slowReleased_);
  }

 private:
  // The flag is taken by reference because it is read again under the mutex after each wake-up.
  // Flags are never set back, so a later request passes straight through. After ten seconds the
  // handler goes on even without a release, which keeps a failed test from hanging.
  void waitFor(bool& flag) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait_for(lock, std::chrono::seconds(10), [&] { return flag; });
  }
  void release(bool& flag) {
    std::lock_guard<std::mutex> lock(mutex_);
    flag = true;
    // Both flags and the arrival count share one condition variable, so all waiters are woken and
    // each checks its own condition.
    cv_.notify_all();
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool restReleased_ = false;
  bool slowReleased_ = false;
  int arrived_ = 0;
};

const std::vector<std::string> kAll = {HttpRequest::COMPLETE, HttpRequest::PROGRESS, HttpRequest::IO_ERROR,
                                       HttpRequest::SECURITY_ERROR};

// PROGRESS does not count, since more events follow it. The other three each end a request.
bool ended(const iotest::Recorder& r) {
  return r.count(HttpRequest::COMPLETE) + r.count(HttpRequest::IO_ERROR) + r.count(HttpRequest::SECURITY_ERROR) > 0;
}

class HttpClientTest : public testsupport::AppFixture {
 protected:
  // Starts a request and runs the loop until it ends.
  iotest::Recorder run(const std::shared_ptr<HttpRequest>& req) {
    iotest::Recorder rec;
    rec.listen(*req, kAll);
    req->start();
    // The loop has not been pumped since start(), so an event seen here can only have come from
    // inside that call.
    EXPECT_FALSE(ended(rec)) << "an outcome was raised inside start()";
    EXPECT_TRUE(iotest::pumpUntil([&] { return ended(rec); }));
    return rec;
  }
  // Being a member of the fixture, the server is destroyed before the AppFixture base.
  HttpPeer peer;
};

}  // namespace

TEST(HttpUrlTest, EncodingAndVersionQuery) {
  // The two UTF-8 bytes of é are escaped one by one as %C3%A9, a space becomes %20 rather than +,
  // and ~ . _ - stay as they are.
  EXPECT_EQ(platform::urlEncode("a b&c=d/é~._-"), "a%20b%26c%3Dd%2F%C3%A9~._-");
  // Fields keep the order given. A literal + must become %2B, because form decoders read a bare +
  // as a space.
  EXPECT_EQ(platform::formEncode({{"name", "张三"}, {"pwd", "p&ss=1 +"}}),
            "name=%E5%BC%A0%E4%B8%89&pwd=p%26ss%3D1%20%2B");
  // The separator depends on how the URL ends: ? without a query, & after an existing one, and
  // nothing extra when ? or & is already last. A fragment stays behind the query.
  const std::pair<std::string, std::string> cases[] = {
      {"http://h/ver.xml", "http://h/ver.xml?v=7"},
      {"http://h/a?x=1", "http://h/a?x=1&v=7"},
      {"http://h/a?", "http://h/a?v=7"},
      {"http://h/a?x=1&", "http://h/a?x=1&v=7"},
      {"http://h/a#frag", "http://h/a?v=7#frag"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(platform::urlWithVersion(in, "7"), want) << in;
  // The version is encoded too, so an & inside it cannot begin a second parameter.
  EXPECT_EQ(platform::urlWithVersion("http://h/a", "1&x=2"), "http://h/a?v=1%26x%3D2");
}

TEST_F(HttpClientTest, GetsText) {
  auto req = HttpRequest::get(platform::urlWithVersion(peer.url("/ver.xml"), "1767225600000"));
  auto rec = run(req);
  ASSERT_EQ(rec.count(HttpRequest::COMPLETE), 1u) << rec.text(HttpRequest::IO_ERROR);
  EXPECT_EQ(req->status(), 200);
  EXPECT_EQ(req->text(), "{\"display\":\"1.3.1\",\"v\":\"1767225600000\"}");
  EXPECT_TRUE(rec.allOnLoop());
}

TEST_F(HttpClientTest, FollowsRedirects) {
  auto req = HttpRequest::get(peer.url("/moved"));
  auto rec = run(req);
  ASSERT_EQ(rec.count(HttpRequest::COMPLETE), 1u) << rec.text(HttpRequest::IO_ERROR);
  // Only the redirect target carries v=moved, so this text shows that the second request was made.
  EXPECT_EQ(req->text(), "{\"display\":\"1.3.1\",\"v\":\"moved\"}");
}

TEST_F(HttpClientTest, GetsBinaryWithProgress) {
  auto req = HttpRequest::get(peer.url("/binary"));
  iotest::Recorder rec;
  rec.listen(*req, kAll);
  req->start();
  // An ended request also stops the pumping, so a failure shows up on the next line instead of as
  // a timeout.
  ASSERT_TRUE(iotest::pumpUntil([&] { return rec.count(HttpRequest::PROGRESS) > 0 || ended(rec); }));
  ASSERT_FALSE(ended(rec));
  auto first = std::any_cast<HttpProgress>(rec.events.front().data);
  EXPECT_GT(first.loaded, 0);
  // The first part may arrive in several pieces, so only its upper limit is fixed. The total is
  // already the full size, as the server announces the length up front.
  EXPECT_LE(first.loaded, int64_t(HttpPeer::kFirstPart));
  EXPECT_EQ(first.total, int64_t(HttpPeer::kBinarySize));

  peer.releaseRest();
  ASSERT_TRUE(iotest::pumpUntil([&] { return ended(rec); }));
  ASSERT_EQ(rec.count(HttpRequest::COMPLETE), 1u) << rec.text(HttpRequest::IO_ERROR);
  ASSERT_EQ(req->body().size(), HttpPeer::kBinarySize);
  // Sampling every 9973rd byte checks 31 positions, from 0 to 299190, against the server's
  // formula.
  for (size_t i = 0; i < HttpPeer::kBinarySize; i += 9973) ASSERT_EQ(req->body()[i], uint8_t(i * 7 % 251)) << i;

  // Progress only grows, ends at the full size, and comes before COMPLETE.
  int64_t last = 0;
  // The last event is left out here and checked below as COMPLETE. Writing i + 1 < size() keeps
  // the bound from wrapping around if there were no events.
  for (size_t i = 0; i + 1 < rec.events.size(); ++i) {
    ASSERT_EQ(rec.events[i].type, HttpRequest::PROGRESS);
    auto p = std::any_cast<HttpProgress>(rec.events[i].data);
    EXPECT_GT(p.loaded, last);
    last = p.loaded;
  }
  EXPECT_EQ(last, int64_t(HttpPeer::kBinarySize));
  EXPECT_EQ(rec.events.back().type, HttpRequest::COMPLETE);
  EXPECT_TRUE(rec.allOnLoop());
}

TEST_F(HttpClientTest, PostsEncodedFormAndRawBody) {
  auto form = HttpRequest::postForm(peer.url("/echo"), {{"user", "玩家 1"}, {"pass", "a&b=c"}});
  auto rec = run(form);
  ASSERT_EQ(rec.count(HttpRequest::COMPLETE), 1u) << rec.text(HttpRequest::IO_ERROR);
  // The echo handler puts the received content type on the first line and the body after it, so
  // one comparison covers both.
  EXPECT_EQ(form->text(), "application/x-www-form-urlencoded\nuser=%E7%8E%A9%E5%AE%B6%201&pass=a%26b%3Dc");

  // The length is given because the data starts with a zero byte, and without it the string would
  // be empty. Two control bytes plus 13 characters of JSON make 15.
  std::string raw("\x00\x01{\"receipt\":1}", 15);
  auto post = HttpRequest::post(peer.url("/echo"), raw, "application/octet-stream");
  rec = run(post);
  ASSERT_EQ(rec.count(HttpRequest::COMPLETE), 1u);
  EXPECT_EQ(post->text(), "application/octet-stream\n" + raw);
}

TEST_F(HttpClientTest, ErrorStatusIsAnIoErrorUnlessTheBodyIsWanted) {
  auto req = HttpRequest::get(peer.url("/missing"));
  auto rec = run(req);
  ASSERT_EQ(rec.count(HttpRequest::IO_ERROR), 1u);
  EXPECT_EQ(rec.count(HttpRequest::COMPLETE), 0u);
  EXPECT_EQ(req->status(), 404);
  EXPECT_NE(rec.text(HttpRequest::IO_ERROR).find("404"), std::string::npos);

  // With this set, the same 404 ends in COMPLETE and its body can be read. The status stays 404,
  // so the caller has to check it.
  req->setAcceptErrorStatus(true);
  rec = run(req);  // the same object runs again
  ASSERT_EQ(rec.count(HttpRequest::COMPLETE), 1u);
  EXPECT_EQ(req->status(), 404);
  EXPECT_EQ(req->text(), "no such file");
}

TEST_F(HttpClientTest, FailuresBeforeAnyAnswer) {
  // A port nobody listens on.
  int freePort;
  {
    // Port 0 lets the system pick a free port. The acceptor closes at the end of the block, so
    // connections to that port are refused afterwards.
    asio::io_context ctx;
    asio::ip::tcp::acceptor a(ctx, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    freePort = a.local_endpoint().port();
  }
  struct Case {
    std::string url;
    const char* event;
  };
  // Schemes other than HTTP end in SECURITY_ERROR, also when they are reached through a redirect,
  // as in the last case. A refused connection is an ordinary IO_ERROR.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(freePort) + "/ver.xml", HttpRequest::IO_ERROR},
      {"ftp://127.0.0.1/ver.xml", HttpRequest::SECURITY_ERROR},
      {"file:///etc/passwd", HttpRequest::SECURITY_ERROR},
      {"javascript:alert(1)", HttpRequest::SECURITY_ERROR},
      {"", HttpRequest::SECURITY_ERROR},
      {peer.url("/to-ftp"), HttpRequest::SECURITY_ERROR},
  };
  for (const auto& c : cases) {
    auto req = HttpRequest::get(c.url);
    auto rec = run(req);
    // Exactly one event: no PROGRESS before the failure and no second outcome after it.
    EXPECT_EQ(rec.events.size(), 1u) << c.url;
    EXPECT_EQ(rec.count(c.event), 1u) << c.url << ": " << rec.text(HttpRequest::IO_ERROR);
    EXPECT_FALSE(req->running());
  }
}

TEST_F(HttpClientTest, WithoutLibcurlRequestsEndInIoError) {
  platform::setLibraryFileForTests(platform::CurlLibrary::SONAME, "libquor-no-such-curl.so.4");
  auto req = HttpRequest::get(peer.url("/ver.xml"));
  auto rec = run(req);
  platform::setLibraryFileForTests(platform::CurlLibrary::SONAME, "");
  EXPECT_EQ(rec.events.size(), 1u);
  // The message names the usual library file, not the replacement name set above.
  EXPECT_EQ(rec.text(HttpRequest::IO_ERROR), "no HTTP library (libcurl.so.4)");
  EXPECT_FALSE(req->running());
  EXPECT_EQ(req->status(), 0);
}

TEST_F(HttpClientTest, TimesOutOnTheAppClock) {
  auto req = HttpRequest::get(peer.url("/slow"));
  EXPECT_EQ(req->timeout(), 30000);
  req->setTimeout(5000);
  iotest::Recorder rec;
  rec.listen(*req, kAll);
  req->start();
  // The timeout runs on app time, moved here in steps of 100 ms. At 4900 ms nothing may have
  // happened; 200 ms more makes 5100 and passes the limit of 5000.
  advance(4900, 100);
  EXPECT_TRUE(rec.events.empty());
  advance(200, 100);
  ASSERT_EQ(rec.count(HttpRequest::IO_ERROR), 1u);
  EXPECT_NE(rec.text(HttpRequest::IO_ERROR).find("timed out"), std::string::npos);
  // The server now sends its late answer. Turning the loop gives it a chance to arrive, and it
  // must not add a second outcome.
  peer.releaseAll();
  iotest::pumpTurns(50);
  EXPECT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(platform::HttpClient::instance().activeCount(), 0u);
}

TEST_F(HttpClientTest, CancelRaisesNothing) {
  auto slow = HttpRequest::get(peer.url("/slow"));
  auto bad = HttpRequest::get("gopher://x/");
  iotest::Recorder rec;
  rec.listen(*slow, kAll);
  rec.listen(*bad, kAll);
  slow->start();
  bad->start();
  bad->cancel();  // before its failure was raised
  iotest::pumpTurns(5);
  slow->cancel();  // while in flight
  peer.releaseAll();
  // A minute of app time is well past the 30000 ms default timeout, so a timer left behind by
  // cancel() would fire here.
  advance(60000, 1000);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_FALSE(slow->running());
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnce) {
  std::vector<std::shared_ptr<HttpRequest>> reqs;
  iotest::Recorder rec;
  for (int i = 0; i < 3; ++i) {
    reqs.push_back(HttpRequest::get(peer.url("/together?i=" + std::to_string(i))));
    rec.listen(*reqs.back(), kAll);
    reqs.back()->start();
  }
  // Plain requests finish meanwhile (few enough for the test server's accept backlog).
  for (int i = 0; i < 2; ++i) {
    // Numbering goes on at 3, so each request's answer equals its index in reqs. The check below
    // then holds in whatever order the answers arrive.
    reqs.push_back(HttpRequest::get(peer.url("/echo-query?i=" + std::to_string(i + 3))));
    rec.listen(*reqs.back(), kAll);
    reqs.back()->start();
  }
  ASSERT_TRUE(iotest::pumpUntil(
      [&] { return rec.count(HttpRequest::COMPLETE) + rec.count(HttpRequest::IO_ERROR) >= reqs.size(); }));
  EXPECT_EQ(rec.count(HttpRequest::COMPLETE), reqs.size()) << rec.text(HttpRequest::IO_ERROR);
  for (size_t i = 0; i < reqs.size(); ++i) {
    EXPECT_EQ(reqs[i]->status(), 200) << i;
    EXPECT_EQ(reqs[i]->text(), std::to_string(i));
  }
}

TEST_F(HttpClientTest, OversizedAnswerIsRefused) {
  auto req = HttpRequest::get(peer.url("/binary"));
  // The limit is far below the 300000 bytes on offer. The second part is not released in this
  // test, so the refusal has to come from the first part or the announced length.
  req->setMaxBytes(1000);
  auto rec = run(req);
  ASSERT_EQ(rec.count(HttpRequest::IO_ERROR), 1u);
  EXPECT_NE(rec.text(HttpRequest::IO_ERROR).find("larger"), std::string::npos);
  EXPECT_LE(req->body().size(), 1000u);
}

TEST_F(HttpClientTest, HeaderInjectionIsRefused) {
  auto req = HttpRequest::get(peer.url("/ver.xml"));
  // A line break in a value or a name would end the header line and let the rest pass as another
  // header, so addHeader() returns false for both.
  EXPECT_FALSE(req->addHeader("X-Token", "abc\r\nX-Evil: 1"));
  EXPECT_FALSE(req->addHeader("X-Evil\n", "1"));
  EXPECT_TRUE(req->addHeader("X-Token", "abc"));
}
