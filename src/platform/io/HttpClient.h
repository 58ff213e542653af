#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {

// Percent-encodes every byte outside [A-Za-z0-9-._~] (a blank becomes "%20").
std::string urlEncode(std::string_view s);
// name=value pairs joined by "&", both sides percent-encoded: an application/x-www-form-urlencoded body.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);
// Appends name=value (value percent-encoded) to the URL's query with "?" or "&" as needed; a fragment stays last.
std::string urlWithParam(std::string_view url, std::string_view name, std::string_view value);
// The cache-defeating "?v=..." / "&v=..." of resource fetches.
inline std::string urlWithVersion(std::string_view url, std::string_view version) {
  return urlWithParam(url, "v", version);
}

// The URL as it may be logged: without its query and fragment, which can carry credentials and session ids.
inline std::string urlForLog(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

struct HttpProgress {
  int64_t loaded = 0;  // body bytes received so far
  int64_t total = 0;   // the announced length, 0 when unknown
};

// One HTTP GET or POST. Start it and listen for its events; every event is raised on the loop thread, in a
// later turn than start(). Exactly one of COMPLETE, IO_ERROR, SECURITY_ERROR ends a started request, unless
// it is cancelled (which raises nothing).
//   PROGRESS        data HttpProgress, whenever more of the body has arrived
//   COMPLETE        status() and body() hold the answer
//   IO_ERROR        data the error text (std::string): no connection, a timeout, a broken transfer, or an HTTP
//                   status of 400 or more (status() tells it; body() holds what came) unless acceptErrorStatus
//   SECURITY_ERROR  data the error text: the URL (or a redirect) is not http or https
// The client holds a started request until it ends, so a caller need not keep it.
class HttpRequest : public EventDispatcher, public std::enable_shared_from_this<HttpRequest> {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  static constexpr int64_t DEFAULT_TIMEOUT_MS = 30000;
  static constexpr size_t DEFAULT_MAX_BYTES = size_t(256) << 20;

  enum class Method { Get, Post };

  static std::shared_ptr<HttpRequest> get(std::string url);
  static std::shared_ptr<HttpRequest> postForm(std::string url,
                                               const std::vector<std::pair<std::string, std::string>>& fields);
  static std::shared_ptr<HttpRequest> post(std::string url, std::vector<uint8_t> body, std::string contentType);
  static std::shared_ptr<HttpRequest> post(std::string url, std::string_view body, std::string contentType);

  // Use the factories (or std::make_shared): start() needs the request to be owned by a shared_ptr.
  HttpRequest();
  ~HttpRequest() override;

  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  Method method() const { return method_; }
  void setMethod(Method m) { method_ = m; }
  const std::vector<uint8_t>& requestBody() const { return requestBody_; }
  void setRequestBody(std::vector<uint8_t> body, std::string contentType);
  // A header line; a name or value holding CR, LF or NUL is refused (false, logged).
  bool addHeader(const std::string& name, const std::string& value);
  // App-clock milliseconds from start() to the end of the whole transfer.
  int64_t timeout() const { return timeoutMs_; }
  void setTimeout(int64_t ms) { timeoutMs_ = ms > 0 ? ms : DEFAULT_TIMEOUT_MS; }
  // Deliver answers with a status of 400 or more as COMPLETE instead of IO_ERROR.
  void setAcceptErrorStatus(bool on) { acceptErrorStatus_ = on; }
  // A longer body ends the request with IO_ERROR.
  void setMaxBytes(size_t n) { maxBytes_ = n; }
  // Hands the body to fn piece by piece as it arrives instead of keeping it in body(), so a large download is
  // never whole in memory. fn returns false to end the request with IO_ERROR. It runs inside the transfer:
  // it may not start or cancel requests.
  using BodySink = std::function<bool(const uint8_t* data, size_t n)>;
  void setBodySink(BodySink fn) { sink_ = std::move(fn); }

  // Starts (a running request starts over).
  void start();
  void cancel();
  bool running() const;

  int status() const { return status_; }  // 0 when no answer came
  const std::vector<uint8_t>& body() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  const std::string& error() const { return error_; }
  HttpProgress progress() const { return {loaded_, total_}; }

  struct Transfer;

 private:
  friend class HttpClient;
  std::string url_;
  Method method_ = Method::Get;
  std::vector<uint8_t> requestBody_;
  std::vector<std::string> headers_;
  int64_t timeoutMs_ = DEFAULT_TIMEOUT_MS;
  bool acceptErrorStatus_ = false;
  size_t maxBytes_ = DEFAULT_MAX_BYTES;
  BodySink sink_;

  int status_ = 0;
  std::vector<uint8_t> body_;
  std::string error_;
  int64_t loaded_ = 0;
  int64_t total_ = 0;
  std::unique_ptr<Transfer> transfer_;
};

struct CurlLibrary;

// The transfers in flight, driven by libcurl's multi interface from an App Io hook. libcurl is opened with the
// client, on the first request; without it every request ends with IO_ERROR.
class HttpClient {
 public:
  static HttpClient& instance();
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void start(const std::shared_ptr<HttpRequest>& request);
  void cancel(HttpRequest& request);
  size_t activeCount() const { return active_.size(); }

 private:
  void poll();
  void finish(const std::shared_ptr<HttpRequest>& req, int curlResult);
  void fail(const std::shared_ptr<HttpRequest>& req, const char* event, std::string error);
  void detach(HttpRequest& req);
  const CurlLibrary* curl_ = nullptr;
  void* multi_ = nullptr;
  int hook_ = 0;
  uint64_t nextGeneration_ = 1;
  std::map<void*, std::shared_ptr<HttpRequest>> active_;  // by easy handle
};

}  // namespace platform
