/*
 * Turns two server messages into calls on the session hooks. A system tip carries position bits
 * that can be combined, so one message may reach several displays, and its colour is worked out
 * once from the whole set of bits. A notice for the main screen is handed on with its fields as
 * read.
 */
#include "session/protocal/ProtocalMessageInfo.h"

#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/MsgKey.h"
#include "session/net/TextLimits.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/WordMatchUtil.h"

namespace game {

namespace {
constexpr const char* kDefaultToastColor = "ffff00";
}

ProtocalMessageInfo& ProtocalMessageInfo::getInstance() {
  return platform::Singleton<ProtocalMessageInfo>::getInstance();
}

void ProtocalMessageInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Common_SystemTips] = [this](Order& o) { backSystemTips(o); };
  map[MsgKey::MsgId_Common_DidaTips] = [this](Order& o) { backDidaTips(o); };
}

// The groups are tested from the low bits up and the first match wins: 18 (2 + 16) gives "66ff00",
// 24 (8 + 16) gives "ffffff".
std::string ProtocalMessageInfo::colorOf(int32_t bits) {
  if (bits & (InfoPos_MsgBox | InfoPos_ChatWindow | InfoPos_ScreenTopAD)) return "66ff00";
  if (bits & InfoPos_MsgDida) return "ffffff";
  if (bits & (InfoPos_CenterTip | InfoPos_MouseTrack)) return "ffff00";
  return "66ff00";
}

void ProtocalMessageInfo::backSystemTips(Order& body) {
  // The read must stay, as it moves the body on to the position bits.
  body.readInt();  // not used
  int32_t bits = body.readInt();
  std::string text = body.readMarkup(TextLimits::TEXT);
  const std::string color = colorOf(bits);
  text = WordMatchUtil::matchTxt(text);
  auto& hooks = SessionHooks::instance();
  // This display takes the fixed default colour, not the one from colorOf.
  if (bits & InfoPos_MsgBox) SessionHooks::fire(hooks.showMessage, text, 4, std::string(kDefaultToastColor));
  if (bits & InfoPos_ChatWindow) {
    SessionHooks::fire(hooks.chatSetTip, text);
    ChatLine line;
    line.channel = CHANNEL_TIP;
    line.msg = text;
    line.color = color;
    SessionHooks::fire(hooks.chatGetMessage, line);
  }
  if (bits & InfoPos_ScreenTopAD) SessionHooks::fire(hooks.showMessage, text, 0, color);
  if (bits & InfoPos_CenterTip) {
    // This one text, compared after the word matching, opens a recharge prompt in place of the
    // centre tip. The return also skips the mouse-track tip, while the displays handled above have
    // already fired.
    if (text == lan(692)) {
      AlertRequest alert;
      alert.text = lan(693);
      alert.type = 1;
      alert.okLabel = lan(1023);
      alert.noLabel = lan(437);
      alert.okFunction = [] { SessionHooks::fire(SessionHooks::instance().payforweb); };
      SessionHooks::fire(hooks.alertShow, alert);
      return;
    }
    SessionHooks::fire(hooks.showMessage, text, 1, color);
  }
  if (bits & InfoPos_MouseTrack) SessionHooks::fire(hooks.showMessage, text, 1, color);
}

void ProtocalMessageInfo::backDidaTips(Order& body) {
  int32_t kind = body.readByte();
  int32_t state = body.readByte();
  std::string text = body.readUTF(TextLimits::TEXT);
  SessionHooks::fire(SessionHooks::instance().setDidaDate, kind, state, text);
}

}  // namespace game
