/*
 * Sends one GET to a channel script and turns its form-encoded answer into a Reply. start() builds
 * the real URL and a second one for the log, keeps the request in request_ and hooks one handler
 * to the three end events. That handler frees request_, reads the body through parseForm() and
 * hands the result to done. request_ doubles as the busy flag, and alive_ lets the handler notice
 * that the TokenCheck is gone.
 */
#include "login/loginsdk/TokenCheck.h"

#include <charconv>

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/utils/NativeUtils.h"
#include "platform/core/Log.h"
#include "platform/io/HttpClient.h"
#include "shell/config/GameConfig.h"

namespace game {

using platform::HttpRequest;

namespace {

constexpr size_t kMaxReply = 64 * 1024;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one name or value. A "%" without two hex digits after it fails the whole text instead of
// being copied through: "a%2" and "%zz" give nullopt, while "a%2Bb+c" gives "a+b c".
std::optional<std::string> decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%') {
      if (i + 2 >= s.size()) return std::nullopt;
      int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The number must fill the entire text: "42" gives 42, but "42x", an empty text and a value beyond
// 32 bits give 0. A pid of 0 can therefore also mean an unreadable one.
int32_t toInt32(const std::string& s) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() ? v : 0;
}

}  // namespace

TokenCheck::TokenCheck() : alive_(std::make_shared<bool>(true)) {}

TokenCheck::~TokenCheck() {
  *alive_ = false;
  if (request_) request_->cancel();
}

std::optional<TokenCheck::Form> TokenCheck::parseForm(std::string_view body, std::string* error) {
  auto bad = [&](std::string why) -> std::optional<Form> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
  if (body.empty()) return bad("the reply is empty, not name=value pairs");
  Form out;
  size_t start = 0;
  while (start <= body.size()) {
    size_t amp = body.find('&', start);
    if (amp == std::string_view::npos) amp = body.size();
    std::string_view pair = body.substr(start, amp - start);
    start = amp + 1;
    // A doubled or trailing "&" leaves an empty pair, which is no error; a body of nothing but "&"
    // falls through to the check after the loop.
    if (pair.empty()) continue;
    // The first "=" splits the pair, so "k=a=b" has the value "a=b".
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return bad("the reply is not name=value pairs");
    auto name = decode(pair.substr(0, eq));
    auto value = decode(pair.substr(eq + 1));
    if (!name || !value) return bad("the reply holds a broken %-escape");
    out.emplace_back(std::move(*name), std::move(*value));
  }
  if (out.empty()) return bad("the reply is not name=value pairs");
  return out;
}

bool TokenCheck::start(const std::string& script, const std::vector<Param>& params, Done done) {
  if (request_) return false;
  // Cleared after the busy check, so a refused call leaves the name as it was.
  GameConfig::name.clear();
  std::string url = LoginSettings::channelScriptHost + script;
  std::string logged = url;
  for (const auto& p : params) {
    url = platform::urlWithParam(url, p.name, p.value);
    if (!p.secret) logged = platform::urlWithParam(logged, p.name, p.value);
  }
  auto req = HttpRequest::get(url);
  req->setMaxBytes(kMaxReply);
  std::weak_ptr<bool> alive = alive_;
  auto finish = [this, alive, done](platform::Event& e) {
    // The closure holds a raw this; once the TokenCheck is destroyed the weak pointer has expired
    // and nothing of it may be touched.
    if (alive.expired()) return;
    // Moving the request out ends the in-flight state before done runs, so done may call start()
    // again, while the local pointer keeps the body readable.
    auto req = std::move(request_);
    Reply reply;
    if (e.type() != HttpRequest::COMPLETE) {
      auto* why = e.dataAs<std::string>();
      platform::log::warn("token check failed: {}", why ? *why : e.type());
      NativeUtils::log("checktoken,error:", why ? *why : e.type());
      done(reply);
      return;
    }
    std::string why;
    auto form = parseForm(req->text(), &why);
    if (!form) {
      // The reading error is the player's to see. The reply itself may carry a session id or login hash, so
      // only its size goes to the trace log.
      platform::log::error("token check: unreadable reply ({}), {} bytes", why, req->body().size());
      NativeUtils::log("checktoken,back:", "unreadable");
      LoginHooks::showToast(why);
      done(reply);
      return;
    }
    reply.readable = true;
    std::string shown;
    std::string status;
    for (const auto& [name, value] : *form) {
      // When a name occurs twice, its last value wins.
      if (name == "status") status = value;
      if (name == "pid") reply.pid = toInt32(value);
      if (name == "hash") reply.hash = value;
      if (name == "userid") reply.userid = value;
      if (name == "username") reply.username = value;
      if (name == "hash" || name == "sessionid" || name == "token") continue;
      shown += (shown.empty() ? "" : "&") + name + "=" + value;
    }
    NativeUtils::log("checktoken,back:", shown);
    // Compared as text: "00" or a missing status leaves ok false although readable is true.
    reply.ok = status == "0";
    done(reply);
  };
  req->addEventListener(HttpRequest::COMPLETE, finish);
  req->addEventListener(HttpRequest::IO_ERROR, finish);
  req->addEventListener(HttpRequest::SECURITY_ERROR, finish);
  // Stored before start(), because the handler reads the request from request_.
  request_ = req;
  NativeUtils::log("checktoken,send:", logged);
  req->start();
  return true;
}

}  // namespace game
