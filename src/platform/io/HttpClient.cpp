/*
 * Encodes URLs and form bodies, and runs HTTP transfers without blocking by stepping libcurl's
 * multi interface from an App Io hook. start() prepares an easy handle and enters it in active_,
 * poll() moves the bytes and gathers the results, and finish() or fail() detaches the request
 * before raising its closing event. Each start takes a new generation number, by which a late
 * timer or posted failure sees that its run is over. Events are raised outside libcurl's calls, so
 * their listeners may start and cancel requests.
 */
#include "platform/io/HttpClient.h"

#include <cctype>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/CurlLibrary.h"

namespace platform {

namespace {

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// prefix must be given in lower case: only s is folded, so an upper-case letter in prefix would
// never match.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool hasLineBreak(std::string_view s) {
  // The length is passed because the set itself holds a NUL; built from the bare literal, the view
  // would stop after CR and LF.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::string urlEncode(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      // The high four bits pick the first digit, the low four the second: "/" is 0x2F, so hex[2]
      // and hex[15] give "%2F".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Even an empty pair writes "=", so out is empty only before the first field; two empty pairs
    // give "=&=".
    if (!out.empty()) out += '&';
    out += urlEncode(name);
    out += '=';
    out += urlEncode(value);
  }
  return out;
}

std::string urlWithParam(std::string_view url, std::string_view name, std::string_view value) {
  size_t hash = url.find('#');
  std::string_view base = url.substr(0, hash);
  std::string_view fragment = hash == std::string_view::npos ? std::string_view() : url.substr(hash);
  std::string out(base);
  // Only the part before "#" is searched, so a "?" inside the fragment does not count. With v=2,
  // "a#t" becomes "a?v=2#t", "a?x=1" becomes "a?x=1&v=2" and "a?" becomes "a?v=2". back() is
  // reached only when base holds a "?", so base is not empty there.
  if (base.find('?') == std::string_view::npos)
    out += '?';
  else if (base.back() != '?' && base.back() != '&')
    out += '&';
  out += urlEncode(name);
  out += '=';
  out += urlEncode(value);
  out += fragment;
  return out;
}

struct HttpRequest::Transfer {
  const CurlLibrary* curl = nullptr;  // what easy and headers were made with
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {};
  uint32_t timer = 0;
  // Number of the current run, 0 once detached. Real numbers begin at 1, so a callback left from
  // an ended run cannot match.
  uint64_t generation = 0;
  bool running = false;
  // This and notStored are set by the write callback, because libcurl reports the same write error
  // for both; finish() turns them into distinct texts.
  bool tooLarge = false;
  bool notStored = false;
  // loaded_ as of the last PROGRESS event; poll() raises another only when the two differ.
  int64_t reported = 0;
};

HttpRequest::HttpRequest() : transfer_(std::make_unique<Transfer>()) {}

HttpRequest::~HttpRequest() {
  // Only reached when the client no longer holds it, so no handle is left; this is a safety net.
  if (transfer_->easy) transfer_->curl->easy_cleanup(transfer_->easy);
  if (transfer_->headers) transfer_->curl->slist_free_all(transfer_->headers);
}

std::shared_ptr<HttpRequest> HttpRequest::get(std::string url) {
  auto r = std::make_shared<HttpRequest>();
  r->url_ = std::move(url);
  return r;
}

std::shared_ptr<HttpRequest> HttpRequest::postForm(std::string url,
                                                   const std::vector<std::pair<std::string, std::string>>& fields) {
  return post(std::move(url), formEncode(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<HttpRequest> HttpRequest::post(std::string url, std::vector<uint8_t> body, std::string contentType) {
  auto r = std::make_shared<HttpRequest>();
  r->url_ = std::move(url);
  r->method_ = Method::Post;
  r->setRequestBody(std::move(body), std::move(contentType));
  return r;
}

std::shared_ptr<HttpRequest> HttpRequest::post(std::string url, std::string_view body, std::string contentType) {
  return post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()), std::move(contentType));
}

// Drops an earlier Content-Type first, so repeated calls do not pile up such headers. The method
// is left alone: start() sends the body only when it is Post.
void HttpRequest::setRequestBody(std::vector<uint8_t> body, std::string contentType) {
  requestBody_ = std::move(body);
  for (auto it = headers_.begin(); it != headers_.end();) {
    if (startsWithNoCase(*it, "content-type:"))
      it = headers_.erase(it);
    else
      ++it;
  }
  if (!contentType.empty()) addHeader("Content-Type", contentType);
}

bool HttpRequest::addHeader(const std::string& name, const std::string& value) {
  // A line break would let one value add further header lines, and a colon in the name would move
  // the point where the value begins.
  if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string::npos) {
    log::warn("HTTP header refused: its name or value holds a line break, NUL or colon");
    return false;
  }
  headers_.push_back(name + ": " + value);
  return true;
}

void HttpRequest::start() { HttpClient::instance().start(shared_from_this()); }

void HttpRequest::cancel() {
  // The exists() test keeps a late cancel from creating a new client through instance().
  if (transfer_->running && Singleton<HttpClient>::exists()) HttpClient::instance().cancel(*this);
}

bool HttpRequest::running() const { return transfer_->running; }

// ---------------------------------------------------------------------------------------------------------------

HttpClient& HttpClient::instance() { return Singleton<HttpClient>::getInstance(); }

HttpClient::HttpClient() : curl_(CurlLibrary::get()) {
  if (curl_) multi_ = curl_->multi_init();
  hook_ = App::instance().addHook(App::Phase::Io, [this] { poll(); });
}

HttpClient::~HttpClient() {
  // Requests still in flight end silently; their owners are going away with the run.
  auto active = active_;
  // Walks the copy because detach() erases from active_, which would invalidate the loop's
  // iterator.
  for (auto& [easy, req] : active) detach(*req);
  if (App::exists()) App::instance().removeHook(hook_);
  if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

// Ends a run without an event and frees what it held in libcurl. status_, body_ and error_ stay
// readable. Clearing the generation also disarms a posted failure or a timer callback of that run.
void HttpClient::detach(HttpRequest& req) {
  auto& t = *req.transfer_;
  t.generation = 0;
  t.running = false;
  if (t.timer && App::exists()) App::instance().timers().clear(t.timer);
  t.timer = 0;
  // A header list without an easy handle remains when start() could not queue the transfer. There
  // is no active_ entry then, so the list is all there is to free.
  if (t.headers && !t.easy) {
    t.curl->slist_free_all(t.headers);
    t.headers = nullptr;
  }
  if (!t.easy) return;
  // libcurl needs this order: out of the multi handle, then cleanup, and the header list last,
  // since the easy handle points to it without copying it.
  curl_->multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_->easy_cleanup(t.easy);
  if (t.headers) curl_->slist_free_all(t.headers);
  t.headers = nullptr;
  // Dropping the client's hold may free the request; keep it until the end of this call.
  std::shared_ptr<HttpRequest> keep;
  if (auto it = active_.find(t.easy); it != active_.end()) {
    keep = std::move(it->second);
    active_.erase(it);
  }
  t.easy = nullptr;
}

void HttpClient::cancel(HttpRequest& req) {
  if (req.transfer_->running) detach(req);
}

// Detaches before dispatching, so a listener finds running() false and may start the same request
// again. The event carries its own copy of the text, as such a restart clears error_.
void HttpClient::fail(const std::shared_ptr<HttpRequest>& req, const char* event, std::string error) {
  detach(*req);
  req->error_ = error;
  log::warn("HTTP {}: {}", urlForLog(req->url_), error);
  req->dispatchEventWith(event, false, std::move(error));
}

void HttpClient::start(const std::shared_ptr<HttpRequest>& req) {
  if (req->transfer_->running) detach(*req);
  auto& t = *req->transfer_;
  req->status_ = 0;
  req->body_.clear();
  req->error_.clear();
  req->loaded_ = req->total_ = 0;
  t.tooLarge = false;
  t.notStored = false;
  t.reported = 0;
  t.errbuf[0] = 0;
  t.running = true;
  uint64_t gen = t.generation = nextGeneration_++;

  // Failures found before any transfer are raised on the next turn, never inside start().
  auto later = [req, gen](const char* event, std::string error) {
    // The captured req keeps the request alive until the failure is raised, as it is not in
    // active_. A cancel or restart before then changes the generation and the failure is dropped.
    App::instance().post([req, gen, event, error] {
      if (req->transfer_->generation != gen || !Singleton<HttpClient>::exists()) return;
      HttpClient::instance().fail(req, event, error);
    });
  };
  if (!startsWithNoCase(req->url_, "http://") && !startsWithNoCase(req->url_, "https://")) {
    later(HttpRequest::SECURITY_ERROR, "only http and https URLs are allowed");
    return;
  }
  if (!multi_) {
    later(HttpRequest::IO_ERROR, curl_ ? std::string("cannot create a transfer")
                                       : std::string("no HTTP library (") + CurlLibrary::SONAME + ")");
    return;
  }
  const CurlLibrary& c = *curl_;
  CURL* e = c.easy_init();
  if (!e) {
    later(HttpRequest::IO_ERROR, "cannot create a transfer");
    return;
  }
  t.curl = curl_;
  t.easy = e;
  c.easy_setopt(e, CURLOPT_URL, req->url_.c_str());
  c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // The check of url_ above sees only the first address; this holds redirects to the same two
  // schemes.
  c.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  c.easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  c.easy_setopt(e, CURLOPT_USERAGENT, "quor");
  c.easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
  c.easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(req.get()));
  c.easy_setopt(e, CURLOPT_WRITEDATA, static_cast<void*>(req.get()));
  c.easy_setopt(
      e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* user) -> size_t {
        auto* r = static_cast<HttpRequest*>(user);
        size_t len = size * n;
        size_t loaded = static_cast<size_t>(r->loaded_);
        // Tested before storing, so loaded_ never passes the limit: with maxBytes_ 10 and 8
        // loaded, a piece of 2 is taken, while a piece of 4 is dropped whole and ends the
        // transfer.
        if (loaded + len > r->maxBytes_) {
          r->transfer_->tooLarge = true;
          return 0;  // aborts the transfer
        }
        if (r->sink_) {
          if (!r->sink_(reinterpret_cast<const uint8_t*>(data), len)) {
            r->transfer_->notStored = true;
            return 0;
          }
        } else {
          r->body_.insert(r->body_.end(), data, data + len);
        }
        r->loaded_ = static_cast<int64_t>(loaded + len);
        return len;
      });
  for (const auto& h : req->headers_) t.headers = c.slist_append(t.headers, h.c_str());
  if (req->method_ == HttpRequest::Method::Post) {
    c.easy_setopt(e, CURLOPT_POST, 1L);
    // Must be set before COPYPOSTFIELDS, which copies this many bytes; without it libcurl would
    // measure the body as a C string and cut it at the first NUL.
    c.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req->requestBody_.size()));
    static const char empty = 0;  // a copy, so the caller may change the body while the request runs
    // An empty body still needs a non-null pointer, since with null libcurl would ask a read
    // callback for the data.
    const auto* body = req->requestBody_.empty() ? &empty : reinterpret_cast<const char*>(req->requestBody_.data());
    c.easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body);
    // A header with no value removes libcurl's own "Expect: 100-continue", which can delay a
    // larger POST while it waits for the server's go-ahead.
    t.headers = c.slist_append(t.headers, "Expect:");
  }
  if (t.headers) c.easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

  if (c.multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    // The handle never joined the multi handle, so it is cleaned up here and easy is reset to keep
    // detach() from removing it. The headers are left for detach().
    c.easy_cleanup(e);
    t.easy = nullptr;
    later(HttpRequest::IO_ERROR, "cannot queue the transfer");
    return;
  }
  active_[e] = req;
  int64_t ms = req->timeoutMs_;
  t.timer = App::instance().timers().setTimeout(
      [req, gen, ms] {
        if (req->transfer_->generation != gen || !Singleton<HttpClient>::exists()) return;
        // This timer has already fired, so its id is forgotten before fail() reaches detach(),
        // which would clear it.
        req->transfer_->timer = 0;
        HttpClient::instance().fail(req, HttpRequest::IO_ERROR, "timed out after " + std::to_string(ms) + " ms");
      },
      ms);
}

void HttpClient::poll() {
  if (active_.empty()) return;
  auto* m = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_->multi_perform(m, &running);

  // Results are copied out first, because a message from libcurl does not outlive its easy handle.
  // The shared pointers keep the requests alive while listeners run.
  std::vector<std::pair<std::shared_ptr<HttpRequest>, int>> done;
  int left = 0;
  while (CURLMsg* msg = curl_->multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = active_.find(msg->easy_handle);
    if (it != active_.end()) done.emplace_back(it->second, static_cast<int>(msg->data.result));
  }

  // Events run only now, outside curl: a listener may start or cancel any request.
  std::vector<std::pair<std::shared_ptr<HttpRequest>, uint64_t>> snapshot;
  for (auto& [easy, req] : active_) snapshot.emplace_back(req, req->transfer_->generation);
  for (auto& [req, gen] : snapshot) {
    auto& t = *req->transfer_;
    // Skips a request that an earlier listener in this loop cancelled or restarted, and one with
    // no new bytes.
    if (t.generation != gen || !t.easy || req->loaded_ == t.reported) continue;
    curl_off_t len = -1;
    curl_->easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len);
    req->total_ = len > 0 ? static_cast<int64_t>(len) : 0;
    // Set before the dispatch: a listener that restarts the request resets it to 0, and a later
    // write would overwrite that.
    t.reported = req->loaded_;
    req->dispatchEventWith(HttpRequest::PROGRESS, false, HttpProgress{req->loaded_, req->total_});
  }
  for (auto& [req, result] : done) {
    if (!req->transfer_->easy || active_.count(req->transfer_->easy) == 0) continue;  // cancelled meanwhile
    finish(req, result);
  }
}

void HttpClient::finish(const std::shared_ptr<HttpRequest>& req, int curlResult) {
  auto& t = *req->transfer_;
  long code = 0;
  // Read while the easy handle still exists; both fail() and detach() below free it.
  curl_->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
  req->status_ = static_cast<int>(code);
  auto result = static_cast<CURLcode>(curlResult);
  if (result != CURLE_OK) {
    std::string why = t.tooLarge    ? "the answer is larger than " + std::to_string(req->maxBytes_) + " bytes"
                      : t.notStored ? std::string("the answer could not be stored")
                      : t.errbuf[0] ? std::string(t.errbuf)
                                    : std::string(curl_->easy_strerror(result));
    // libcurl gives this code when a redirect leads to a scheme outside the allowed list.
    bool security = result == CURLE_UNSUPPORTED_PROTOCOL;
    fail(req, security ? HttpRequest::SECURITY_ERROR : HttpRequest::IO_ERROR, std::move(why));
    return;
  }
  // The transfer itself succeeded here, so a 404 ends in IO_ERROR with status_ 404 and the
  // received body kept, while a 304 goes on to COMPLETE.
  if (code >= 400 && !req->acceptErrorStatus_) {
    fail(req, HttpRequest::IO_ERROR, "HTTP status " + std::to_string(code));
    return;
  }
  detach(*req);
  req->dispatchEventWith(HttpRequest::COMPLETE);
}

}  // namespace platform
