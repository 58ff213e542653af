/*
 * Sends role-creation requests, converts between actor ids and invite codes, and checks role
 * names. Requests go out through LoginHooks, so this code does not touch the session itself, and a
 * missing hook leaves only a warning. inviteCode and analyzingCode are a pair: the first writes
 * the id's last decimal digits followed by the id in base 36, the second uses those digits as a
 * check, so a change to one needs the same change in the other. checkName returns the message for
 * the first rule a name breaks.
 */
#include "login/createrole/CreateRoleCtrl.h"

#include <memory>

#include "login/LoginHooks.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/config/GameConfig.h"
#include "tables/text/InputFilter.h"

namespace game {

namespace {

// Actor ids are int32; a longer code cannot name one.
constexpr int64_t kMaxId = 0x7FFFFFFF;

// Both letter cases count alike, so an invite code may be typed in lower case.
int digit36(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

// The next code point of UTF-8 text, or -1 for a broken sequence.
int32_t nextCodePoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length; a stray continuation byte gives 0. A sequence that
  // runs past the end is refused before its bytes are read. On failure i does not move, so a
  // caller must stop rather than loop on.
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return -1;
  int32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c >> 6) != 0x2) return -1;
    // Each continuation byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return cp;
}

}  // namespace

struct CreateRoleCtrlHolder {
  std::unique_ptr<CreateRoleCtrl> ctrl{new CreateRoleCtrl()};
};

CreateRoleCtrl& CreateRoleCtrl::getInstance() { return *platform::Singleton<CreateRoleCtrlHolder>::getInstance().ctrl; }

CreateRoleCtrl::CreateRoleCtrl() { m_moduleName = MODULE_NAME; }

void CreateRoleCtrl::openView(std::any) {
  auto& hooks = LoginHooks::instance();
  if (hooks.openView)
    hooks.openView(MODULE_NAME);
  else
    platform::log::warn("role creation: no screen to open");
}

void CreateRoleCtrl::checkInviteId(int32_t inviteId) {
  auto& hooks = LoginHooks::instance();
  if (hooks.sendCheckInviteId)
    hooks.sendCheckInviteId(inviteId);
  else
    platform::log::warn("role creation: no session to send message 87 to");
}

void CreateRoleCtrl::sendCreate(int32_t vocation, int32_t gender, int32_t faceId, const std::string& actorName,
                                int32_t inviterId) {
  auto& hooks = LoginHooks::instance();
  if (hooks.sendCreateRole)
    hooks.sendCreateRole(vocation, gender, faceId, actorName, inviterId);
  else
    platform::log::warn("role creation: no session to send message 82 to");
  // On this platform the channel is told as soon as the request is sent, without waiting for the
  // server's answer, with level 1 and balance 0 for the new role.
  if (GameConfig::Platform == GameConfig::PLATFORM_LJ_FOR_ANDROID)
    if (auto sdk = LoginSDKCtrl::currentSDK()) sdk->setExtRoleData("createRole", actorName, 1, 0);
}

int32_t CreateRoleCtrl::analyzingCode(std::string_view code) {
  // The code leads with the id's last three decimal digits, or all of them for an id under 100: try the
  // three-digit lead first, then the shorter ones.
  for (size_t lead = 3; lead >= 1; --lead) {
    // At least one base-36 digit must follow the lead.
    if (code.size() <= lead) continue;
    int64_t id = 0;
    bool tooBig = false;
    for (char c : code.substr(lead)) {
      int d = digit36(c);
      // Reading stops at the first character that is no base-36 digit; what was read so far is
      // still tested.
      if (d < 0) break;
      id = id * 36 + d;
      // Tested after every digit, so that id stays small enough for the next multiplication by 36
      // to fit in 64 bits.
      if (id > kMaxId) {
        tooBig = true;
        break;
      }
    }
    if (tooBig) continue;
    const std::string decimal = std::to_string(id);
    const std::string tail = decimal.size() > 3 ? decimal.substr(decimal.size() - 3) : decimal;
    // The length test keeps short ids apart. "4216" read with a lead of 3 gives id 6, whose tail
    // has one digit, so it fails; a lead of 2 reads "16" as 42 and matches. "3459IX" matches at
    // once: "9IX" is 12345, which ends in 345.
    if (tail.size() == lead && code.substr(0, lead) == tail) return static_cast<int32_t>(id);
  }
  // 0 means that no lead matched, so it cannot be told apart from an actor id of 0.
  return 0;
}

std::string CreateRoleCtrl::inviteCode(int32_t actorId) {
  if (actorId < 0) return {};
  std::string decimal = std::to_string(actorId);
  std::string base36;
  uint32_t v = static_cast<uint32_t>(actorId);
  // Runs at least once, so id 0 still gets a digit and yields "00". Remainders come lowest digit
  // first, hence the insertion at the front.
  do {
    base36.insert(base36.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[v % 36]);
    v /= 36;
  } while (v);
  // Zeros in the three-digit tail are kept: 1005 gives "005" and "RX", so "005RX".
  return (decimal.size() > 3 ? decimal.substr(decimal.size() - 3) : decimal) + base36;
}

bool CreateRoleCtrl::legalCharacters(std::string_view name) {
  int dots = 0;
  // nextCodePoint moves i forward; a broken sequence ends the loop through the return.
  for (size_t i = 0; i < name.size();) {
    int32_t cp = nextCodePoint(name, i);
    if (cp < 0) return false;
    bool latin = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9');
    bool cjk = cp >= 0x4E00 && cp <= 0x9FA5;
    // One middle dot is allowed, in any position; a second one makes the name illegal.
    if (cp == 0xB7) {
      if (++dots > 1) return false;
    } else if (!latin && !cjk) {
      return false;
    }
  }
  return true;
}

std::optional<std::string> CreateRoleCtrl::checkName(std::string_view name) {
  // Counts bytes, not characters: "abc" and a single Chinese character (3 bytes) are too short,
  // while two Chinese characters (6 bytes) pass.
  if (name.size() < 4) return std::string(NAME_TOO_SHORT);
  // customFilter returns true for an acceptable name. It runs before the character check, so a
  // name that breaks both rules is reported as sensitive.
  if (!InputFilter::getInstance().customFilter(name)) return std::string(NAME_SENSITIVE);
  if (!legalCharacters(name)) return std::string(NAME_ILLEGAL);
  return std::nullopt;
}

}  // namespace game
