#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "login/patch/FileList.h"
#include "platform/core/EventDispatcher.h"
#include "shell/resources/AssetFile.h"

namespace platform {
class HttpRequest;
}

namespace game {

// The resource patcher: brings the files of the storage directory up to the resource server's set before the
// game data loads. A run compares the local and remote resource versions; when the remote one is newer it
// compares the two file lists, downloads every file that is missing or different, one at a time, and then
// stores the new file list and the new ver.xml. Every download streams to a temporary file, its digest taken
// as the bytes arrive, and is checked against its listed size and digest before it is renamed into place. A file that
// failed or was refused is not recorded as current and keeps the stored version where it was, so the next start
// fetches it again; a run that refused files says so once.
class VerConfig : public platform::EventDispatcher {
 public:
  static constexpr const char* UPDATE_PROGRESS = "update_progress";
  static constexpr const char* FILE_UPDATE_COMP = "FILE_UPDATE_COMP";
  // Shown once at the end of a run that refused files.
  static constexpr const char* NOT_INSTALLED = "部分资源文件未通过校验，未能安装，下次启动时将重新下载。";
  static constexpr size_t MAX_LIST_BYTES = size_t(16) << 20;
  // A listed file larger than this is refused without a request: no resource of the game comes near it.
  static constexpr uint64_t MAX_FILE_BYTES = uint64_t(256) << 20;

  // Filled by the login side before a run.
  static inline std::string RES_VER;                 // "res" of the local ver.xml
  static inline std::string remoteVerData;           // the remote ver.xml as received
  static inline std::optional<double> needloadsize;  // megabytes; no value never asks
  static inline std::string ver_xml_file;            // members of the new ver.xml so far, each followed by a comma

  static VerConfig& Instance();
  VerConfig();
  ~VerConfig() override;

  // Starts a run; it ends with one FILE_UPDATE_COMP after ver.xml is written (or, on iOS, not at all when
  // the Wi-Fi question is cancelled). A call while a run is under way is ignored.
  void checkResDirFile();
  bool running() const { return running_; }

  // The kind of a file for the progress text: "配置数据", "主程序" or "资源".
  static std::string getUpdataFileNameTitle(const std::string& fileName);
  // A file at the roots, the storage copy first.
  static std::optional<AssetFile> getResFile(const std::string& pathName);
  // The version rule: whether local version L must update to remote version R.
  static bool updateDue(const std::string& local, const std::string& remote);
  static void resetStatics();

  FileList::Map URlDic;
  FileList::Map RemoteVerUrl;
  std::vector<FileListEntry> updataFileList;  // path, md5, size of the download set, in the order it was built
  int32_t updataFileIndex = 0;
  std::string currentUpdataFileName;
  double totalByte = 0;   // kilobytes
  double loadedByte = 0;  // kilobytes
  double fileByte = 0;    // kilobytes received of the finished downloads
  std::string remoteFileListData;
  std::string resRemoteVer;

  // Outcome of the last run: listed files that could not be fetched or installed, and listed paths that
  // were refused without a request.
  const std::set<std::string>& failedFiles() const { return failed_; }
  const std::set<std::string>& refusedFiles() const { return refused_; }

 private:
  void loadLocalFileListData();
  void loadRemoteFileListData();
  void checkFileUpdata();
  void updataFile();
  struct Download;
  bool saveFileData(const FileListEntry& entry, Download& download);
  void updata();
  void SaveremoteVerData();
  void listReadFailed();
  void finishRequest();

  bool running_ = false;
  std::set<std::string> failed_;
  std::set<std::string> refused_;
  bool rejected_ = false;  // a fetched file failed its checks
  std::shared_ptr<platform::HttpRequest> request_;
  std::unique_ptr<Download> download_;  // the file being fetched, streamed to a temporary file
  std::shared_ptr<bool> alive_;
};

}  // namespace game
