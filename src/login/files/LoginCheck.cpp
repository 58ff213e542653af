/*
 * Runs the start-up comparison of local and remote files as a chain of callbacks. start leads to
 * readLocalVer, whose fetch leads to onRemoteVer, which starts three branches that each end in
 * settle or fail. settle adds a member to VerConfig::ver_xml_file and counts towards the three
 * that tryLogin waits for. stopped_ ends the run for good after a failure or a refused version,
 * and alive_ lets callbacks notice that the object is gone.
 */
#include "login/files/LoginCheck.h"

#include <algorithm>
#include <limits>

#include "login/LoginHooks.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/patch/VerConfig.h"
#include "login/utils/NativeUtils.h"
#include "platform/codec/Xml.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/io/HttpClient.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"

namespace game {

using platform::HttpRequest;

namespace {

std::string jsonString(const std::string& s) { return platform::codec::toJsonText(platform::codec::Json(s)); }

// Saturates instead of wrapping: 3000000000 becomes 2147483647, not a negative version.
int32_t clampInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

LoginCheck::LoginCheck(Callbacks callbacks) : cb_(std::move(callbacks)), alive_(std::make_shared<bool>(true)) {}

// Callbacks and posted tasks hold a weak_ptr to alive_ and test expired(), so one that runs after
// destruction returns before it touches a member.
LoginCheck::~LoginCheck() {
  *alive_ = false;
  for (auto& r : requests_) r->cancel();
}

// The first failure wins, and later ones return at once, so a single dialog is shown. stopped_ is
// set before the cancels so that an event raised by one returns early instead of changing
// requests_ during the loop.
void LoginCheck::fail(const std::string& file) {
  if (stopped_) return;
  stopped_ = true;
  for (auto& r : requests_) r->cancel();
  requests_.clear();
  LoginHooks::showAlert(READ_FAILED, true, [] { NativeUtils::exitapp(); });
  if (cb_.fileError) cb_.fileError(file);
}

// Calls done with the text, or with nullopt when the request failed. After a stop or the
// destruction of this object, done is not called at all.
void LoginCheck::fetch(const std::string& url, TextDone done) {
  auto req = HttpRequest::get(url);
  req->setMaxBytes(ResServerFiles::MAX_TEXT_BYTES);
  std::weak_ptr<bool> alive = alive_;
  HttpRequest* raw = req.get();
  // Drops the list's reference to a finished request; raw serves only for the comparison here.
  auto forget = [this, raw] {
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(), [raw](auto& r) { return r.get() == raw; }),
                    requests_.end());
  };
  req->addEventListener(HttpRequest::COMPLETE, [this, alive, raw, forget, done](platform::Event&) {
    if (alive.expired() || stopped_) return;
    // The text is copied out before forget(), which may release the last owner of the request
    // behind raw. forget() in turn precedes done, because done may reach fail(), which clears
    // requests_.
    std::string text = raw->text();
    forget();
    done(std::move(text));
  });
  auto failed = [this, alive, forget, done, url](platform::Event& e) {
    if (alive.expired() || stopped_) return;
    auto* why = e.dataAs<std::string>();
    platform::log::error("login check: {} could not be fetched: {}", platform::urlForLog(url), why ? *why : e.type());
    forget();
    done(std::nullopt);
  };
  req->addEventListener(HttpRequest::IO_ERROR, failed);
  req->addEventListener(HttpRequest::SECURITY_ERROR, failed);
  // Listed before it starts, so the request has an owner while it runs and forget() finds it even
  // if it finishes at once.
  requests_.push_back(req);
  req->start();
}

void LoginCheck::start() {
  auto text = ResServerFiles::readLocal(ConfigFile::FILE_NAME, [](const std::string& t, std::string* why) {
    auto c = ConfigFile::parse(t, why);
    return c && ConfigFile::valuesFit(c->raw, why);
  });
  auto config = text ? ConfigFile::parse(*text) : std::nullopt;
  if (!config) {
    fail(ConfigFile::FILE_NAME);
    return;
  }
  // Must come before any fetch: apply() sets RESROOT, from which fetchUrl builds its addresses.
  config->apply();
  if (config->isReview()) {
    // The review build signs in without an adapter and refreshes nothing.
    LoginSDKCtrl::setCurrentSDK(nullptr);
    ResServerFiles::LOGCHANGE = false;
    // count_ is still 0 here; tryLogin lets it pass because apply() has set GameConfig::isBanShu.
    tryLogin();
    return;
  }
  readLocalVer();
}

void LoginCheck::readLocalVer() {
  std::string where;
  auto text = ResServerFiles::readLocal(
      VerFile::FILE_NAME,
      [](const std::string& t, std::string* why) {
        auto v = VerFile::parse(t, why);
        return v && VerFile::valuesFit(v->raw, why);
      },
      &where);
  local_ = text ? VerFile::parse(*text) : std::nullopt;
  if (!local_) {
    fail(VerFile::FILE_NAME);
    return;
  }
  Assets::log("ver.xml: " + where);
  // With a stored needver of 5 and a packaged one of 7, the larger value 7 is kept, so a remote
  // needver of 7 passes; the stored 5 alone would be refused as too old.
  localNeedver_ = VersionRules::localInteger(local_->needver);
  // A stored ver.xml outlives the package; a newer package carries the larger needver and must pass on it.
  if (where.rfind("app-storage:", 0) == 0)
    if (auto packaged = ResServerFiles::readPackaged(VerFile::FILE_NAME))
      if (auto p = VerFile::parse(*packaged))
        localNeedver_ = std::max(localNeedver_, VersionRules::localInteger(p->needver));
  localServerlist_ = VersionRules::localInteger(local_->serverlist);
  localConfig_ = VersionRules::localInteger(local_->config);
  localLogver_ = VersionRules::text(local_->logver);
  VerConfig::RES_VER = VersionRules::text(local_->res);

  // The remote version is not known yet, so the wall clock serves as the version value and changes
  // from one check to the next.
  auto url = ResServerFiles::fetchUrl(VerFile::FILE_NAME, std::to_string(platform::App::instance().wallNow()));
  fetch(url, [this](std::optional<std::string> remote) {
    if (!remote) {
      fail(VerFile::FILE_NAME);
      return;
    }
    onRemoteVer(*remote);
  });
}

void LoginCheck::onRemoteVer(const std::string& text) {
  std::string why;
  remote_ = VerFile::parse(text, &why);
  if (!remote_) {
    platform::log::error("login check: the remote {}", why);
    fail(VerFile::FILE_NAME);
    return;
  }
  remoteText_ = text;
  // Plain assignment starts the collected text afresh; later members are appended. It holds
  // members with trailing commas and no enclosing braces.
  VerConfig::ver_xml_file = "\"display\":" + jsonString(remote_->display) + ",";

  // The gate comes before the branches, so a client that is too old fetches and saves no further
  // file.
  if (VersionRules::tooOld(localNeedver_, remote_->needver)) {
    GameConfig::lowestVersion = false;
    stopped_ = true;
    LoginHooks::showAlert(TOO_OLD, true, [] { NativeUtils::exitapp(); });
    if (cb_.tooOld) cb_.tooOld();
    return;
  }
  GameConfig::lowestVersion = true;
  GameConfig::needver = clampInt32(VersionRules::localInteger(remote_->needver));
  GameConfig::version = remote_->display;
  VerConfig::remoteVerData = text;
  // The local needver is recorded, not the remote one; otherwise refreshing the files would let an
  // old client pass a later gate.
  VerConfig::ver_xml_file += "\"needver\":" + std::to_string(localNeedver_) + ",";

  // With nothing to fetch, config and logver settle during these calls and the server list on a
  // later turn, so ready is not called from inside this method.
  serverListBranch();
  configBranch();
  changelogBranch();
}

// bareValue goes in unquoted and must already be valid JSON: member config with value 12 appends
// "config":12 and a comma. Call it once per branch, since tryLogin relies on the count.
void LoginCheck::settle(const std::string& member, const std::string& bareValue) {
  VerConfig::ver_xml_file += "\"" + member + "\":" + bareValue + ",";
  ++count_;
  tryLogin();
}

// ready_ is set before the callback, so a nested or later call cannot announce readiness twice.
void LoginCheck::tryLogin() {
  if (ready_ || stopped_) return;
  if (count_ < 3 && !GameConfig::isBanShu) return;
  ready_ = true;
  if (cb_.ready) cb_.ready();
}

void LoginCheck::serverListBranch() {
  if (!VersionRules::newer(local_->serverlist, remote_->serverlist)) {
    // Read on a later turn, like a fetch, so the branches that settle at once come first.
    std::weak_ptr<bool> alive = alive_;
    platform::App::instance().post([this, alive] {
      if (!alive.expired() && !stopped_) useLocalServerList();
    });
    return;
  }
  // newer() returned true, which requires integer() to have read the remote value, so the
  // dereference has something to read.
  int64_t remoteVersion = *VersionRules::integer(remote_->serverlist);
  fetch(ResServerFiles::fetchUrl(ResServerFiles::SERVERLIST, VersionRules::text(remote_->serverlist)),
        [this, remoteVersion](std::optional<std::string> text) {
          if (!text) {
            fail(ResServerFiles::SERVERLIST);
            return;
          }
          std::string why;
          auto servers = ResServerFiles::parseServerList(*text, &why);
          if (!servers) {
            platform::log::error("login check: the fetched {}; the local copy is used", why);
            useLocalServerList();
            return;
          }
          GameConfig::serverListData = *servers;
          bool saved = ResServerFiles::SaveTextData(*text, ResServerFiles::SERVERLIST);
          // The fetched list serves this session even when it could not be saved. With local 3 and
          // remote 5, a saved file records 5; a failed save records 3, so the next start sees 5 as
          // newer and fetches again.
          settle("serverlist", std::to_string(saved ? remoteVersion : localServerlist_));
        });
}

// Serves both an up-to-date local list and a fetched one that did not parse. The local version is
// recorded in both cases.
void LoginCheck::useLocalServerList() {
  auto text = ResServerFiles::readLocal(ResServerFiles::SERVERLIST, [](const std::string& t, std::string* why) {
    return ResServerFiles::parseServerList(t, why).has_value();
  });
  auto servers = text ? ResServerFiles::parseServerList(*text) : std::nullopt;
  if (!servers) {
    fail(ResServerFiles::SERVERLIST);
    return;
  }
  GameConfig::serverListData = *servers;
  settle("serverlist", std::to_string(localServerlist_));
}

void LoginCheck::configBranch() {
  if (!VersionRules::newer(local_->config, remote_->config)) {
    settle("config", std::to_string(localConfig_));
    return;
  }
  int64_t remoteVersion = *VersionRules::integer(remote_->config);
  fetch(ResServerFiles::fetchUrl(ConfigFile::FILE_NAME, VersionRules::text(remote_->config)),
        [this, remoteVersion](std::optional<std::string> text) {
          if (!text) {
            fail(ConfigFile::FILE_NAME);
            return;
          }
          // Taken at the next start; a text that would not read then is not kept.
          std::string why;
          bool saved = false;
          // Applies the same two tests as start(), because parse alone accepts members of the
          // wrong type.
          auto fetched = ConfigFile::parse(*text, &why);
          if (fetched && ConfigFile::valuesFit(fetched->raw, &why))
            saved = ResServerFiles::SaveTextData(*text, ConfigFile::FILE_NAME);
          else
            platform::log::error("login check: the fetched {}; not saved", why);
          settle("config", std::to_string(saved ? remoteVersion : localConfig_));
        });
}

void LoginCheck::changelogBranch() {
  if (!VersionRules::logverNewer(localLogver_, remote_->logver)) {
    ResServerFiles::LOGCHANGE = false;
    settle("logver", VersionRules::bare(localLogver_));
    return;
  }
  // Raised before the fetch and lowered again below if the new text is not kept.
  ResServerFiles::LOGCHANGE = true;
  std::string remoteLogver = VersionRules::text(remote_->logver);
  fetch(ResServerFiles::fetchUrl(ResServerFiles::CHANGELOG, remoteLogver),
        [this, remoteLogver](std::optional<std::string> text) {
          if (!text) {
            fail(ResServerFiles::CHANGELOG);
            return;
          }
          std::string why;
          bool saved = false;
          // The parsed tree is thrown away; parsing only decides whether the text is well-formed
          // enough to store.
          if (platform::codec::parseXml(*text, &why))
            saved = ResServerFiles::SaveTextData(*text, ResServerFiles::CHANGELOG);
          else
            platform::log::error("login check: the fetched changelog.xml is not XML ({}); not saved", why);
          if (saved) {
            // Replaces the value taken from config.xml, even with an empty one when the remote
            // ver.xml has no needloadsize.
            VerConfig::needloadsize = remote_->needloadsize;
          } else {
            ResServerFiles::LOGCHANGE = false;
          }
          settle("logver", VersionRules::bare(saved ? remoteLogver : localLogver_));
        });
}

}  // namespace game
