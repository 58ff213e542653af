#pragma once
#include <memory>
#include <string>

#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Image.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/LoadMC.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The screen between the login screen and the game ("LOADING_SCREEN"). One run per showing: the resource
// patcher with its progress in kilobytes (skipped on the review build), then the game data and the interface
// pictures, the table archive handed to the tables, and the connect state with a callback that raises
// "resource_loaded_finished" with the wait box. It builds itself and starts when it first goes on the stage.
class LoadingScreen : public platform::Screen {
 public:
  static constexpr const char* SCREEN_ID = "LOADING_SCREEN";
  static constexpr const char* LAYOUT = "loading";
  static constexpr const char* FIRST_TEXT = "Loading...";
  static constexpr const char* LOADING_TEXT = "loading";
  static constexpr const char* UPDATING_CAPTION = "数据更新中";
  static constexpr const char* LOADING_CAPTION = "加载中";
  static constexpr const char* CONNECTING_CAPTION = "连接中";
  static constexpr const char* NO_NETWORK = "当前网络不可用，请检查你的网络设置。";
  static constexpr const char* TABLE_ARCHIVE = "csv_config";

  LoadingScreen();
  ~LoadingScreen() override;
  void dispose() override;

  // "正在更新资源(120.5KB/2048.0KB)": the kind of the file and both figures with one decimal.
  static std::string progressText(const std::string& kind, double loadedKb, double totalKb);

  const std::shared_ptr<MyLabel>& londingLabel() const { return label_; }
  const std::shared_ptr<LoadMC>& loadMc() const { return loadMc_; }
  const std::shared_ptr<Gauge>& progressBar() const { return bar_; }
  const std::shared_ptr<platform::Image>& progressHead() const { return head_; }
  bool patching() const { return patching_; }
  bool connecting() const { return connecting_; }

 protected:
  void initialize() override;

 private:
  void build();
  void onProgress(platform::Event& e);
  void onPatched(platform::Event& e);
  void unlistenPatcher();
  void loadGameData();
  void onLoadProgress(double ratio);
  void connect();
  void moveHead(bool atEnd = false);

  std::shared_ptr<platform::Image> bg_, barBg_, head_, capLeft_, capRight_;
  std::shared_ptr<Gauge> bar_;
  std::shared_ptr<MyLabel> label_;
  std::shared_ptr<LoadMC> loadMc_;
  bool patching_ = false;
  bool loaded_ = false;
  bool connecting_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
