#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class HttpRequest;
}

namespace game {

// The token check that every channel adapter runs after its channel reports a login: a GET of the adapter's
// script on the channel-script host, answered with form-encoded name=value text whose "status" is "0" on
// success. One check at a time; the query values are percent-encoded, and the values marked secret (sessions
// and tokens) as well as the reply's login hash never reach the native log.
class TokenCheck {
 public:
  struct Param {
    std::string name;
    std::string value;
    bool secret = false;
  };
  struct Reply {
    bool ok = false;        // "status" was "0"
    bool readable = false;  // the body was form-encoded text
    int32_t pid = 0;
    std::string hash;
    std::string userid;
    std::string username;
  };
  using Done = std::function<void(const Reply&)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  TokenCheck();
  ~TokenCheck();
  TokenCheck(const TokenCheck&) = delete;
  TokenCheck& operator=(const TokenCheck&) = delete;

  // Sends the check; false (and nothing sent) while one is in flight. Clears GameConfig::name. done runs
  // once when the request ends, whatever the outcome; a body that cannot be read also shows the reading error.
  bool start(const std::string& script, const std::vector<Param>& params, Done done);
  bool inFlight() const { return static_cast<bool>(request_); }

  // name=value pairs separated by "&", "+" and %XX decoded; nullopt with a reason for anything else.
  static std::optional<Form> parseForm(std::string_view body, std::string* error = nullptr);

 private:
  std::shared_ptr<platform::HttpRequest> request_;
  std::shared_ptr<bool> alive_;
};

}  // namespace game
