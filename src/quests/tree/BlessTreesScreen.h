#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class Gauge9;
class MyLabel;

// "BLESSTREES_SCREEN": the tree, the blessing bar, the price and the gold of the next prayer, the prayer button.
class BlessTreesScreen : public BaseModuleView {
 public:
  static constexpr const char* FREE_LABEL = "免费祈福";
  static constexpr const char* PAID_LABEL = "祈福";
  static constexpr const char* TREE_PICTURE = "blessTrees.trees";
  static constexpr const char* CLIPS[] = {"CriticalTwo", "CriticalFive", "CriticalTen"};

  BlessTreesScreen();
  ~BlessTreesScreen() override;

  void countUpdata();
  void blessClick();
  // Sends the prayer (a tap without dialog, or the dialog's OK).
  void blessClickConfirmed();

  const std::shared_ptr<platform::Button>& prayBtn() const { return pray_; }
  const std::shared_ptr<MyLabel>& barText() const { return barText_; }
  const std::shared_ptr<MyLabel>& priceText() const { return price_; }
  const std::shared_ptr<MyLabel>& goldText() const { return gold_; }
  const std::shared_ptr<Gauge9>& bar() const { return bar_; }
  const std::shared_ptr<platform::Button>& helpBtn() const { return help_; }
  // The critical clip now playing, or null.
  platform::MovieClip* playing() const { return playing_; }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void onUpdata(platform::Event&);
  void play(int index);
  void stopClip(platform::MovieClip* clip);

  bool built_ = false, listening_ = false, treeRequested_ = false;
  std::shared_ptr<platform::Image> tree_;
  std::shared_ptr<Gauge9> bar_;
  std::shared_ptr<MyLabel> barText_, price_, gold_;
  std::shared_ptr<platform::Button> pray_, help_;
  std::array<platform::MovieClipPtr, 3> clips_;
  platform::MovieClip* playing_ = nullptr;
};

}  // namespace game
