#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace webpeer {

// One request as it arrived.
struct Request {
  std::string method;  // "GET", "POST"
  std::string path;    // without the query
  std::string query;   // the raw query, without "?"
  // The query's pairs in their order, decoded ("+" and %XX).
  std::vector<std::pair<std::string, std::string>> params;
  std::string body;
  std::string contentType;

  // The first value of a query (or form body) parameter; empty when absent.
  std::string param(const std::string& name) const;
  bool has(const std::string& name) const;
  // The names of the query's parameters in order.
  std::vector<std::string> names() const;
};

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  // A body that is never whole in memory: when set, streamBytes bytes of streamFill are sent in place of body,
  // so a peer can send a file of any size (or far more than a list says).
  uint64_t streamBytes = 0;
  char streamFill = 'x';
};

// A loopback HTTP server on a thread of its own that stands in for the login side's web peers:
//   - the resource server: GET of any path not scripted answers the file of that path under the root folder
//     (the query, such as "?v=...", is ignored; paths that climb out of the root are refused with 403);
//   - scripts: a path with a script answers every GET or POST to it, from a queue of answers, then from a
//     standing answer or handler. The publisher's account scripts and the channel token checks are such
//     paths (ACCOUNT_REGISTER, ACCOUNT_LOGIN, "/token.php" ...).
// Every request is recorded. All methods may be called from any thread.
class WebPeer {
 public:
  static constexpr const char* ACCOUNT_REGISTER = "/mapi.asmx/register";
  static constexpr const char* ACCOUNT_LOGIN = "/mapi.asmx/mlogin";
  static constexpr const char* TOKEN_CHECK = "/token.php";

  using Handler = std::function<Answer(const Request&)>;

  explicit WebPeer(std::filesystem::path root = {});
  ~WebPeer();
  WebPeer(const WebPeer&) = delete;
  WebPeer& operator=(const WebPeer&) = delete;

  // Listens on host:port (port 0 takes a free one) and serves from a thread; false when it cannot bind.
  bool start(int port = 0, const std::string& host = "127.0.0.1");
  void stop();
  bool running() const;
  int port() const;
  // "http://host:port" followed by path.
  std::string url(const std::string& path = "/") const;

  void setRoot(std::filesystem::path root);
  std::filesystem::path root() const;

  // A standing answer (or a handler) for a path; replaces any earlier one.
  void script(const std::string& path, Answer answer);
  void script(const std::string& path, Handler handler);
  // Answers taken first, one per request, before the standing answer.
  void queue(const std::string& path, Answer answer);
  // Removes the path's script, so its file (if any) is served again.
  void unscript(const std::string& path);

  std::vector<Request> requests() const;
  std::vector<Request> requestsTo(const std::string& path) const;
  size_t count(const std::string& path) const;
  void clearRequests();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The decoded pairs of a query or form text.
std::vector<std::pair<std::string, std::string>> parseQuery(const std::string& query);

}  // namespace webpeer
