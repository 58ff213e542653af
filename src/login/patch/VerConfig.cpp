/*
 * Brings the resource files up to the server's version, one download at a time. checkResDirFile()
 * compares versions, then the local and the remote list are loaded, checkFileUpdata() queues what
 * differs, and updataFile() calls itself through its request handlers until the queue is empty.
 * updata() saves the list and SaveremoteVerData() writes ver.xml and raises FILE_UPDATE_COMP.
 * RES_VER, remoteVerData, needloadsize and ver_xml_file are inputs that must be set before a run.
 * running_ admits one run at a time.
 */
#include "login/patch/VerConfig.h"

#include <algorithm>
#include <cmath>

#include "login/LoginHooks.h"
#include "login/files/ResServerFiles.h"
#include "login/utils/NativeUtils.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "shell/resources/Assets.h"

namespace game {

using platform::Files;
using platform::HttpRequest;

namespace {

constexpr const char* kWifiQuestion = "该下载资源比较大，建议在wifi环境下载,确定下载吗?";
constexpr const char* kReadFailed = "文件读取失败！";

// Gives the text quoted and escaped, ready to be spliced into the hand-built JSON of ver_xml_file.
std::string jsonString(const std::string& s) { return platform::codec::toJsonText(platform::codec::Json(s)); }

// A listed path as the path of a URL: each segment percent-encoded, so no "?", "#" or blank in a name can
// change what is asked for.
std::string urlPath(const std::string& path) {
  std::string out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    // The slashes are put back unencoded, since start is 0 only for the first segment:
    // "res/a?b.png" becomes "res/a%3Fb.png".
    if (start) out += '/';
    out += platform::urlEncode(std::string_view(path).substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

// Lists may write digests in upper case. Only the list's side is lowered, so the comparison counts
// on Md5::hex() giving lower case.
std::string lowerHex(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Enough of a file's start to tell a program or library by its header.
constexpr size_t kHeadBytes = 4096;

bool onIos() { return platform::device::Device::getInstance().manufacturer().find("iOS") != std::string::npos; }

}  // namespace

VerConfig& VerConfig::Instance() { return platform::Singleton<VerConfig>::getInstance(); }

// One file on its way in. Each chunk goes to the temporary file, the digest and the saved head in
// a single pass, so the checks need neither the whole body in memory nor a second read.
struct VerConfig::Download {
  platform::AtomicFileWriter file;
  platform::codec::Md5 md5;
  std::vector<uint8_t> head;

  bool take(const uint8_t* data, size_t n) {
    // The head stops at its limit: chunks of 3000 and 3000 bytes contribute 3000 and 1096.
    if (head.size() < kHeadBytes) head.insert(head.end(), data, data + std::min(n, kHeadBytes - head.size()));
    md5.update(data, n);
    return file.write(data, n);
  }
};

VerConfig::VerConfig() : alive_(std::make_shared<bool>(true)) {}

VerConfig::~VerConfig() {
  *alive_ = false;
  if (request_) request_->cancel();  // before the download it writes to goes
}

std::string VerConfig::getUpdataFileNameTitle(const std::string& fileName) {
  if (fileName == "res/csv/csv_config.zip") return "配置数据";
  if (fileName == FileList::PROGRAM_FILE) return "主程序";
  return "资源";
}

std::optional<AssetFile> VerConfig::getResFile(const std::string& pathName) {
  return Assets::getResFile(pathName, false);
}

// Versions with an underscore have no order, so any difference between two of them is an update,
// even to a lower one. Two plain numbers update upwards only: "12" to "15" is due, "15" to "12" is
// not. If just the local one has an underscore an update is due; if just the remote one has it,
// none is. Text that yields no integer counts as 0.
bool VerConfig::updateDue(const std::string& local, const std::string& remote) {
  bool l = local.find('_') != std::string::npos;
  bool r = remote.find('_') != std::string::npos;
  if (l && r) return local != remote;
  if (l) return true;
  if (r) return false;
  auto asInt = [](const std::string& s) { return VersionRules::integer(platform::codec::Json(s)).value_or(0); };
  return asInt(local) < asInt(remote);
}

void VerConfig::resetStatics() {
  RES_VER.clear();
  remoteVerData.clear();
  needloadsize.reset();
  ver_xml_file.clear();
}

void VerConfig::checkResDirFile() {
  if (running_) {
    platform::log::warn("patcher: a run is already under way");
    return;
  }
  // Cleared again when a list cannot be read, when the player declines the download and when
  // ver.xml has been dealt with; a new way out of a run must clear it too.
  running_ = true;
  // Each run starts from an empty download set.
  URlDic.clear();
  RemoteVerUrl.clear();
  updataFileList.clear();
  updataFileIndex = 0;
  currentUpdataFileName.clear();
  totalByte = loadedByte = fileByte = 0;
  remoteFileListData.clear();
  failed_.clear();
  refused_.clear();
  rejected_ = false;

  // Stays empty when the server's version data is unreadable or has no "res".
  resRemoteVer.clear();
  if (auto remote = platform::codec::parseJson(remoteVerData); remote && remote->is_object() && remote->contains("res"))
    resRemoteVer = VersionRules::text((*remote)["res"]);

  if (!updateDue(RES_VER, resRemoteVer)) {
    // Appended to whatever ver_xml_file already holds; earlier text must end with a comma, or the
    // finished object will not parse.
    ver_xml_file += "\"res\":" + jsonString(RES_VER);
    SaveremoteVerData();
    return;
  }
  loadLocalFileListData();
}

// Ends the run without FILE_UPDATE_COMP; the app exits when the alert is answered.
void VerConfig::listReadFailed() {
  running_ = false;
  LoginHooks::showAlert(kReadFailed, true, [] { NativeUtils::exitapp(); });
}

void VerConfig::loadLocalFileListData() {
  auto f = getResFile(ResServerFiles::FILELIST);
  std::optional<std::string> text;
  if (f) {
    auto size = Files::instance().size(f->root, f->relative);
    // The size is checked before reading, so an oversized list is not loaded. It ends like a
    // missing one, with text unset.
    if (size && *size <= MAX_LIST_BYTES) text = Files::instance().readText(f->root, f->relative);
  }
  if (!text) {
    platform::log::error("patcher: the local filelist.xml cannot be read");
    listReadFailed();
    return;
  }
  URlDic = FileList::parse(*text);
  loadRemoteFileListData();
}

void VerConfig::finishRequest() {
  // The request goes first because its body sink writes through a raw pointer into the download.
  request_.reset();
  download_.reset();  // a temporary file not installed goes with it
}

void VerConfig::loadRemoteFileListData() {
  auto req = HttpRequest::get(ResServerFiles::fetchUrl(ResServerFiles::FILELIST, resRemoteVer));
  req->setMaxBytes(MAX_LIST_BYTES);
  std::weak_ptr<bool> alive = alive_;
  req->addEventListener(HttpRequest::COMPLETE, [this, alive](platform::Event&) {
    if (alive.expired()) return;
    // Copied out before finishRequest() drops the request. The raw text is kept because updata()
    // saves it unchanged after a complete run.
    remoteFileListData = request_->text();
    finishRequest();
    RemoteVerUrl = FileList::parse(remoteFileListData);
    checkFileUpdata();
  });
  auto fail = [this, alive](platform::Event& e) {
    if (alive.expired()) return;
    auto* why = e.dataAs<std::string>();
    platform::log::error("patcher: the remote filelist.xml cannot be fetched: {}", why ? *why : e.type());
    finishRequest();
    listReadFailed();
  };
  req->addEventListener(HttpRequest::IO_ERROR, fail);
  req->addEventListener(HttpRequest::SECURITY_ERROR, fail);
  request_ = req;
  req->start();
}

void VerConfig::checkFileUpdata() {
  for (const auto& [path, remote] : RemoteVerUrl) {
    auto local = URlDic.find(path);
    // Compared as text, so "010" and "10" count as different sizes. An unchanged entry skips the
    // checks below, as nothing will be written for it.
    if (local != URlDic.end() && local->second.size == remote.size && local->second.md5 == remote.md5) continue;
    std::string why;
    uint64_t size = 0;
    if (!FileList::safePath(path, &why)) {
      platform::log::error("patcher: \"{}\" is refused ({})", path, why);
      // A refused entry is neither queued nor counted in totalByte, but it keeps the run from
      // being complete.
      refused_.insert(path);
      continue;
    }
    if (!FileList::parseSize(remote.size, size) || !FileList::isDigest(trimmed(remote.md5))) {
      platform::log::error("patcher: \"{}\" has no usable size or digest in the list; refused", path);
      refused_.insert(path);
      continue;
    }
    if (size > MAX_FILE_BYTES) {
      platform::log::error("patcher: \"{}\" is listed at {} bytes, more than a resource file may be ({}); refused",
                           path, size, MAX_FILE_BYTES);
      refused_.insert(path);
      continue;
    }
    updataFileList.push_back(remote);
    // Progress figures are in units of 1024 bytes.
    totalByte += static_cast<double>(size) / 1024;
  }

  // The threshold is 1024 times coarser than totalByte: a needloadsize of 5 asks from 5120
  // upwards. An unset or non-finite value means no question.
  if (needloadsize && std::isfinite(*needloadsize) && totalByte >= *needloadsize * 1024) {
    std::weak_ptr<bool> alive = alive_;
    LoginHooks::showAlert(
        kWifiQuestion, false,
        [this, alive] {
          if (!alive.expired()) updataFile();
        },
        [this, alive] {
          if (alive.expired()) return;
          running_ = false;
          // On iOS the app may not quit by itself; the loading screen simply stays.
          if (!onIos()) NativeUtils::exitapp();
        });
    return;
  }
  updataFile();
}

void VerConfig::updataFile() {
  // The queue is used up; files that failed were stepped over and are settled in updata().
  if (updataFileIndex >= static_cast<int32_t>(updataFileList.size())) {
    updata();
    return;
  }
  const FileListEntry entry = updataFileList[updataFileIndex];
  currentUpdataFileName = entry.path;
  uint64_t size = 0;
  // The result needs no check, since checkFileUpdata() queues only entries whose size parsed.
  FileList::parseSize(entry.size, size);
  std::string why;
  auto target = Files::instance().resolve(Files::Root::Storage, entry.path, &why);
  auto download = std::make_unique<Download>();
  // A file that cannot be opened for writing is noted and the run goes on with the next one.
  if (!target || !download->file.open(*target, &why)) {
    platform::log::error("patcher: {} cannot be written: {}", entry.path, why);
    failed_.insert(entry.path);
    ++updataFileIndex;
    updataFile();
    return;
  }
  auto req =
      HttpRequest::get(platform::urlWithVersion(ResServerFiles::RESROOT + urlPath(entry.path), trimmed(entry.md5)));
  // A body longer than the list says cannot be the listed file.
  req->setMaxBytes(static_cast<size_t>(size));
  // The sink keeps a raw pointer. Moving the unique_ptr into download_ does not move the object,
  // so the pointer holds until finishRequest().
  req->setBodySink([d = download.get()](const uint8_t* data, size_t n) { return d->take(data, n); });
  download_ = std::move(download);
  std::weak_ptr<bool> alive = alive_;
  req->addEventListener(HttpRequest::PROGRESS, [this, alive](platform::Event& e) {
    if (alive.expired()) return;
    auto* p = e.dataAs<platform::HttpProgress>();
    // Finished files plus the current one: with 300 done and 51200 bytes received this is 350.
    loadedByte = fileByte + static_cast<double>(p ? p->loaded : 0) / 1024;
    dispatchEventWith(UPDATE_PROGRESS);
  });
  req->addEventListener(HttpRequest::COMPLETE, [this, alive, entry](platform::Event&) {
    if (alive.expired()) return;
    // Received bytes count even if the file is then rejected, so progress does not jump back.
    fileByte += static_cast<double>(download_->file.written()) / 1024;
    // Must precede finishRequest(), which destroys the download and any temporary file not yet
    // installed.
    if (!saveFileData(entry, *download_)) {
      failed_.insert(entry.path);
      // Sets these failures apart from network errors, which do not bring up the NOT_INSTALLED
      // alert by themselves. A failed commit() counts here too.
      rejected_ = true;
    }
    finishRequest();
    ++updataFileIndex;
    updataFile();
  });
  auto fail = [this, alive, entry](platform::Event& e) {
    if (alive.expired()) return;
    auto* why = e.dataAs<std::string>();
    platform::log::warn("patcher: {} could not be fetched: {}", entry.path, why ? *why : e.type());
    finishRequest();
    failed_.insert(entry.path);
    ++updataFileIndex;
    updataFile();
  };
  req->addEventListener(HttpRequest::IO_ERROR, fail);
  req->addEventListener(HttpRequest::SECURITY_ERROR, fail);
  request_ = req;
  req->start();
}

// Installs a finished download if its length, digest and header all pass. commit() comes last, so
// a file that fails a check does not replace the one in place.
bool VerConfig::saveFileData(const FileListEntry& entry, Download& download) {
  uint64_t size = 0;
  FileList::parseSize(entry.size, size);
  uint64_t got = download.file.written();
  if (got != size) {
    platform::log::error("patcher: {} arrived with {} bytes, the list says {}; not installed", entry.path, got, size);
    return false;
  }
  std::string digest = download.md5.hex();
  if (digest != lowerHex(trimmed(entry.md5))) {
    platform::log::error("patcher: {} has the digest {}, the list says {}; not installed", entry.path, digest,
                         trimmed(entry.md5));
    return false;
  }
  if (FileList::looksExecutable(download.head.data(), download.head.size())) {
    platform::log::error("patcher: {} is a program or library; not installed", entry.path);
    return false;
  }
  std::string why;
  if (!download.file.commit(&why)) {
    platform::log::error("patcher: {} cannot be written: {}", entry.path, why);
    return false;
  }
  return true;
}

void VerConfig::updata() {
  // Until every file of the set is in place the old version stays, so the next start asks again; that holds for
  // files refused before a request as much as for those that failed.
  bool complete = failed_.empty() && refused_.empty();
  ver_xml_file += "\"res\":" + jsonString(complete ? resRemoteVer : RES_VER);
  // A complete run saves the server's list as it came. Otherwise a merged list is written: settled
  // files get their new entry, unsettled ones keep the old local entry or are left out if they had
  // none. The next run then finds just those differing and fetches them alone.
  std::string list = remoteFileListData;
  if (!failed_.empty() || !refused_.empty()) {
    FileList::Map current;
    for (const auto& [path, remote] : RemoteVerUrl) {
      bool settled = !failed_.count(path) && !refused_.count(path);
      if (settled) {
        current[path] = remote;
      } else if (auto local = URlDic.find(path); local != URlDic.end()) {
        current[path] = local->second;
      }
    }
    list = FileList::write(current);
  }
  // Saved before ver.xml. If the app ends in between, the old version still makes the next start
  // compare; in the opposite order the new version would stand beside an old list.
  ResServerFiles::SaveTextData(list, ResServerFiles::FILELIST);
  // Files the client refused (by their listing or by their checks) are named to the player, once a run.
  if (!refused_.empty() || rejected_) LoginHooks::showAlert(NOT_INSTALLED, true);
  SaveremoteVerData();
}

void VerConfig::SaveremoteVerData() {
  std::string text = "{" + ver_xml_file + "}";
  ver_xml_file.clear();
  // Reset before the event below, so a listener may start another run. The event is raised even
  // when the new ver.xml was not written.
  running_ = false;
  // A broken ver.xml would stop the next start, so only a readable one replaces the old.
  if (auto parsed = platform::codec::parseJson(text); parsed && parsed->is_object())
    ResServerFiles::SaveTextData(text, "ver.xml");
  else
    platform::log::error("patcher: the new ver.xml would not be readable ({}); the old one stays", text);
  dispatchEventWith(FILE_UPDATE_COMP);
}

}  // namespace game
