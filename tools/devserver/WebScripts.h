#pragma once
#include "devserver/Accounts.h"
#include "devserver/DevLog.h"
#include "devserver/PackData.h"
#include "webpeer/WebPeer.h"

namespace devserver {

class PushQueue;

// The publisher's scripts on the web server: account registration and login (signed GETs answered with
// JSON), the token check of the publisher's own accounts and of every store channel (answered with name=value
// text) and the App Store receipt post. Any name registers and logs in; a known name needs its password.
// With a push queue, the pay page too (shopworld::payPage), which credits the live session through it.
void installWebScripts(webpeer::WebPeer& web, Accounts& accounts, const PackData& pack, DevLog& log,
                       PushQueue* pushes = nullptr);

// The answers, for the handlers and their tests.
webpeer::Answer registerAnswer(const webpeer::Request& r, Accounts& accounts, const PackData& pack);
webpeer::Answer loginAnswer(const webpeer::Request& r, Accounts& accounts, const PackData& pack);
webpeer::Answer tokenAnswer(const webpeer::Request& r, Accounts& accounts, const PackData& pack);
// A store channel's token check: the user id from `userParam` (or the token's part before its first "."), the token
// from `tokenParam` (empty names: none sent); the hash it gives passes the game server's login check.
webpeer::Answer channelTokenAnswer(const webpeer::Request& r, const std::string& userParam,
                                   const std::string& tokenParam, const PackData& pack);
// The App Store receipt post: "status=0" for a receipt with an account and a server id, "status=1" else; the
// receipt "dev-unreadable" gets a body that is not name=value text.
webpeer::Answer receiptAnswer(const webpeer::Request& r);

}  // namespace devserver
