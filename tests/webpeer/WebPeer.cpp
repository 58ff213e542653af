/*
 * Runs an httplib server on its own thread and answers each request from a scripted path or from a
 * file under the root folder. Every request ends up in Impl::handle: a POST through a catch-all
 * route, all others straight from the pre-routing handler. There the request is recorded and its
 * answer chosen under one mutex, which also guards the root and the scripts against the test's own
 * calls. Handlers and file reads run after the lock is released. A server has to be started before
 * its port and URL mean anything, and stop joins the thread.
 */
#include "webpeer/WebPeer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace webpeer {

namespace fs = std::filesystem;

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, which decode uses to recognise a
// broken escape.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns "+" into a space and %XX into one byte: "%41" becomes 4 * 16 + 1 = 65, an "A". An
// incomplete or invalid escape, such as a final "%4" or "%zz", is copied unchanged.
std::string decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The file a request path names under root, or nothing when the path climbs out of it.
std::optional<fs::path> fileUnder(const fs::path& root, const std::string& path) {
  if (root.empty()) return std::nullopt;
  // The leading slash has to go, because joining root with an absolute path would discard root.
  // Normalising resolves inner steps first: "/a/../b.txt" becomes "b.txt" and is accepted, while
  // "/../b.txt" keeps its ".." and is refused. A bare "/" leaves nothing and is refused too.
  fs::path rel = fs::path(path).relative_path().lexically_normal();
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return root / rel;
}

}  // namespace

// Splits first and decodes afterwards, so an encoded "&" or "=" inside a value does not act as a
// separator. "a=1&&b&c=x=y" gives (a, 1), (b, empty) and (c, x=y): empty pieces are skipped and
// only the first "=" divides.
std::vector<std::pair<std::string, std::string>> parseQuery(const std::string& query) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t start = 0;
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    if (amp == std::string::npos) amp = query.size();
    std::string pair = query.substr(start, amp - start);
    start = amp + 1;
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    if (eq == std::string::npos)
      out.emplace_back(decode(pair), "");
    else
      out.emplace_back(decode(pair.substr(0, eq)), decode(pair.substr(eq + 1)));
  }
  return out;
}

std::string Request::param(const std::string& name) const {
  for (const auto& [k, v] : params)
    if (k == name) return v;
  // The query wins over the body. The type is searched for rather than compared, because a charset
  // may follow it.
  if (contentType.find("application/x-www-form-urlencoded") != std::string::npos)
    for (const auto& [k, v] : parseQuery(body))
      if (k == name) return v;
  return {};
}

// Looks at the query only; a form field in the body is found by param but not here.
bool Request::has(const std::string& name) const {
  for (const auto& [k, v] : params)
    if (k == name) return true;
  return false;
}

std::vector<std::string> Request::names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : params) out.push_back(k);
  return out;
}

struct WebPeer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string host = "127.0.0.1";

  mutable std::mutex mutex;
  fs::path root;
  // Answers in queued are used up one by one; standing serves whenever the queue is empty and is
  // itself never used up.
  struct Script {
    std::deque<Answer> queued;
    Handler standing;
  };
  std::map<std::string, Script> scripts;
  std::vector<Request> requests;

  void handle(const httplib::Request& req, httplib::Response& res) {
    Request r;
    r.method = req.method;
    r.path = req.path;
    if (auto q = req.target.find('?'); q != std::string::npos) r.query = req.target.substr(q + 1);
    r.params = parseQuery(r.query);
    r.body = req.body;
    r.contentType = req.get_header_value("Content-Type");

    std::optional<Answer> answer;
    Handler handler;
    fs::path rootCopy;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Recorded before an answer is chosen, so refused requests are listed too, and a handler
      // already finds its own request there.
      requests.push_back(r);
      rootCopy = root;
      if (auto it = scripts.find(r.path); it != scripts.end()) {
        if (!it->second.queued.empty()) {
          answer = std::move(it->second.queued.front());
          it->second.queued.pop_front();
        } else {
          handler = it->second.standing;
        }
        // A scripted path never falls through to the files. With one queued answer and no standing
        // one, the first request gets that answer and the second this 404.
        if (!answer && !handler) answer = Answer{404, "no answer scripted", "text/plain"};
      }
    }
    // Called without the lock, so a handler may itself use script, queue or requests; std::mutex
    // is not recursive, and holding it here would deadlock.
    if (!answer && handler) answer = handler(r);
    if (!answer) answer = serveFile(rootCopy, r);
    res.status = answer->status;
    if (answer->streamBytes > 0) {
      // Copied out because the provider runs after handle has returned and answer is gone.
      char fill = answer->streamFill;
      res.set_content_provider(static_cast<size_t>(answer->streamBytes), answer->contentType,
                               [fill](size_t, size_t length, httplib::DataSink& sink) {
                                 // Each call writes at most 64 KiB and httplib calls again for the
                                 // rest, so memory use stays flat. A body of 200000 bytes goes out
                                 // as three full chunks and one of 3392.
                                 static constexpr size_t kChunk = 64 * 1024;
                                 std::string chunk(std::min(length, kChunk), fill);
                                 return sink.write(chunk.data(), chunk.size());
                               });
      return;
    }
    res.set_content(answer->body, answer->contentType.c_str());
  }

  // Reached only by paths without a script. The method is checked first, so a POST to such a path
  // gets 405 whether or not the file exists.
  static Answer serveFile(const fs::path& root, const Request& r) {
    if (r.method != "GET") return {405, "files are read with GET", "text/plain"};
    auto file = fileUnder(root, r.path);
    if (!file) return {403, "refused", "text/plain"};
    // With an error code the file check reports a failure as "not a file" instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return {404, "no such file", "text/plain"};
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return {200, bytes.str(), "application/octet-stream"};
  }
};

WebPeer::WebPeer(fs::path root) : impl_(std::make_unique<Impl>()) {
  impl_->root = std::move(root);
  // One request per connection, so stop() never waits for an idle keep-alive connection.
  impl_->server.set_keep_alive_max_count(1);
  // The pre-routing handler runs before a request's body is read: a POST goes on to a route, which sees its form.
  impl_->server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (req.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
    impl_->handle(req, res);
    return httplib::Server::HandlerResponse::Handled;
  });
  impl_->server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { impl_->handle(req, res); });
}

// The thread uses impl_, so it must be joined before that is destroyed; destroying a joinable
// std::thread would also end the program.
WebPeer::~WebPeer() { stop(); }

bool WebPeer::start(int port, const std::string& host) {
  // A running server is left as it is, and the port and host passed in are ignored.
  if (running()) return true;
  impl_->host = host;
  if (port == 0) {
    impl_->port = impl_->server.bind_to_any_port(host);
    if (impl_->port <= 0) return false;
  } else {
    if (!impl_->server.bind_to_port(host, port)) return false;
    impl_->port = port;
  }
  // Binding has already happened in the caller's thread, so a taken port is reported as false and
  // the chosen port is known before the first request.
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // stop() only reaches a server that is already listening.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!impl_->server.is_running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return impl_->server.is_running();
}

void WebPeer::stop() {
  // After a join the thread is no longer joinable, so a second stop, or the destructor after one,
  // does nothing.
  if (impl_->thread.joinable()) {
    impl_->server.stop();
    impl_->thread.join();
  }
}

bool WebPeer::running() const { return impl_->server.is_running(); }
int WebPeer::port() const { return impl_->port; }
std::string WebPeer::url(const std::string& path) const {
  return "http://" + impl_->host + ":" + std::to_string(impl_->port) + path;
}

void WebPeer::setRoot(fs::path root) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->root = std::move(root);
}

fs::path WebPeer::root() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->root;
}

void WebPeer::script(const std::string& path, Answer answer) {
  // Wraps the answer in a handler that returns a fresh copy for each request, so both kinds of
  // script share one path.
  script(path, Handler([answer](const Request&) { return answer; }));
}

void WebPeer::script(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Replaces only the standing handler; answers still queued for the path are kept and go out
  // first.
  impl_->scripts[path].standing = std::move(handler);
}

void WebPeer::queue(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Creates the script when the path has none, which also stops its file from being served.
  impl_->scripts[path].queued.push_back(std::move(answer));
}

void WebPeer::unscript(const std::string& path) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Drops the queued answers together with the standing one.
  impl_->scripts.erase(path);
}

std::vector<Request> WebPeer::requests() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Returns a copy, so the caller can walk through it without the lock while new requests arrive.
  return impl_->requests;
}

std::vector<Request> WebPeer::requestsTo(const std::string& path) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::vector<Request> out;
  for (const auto& r : impl_->requests)
    if (r.path == path) out.push_back(r);
  return out;
}

size_t WebPeer::count(const std::string& path) const { return requestsTo(path).size(); }

void WebPeer::clearRequests() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->requests.clear();
}

}  // namespace webpeer
