#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "login/files/ResServerFiles.h"

namespace platform {
class HttpRequest;
}

namespace game {

// The login screen's check against the resource server, without its view: read and apply config.xml, read
// the local ver.xml, fetch the remote one, pass the version gate, then refresh the server list, the
// configuration and the change log by their versions, collecting the members of the new ver.xml for the
// patcher. The screen builds its login buttons when `ready` is called; it is called exactly once, when the
// last of the three branches has settled (at once on the review build, which reads config.xml only).
//
// A file that cannot be read or fetched shows "文件读取失败！" (OK quits) and the check goes no further;
// a client that is too old shows its dialog (OK quits). A fetched file that does not parse is not saved, and
// the new ver.xml keeps the local version of it, so the next start fetches it again.
class LoginCheck {
 public:
  struct Callbacks {
    std::function<void()> ready;
    std::function<void()> tooOld;
    std::function<void(const std::string& file)> fileError;
  };
  static constexpr const char* READ_FAILED = "文件读取失败！";
  static constexpr const char* TOO_OLD = "您当前版本过低，请从原下载渠道下载最新版！";

  explicit LoginCheck(Callbacks callbacks = {});
  ~LoginCheck();
  LoginCheck(const LoginCheck&) = delete;
  LoginCheck& operator=(const LoginCheck&) = delete;

  void start();

  // How many of the three branches (server list, config, change log) have settled.
  int completionCount() const { return count_; }
  bool isReady() const { return ready_; }
  bool stopped() const { return stopped_; }
  // The local versions as read.
  int64_t localServerlist() const { return localServerlist_; }
  int64_t localConfig() const { return localConfig_; }
  const std::string& localLogver() const { return localLogver_; }
  // The remote ver.xml's text.
  const std::string& remoteVerText() const { return remoteText_; }

 private:
  using TextDone = std::function<void(std::optional<std::string> text)>;
  void fetch(const std::string& url, TextDone done);
  void readLocalVer();
  void onRemoteVer(const std::string& text);
  void serverListBranch();
  void useLocalServerList();
  void configBranch();
  void changelogBranch();
  void settle(const std::string& member, const std::string& bareValue);
  void tryLogin();
  void fail(const std::string& file);

  Callbacks cb_;
  std::optional<VerFile> local_;
  std::optional<VerFile> remote_;
  int64_t localNeedver_ = 0;
  int64_t localServerlist_ = 0;
  int64_t localConfig_ = 0;
  std::string localLogver_;
  std::string remoteText_;
  int count_ = 0;
  bool ready_ = false;
  bool stopped_ = false;
  std::vector<std::shared_ptr<platform::HttpRequest>> requests_;
  std::shared_ptr<bool> alive_;
};

}  // namespace game
