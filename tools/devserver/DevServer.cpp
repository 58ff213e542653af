/*
 * Runs the cross world, the game server and the web server as one object over shared accounts,
 * pack data and a log. start() loads the pack, sets what new roles begin with, then opens the
 * servers in an order that lets ports bound early be passed to later steps. The servers move into
 * Impl only once everything has succeeded, and from then on a thread empties the web server's
 * request record. stop() joins that thread before it touches the servers, and start() may follow
 * it; the accounts carry over.
 */
#include "devserver/DevServer.h"

#include <stdlib.h>  // before asio: keeps the sanitizer's allocator pairing straight

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>

#include "devserver/MailWorld.h"
#include "devserver/CrossWorld.h"
#include "devserver/ChatWorld.h"
#include "devserver/PackPorts.h"
#include "devserver/WebScripts.h"
#include "webpeer/WebPeer.h"

namespace devserver {

namespace fs = std::filesystem;

namespace {

// The web library lets a second server share a port it already uses; a plain bind first tells a taken port.
bool webPortFree(const std::string& host, int port, std::string* error) {
  // Port 0 makes the system pick a free port at bind time, so there is nothing to probe.
  if (port == 0) return true;
  asio::io_context ctx;
  asio::ip::tcp::acceptor probe(ctx);
  std::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (ec) {
    if (error) *error = "the host \"" + host + "\" is not an IP address";
    return false;
  }
  asio::ip::tcp::endpoint ep(address, static_cast<uint16_t>(port));
  probe.open(ep.protocol(), ec);
  if (!ec) probe.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) probe.bind(ep, ec);
  if (!ec) probe.listen(1, ec);
  if (ec == asio::error::address_in_use) {
    // Connections of a server that just stopped can hold the port for a while without anyone listening;
    // the port is only taken when something answers on it.
    asio::ip::tcp::socket s(ctx);
    std::error_code connectError;
    s.connect(ep, connectError);
    // Refused means nobody listens, so the port counts as free although ec still holds the bind
    // error. With any other outcome, a successful connect included, ec stays set and the port is
    // reported as taken.
    if (connectError == asio::error::connection_refused) return true;
  }
  if (ec && error) *error = "cannot listen on " + host + ":" + std::to_string(port) + " (web port): " + ec.message();
  return !ec;
}

// A request line without the values that sign a user in.
std::string requestLine(const webpeer::Request& r) {
  std::string line = "web <- " + r.method + " " + r.path;
  char sep = '?';
  for (const auto& [name, value] : r.params) {
    // Matched by exact name: user=tom and sign=abc on /login give "/login?user=tom&sign=***".
    bool secret = name == "password" || name == "sessionid" || name == "sign";
    line += sep + name + "=" + (secret ? "***" : value);
    sep = '&';
  }
  return line;
}

}  // namespace

struct DevServer::Impl {
  std::unique_ptr<webpeer::WebPeer> web;
  std::unique_ptr<GameServer> game;
  std::unique_ptr<CrossWorld> cross;
  // Drains the web server's request record: a line per request when traffic is logged, bounded memory always.
  std::thread drain;
  // Guards stopping. The drain thread reads web without a further lock because web is set before
  // the thread starts and reset only after it is joined.
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
};

// log_ has to read options_, not the parameter, which has been moved from by then; this works
// because options_ is declared before log_.
DevServer::DevServer(Options options)
    : options_(std::move(options)), log_(options_.sink, options_.traffic), impl_(std::make_unique<Impl>()) {}

DevServer::~DevServer() { stop(); }

bool DevServer::start(std::string* error) {
  // A set web pointer marks a running server, so a second start() changes nothing and succeeds.
  if (impl_->web) return true;
  std::error_code ec;
  if (options_.pack.empty() || !fs::is_directory(options_.pack, ec)) {
    if (error) *error = "the pack folder \"" + options_.pack.string() + "\" does not exist";
    return false;
  }
  pack_ = PackData::load(options_.pack, log_);
  // A mismatch matters only if the pack files stay as they are and the port is fixed; with
  // gamePort 0 there is no number to compare yet.
  if (!options_.writePackPorts && pack_.listedGamePort && options_.gamePort != 0 &&
      *pack_.listedGamePort != options_.gamePort)
    log_.line("serverlist.xml names game port " + std::to_string(*pack_.listedGamePort) + ", this server listens on " +
              std::to_string(options_.gamePort));

  accounts_.setNewRoleGuide(options_.guideProgress);
  accounts_.setNewRoleLevel(options_.roleLevel);
  accounts_.setNewRoleStamina(options_.roleStamina);
  accounts_.setNewRoleCamp(options_.roleCamp);
  accounts_.setNewRoleCleared(options_.roleCleared);
  if (options_.roleFullBag) {
    const int32_t bag = bagSizeAt(pack_, options_.roleLevel);
    if (bag == 0 || pack_.fodderCards.empty())
      log_.line("no bag size for level " + std::to_string(options_.roleLevel) +
                " or no fodder card; bags stay as they are");
    else
      accounts_.setNewRoleFullBag(bag, pack_.fodderCards.front().id);
  }
  mailworld::setBagFull(options_.bagFull);
  if (options_.roleEvolvable) {
    auto evolvable = evolvablePreset(pack_);
    if (!evolvable) log_.line("no white tutorial card that evolves; new roles get no evolvable card");
    accounts_.setNewRoleEvolvable(std::move(evolvable));
  }
  GameServer::Options g;
  g.host = options_.host;
  g.gamePort = options_.gamePort;
  g.policyPort = options_.policyPort;
  g.versionCode = options_.versionCode;
  g.pushes = options_.pushes;
  // The cast keeps the product in 64 bits. An age of 3 days puts the opening 259200 seconds before
  // now.
  g.worldOpened = static_cast<int32_t>(std::time(nullptr) - static_cast<int64_t>(options_.worldAgeDays) * 86400);
  auto cross = std::make_unique<CrossWorld>(accounts_, pack_, log_);
  // The cross world starts first because the game server's options carry its bound port, which is
  // unknown beforehand when crossPort is 0.
  if (!cross->start(options_.host, options_.crossPort, g.worldOpened, error)) return false;
  g.crossHost = options_.host;
  g.crossPort = cross->port();
  auto game = std::make_unique<GameServer>(accounts_, pack_, log_, g);
  if (!game->start(error)) return false;

  // Probed after the game server is up, so a web port equal to the game port is also found taken.
  if (!webPortFree(options_.host, options_.webPort, error)) return false;
  auto web = std::make_unique<webpeer::WebPeer>(options_.pack);
  installWebScripts(*web, accounts_, pack_, log_);
  if (!web->start(options_.webPort, options_.host)) {
    if (error) *error = "cannot listen on " + options_.host + ":" + std::to_string(options_.webPort) + " (web port)";
    return false;
  }
  chatworld::setCheckAddress(options_.host, web->port());
  if (options_.writePackPorts) {
    if (!writePackPorts(options_.pack, options_.host, web->port(), game->gamePort(), log_, error)) {
      web->stop();
      game->stop();
      return false;
    }
    // Keeps the pack data in memory in line with the files just rewritten.
    pack_.listedGamePort = game->gamePort();
  }
  impl_->game = std::move(game);
  impl_->cross = std::move(cross);
  impl_->web = std::move(web);
  // stop() leaves this true; without the reset, the drain thread of a second start would end at
  // once.
  impl_->stopping = false;
  impl_->drain = std::thread([this] {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    while (!impl_->stopping) {
      // The wait releases the mutex, which lets stop() set the flag. A wake-up by stop() still
      // runs the rest of the round, so the last requests are logged before the loop ends.
      impl_->wake.wait_for(lock, std::chrono::milliseconds(100));
      auto requests = impl_->web->requests();
      impl_->web->clearRequests();
      for (const auto& r : requests) log_.traffic(requestLine(r));
    }
  });
  return true;
}

void DevServer::stop() {
  // The thread uses impl_->web, so it must be gone before the servers are stopped and reset. On an
  // object that never started, nothing here has any effect.
  if (impl_->drain.joinable()) {
    {
      std::lock_guard<std::mutex> lock(impl_->mutex);
      impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->drain.join();
  }
  if (impl_->web) impl_->web->stop();
  if (impl_->game) impl_->game->stop();
  if (impl_->cross) impl_->cross->stop();
  impl_->web.reset();
  impl_->game.reset();
  impl_->cross.reset();
}

int DevServer::webPort() const { return impl_->web ? impl_->web->port() : 0; }
int DevServer::gamePort() const { return impl_->game ? impl_->game->gamePort() : 0; }
int DevServer::policyPort() const { return impl_->game ? impl_->game->policyPort() : 0; }
int DevServer::crossPort() const { return impl_->cross ? impl_->cross->port() : 0; }

std::string DevServer::readyLine() const {
  return "devserver ready: web " + std::to_string(webPort()) + ", game " + std::to_string(gamePort()) + ", policy " +
         std::to_string(policyPort()) + ", cross " + std::to_string(crossPort());
}

PushQueue* DevServer::pushes() { return impl_->game ? &impl_->game->pushes() : nullptr; }

GameServer::Stats DevServer::gameStats() const { return impl_->game ? impl_->game->stats() : GameServer::Stats{}; }

}  // namespace devserver
