#pragma once
#include "devserver/Accounts.h"
#include "devserver/DevLog.h"
#include "devserver/PackData.h"
#include "webpeer/WebPeer.h"

namespace devserver {

// The publisher's scripts on the web server: account registration and login (signed GETs answered with
// JSON) and the token check of the publisher's own accounts (answered with name=value text). Any name
// registers and logs in; a known name needs its password.
void installWebScripts(webpeer::WebPeer& web, Accounts& accounts, const PackData& pack, DevLog& log);

// The answers, for the handlers and their tests.
webpeer::Answer registerAnswer(const webpeer::Request& r, Accounts& accounts, const PackData& pack);
webpeer::Answer loginAnswer(const webpeer::Request& r, Accounts& accounts, const PackData& pack);
webpeer::Answer tokenAnswer(const webpeer::Request& r, Accounts& accounts, const PackData& pack);

}  // namespace devserver
