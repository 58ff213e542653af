#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The page turner under long lists: previous and next buttons, a page line and optional swipe turning.
// Each accepted turn raises "pagesChange" (bubbling, no data); turns closer than 200 ms apart are refused.
class CustomPages : public platform::Sprite {
 public:
  static constexpr const char* PAGES_CHANGE = "pagesChange";
  static constexpr double MIN_TURN_MS = 200;
  static constexpr double SWIPE_DISTANCE = 200;

  // page and style change nothing.
  explicit CustomPages(int32_t max, int32_t page = 0, int32_t style = 0, double width = 0);
  ~CustomPages() override;

  int32_t thisPage() const { return page_; }
  // Raises nothing; a page above the maximum is cut down to it.
  void setThisPage(int32_t page);
  int32_t maxPage() const { return max_; }
  void set_maxPage(int32_t max);

  void setText(const std::string& markup);
  void setTextColor(uint32_t color);
  void supportTouchMove(bool on);

  const std::shared_ptr<platform::Button>& prevButton() const { return prev_; }
  const std::shared_ptr<platform::Button>& nextButton() const { return next_; }
  const std::shared_ptr<MyLabel>& label() const { return label_; }

  void dispose() override;

 private:
  void onPrev(platform::Event&);
  void onNext(platform::Event&);
  void turn(int delta);
  void refresh();
  void onAdded(platform::Event&);
  void onRemoved(platform::Event&);
  void onStageTouch(platform::Event& e);
  void watchStage(bool on);

  std::shared_ptr<platform::Button> prev_, next_;
  std::shared_ptr<MyLabel> label_;
  int32_t max_ = 0;
  int32_t page_ = 0;
  double lastTurn_ = -1e300;
  bool swipe_ = false;
  platform::Stage* watched_ = nullptr;
  int swipeTouch_ = -1;
  double swipeX_ = 0, swipeY_ = 0;
};

}  // namespace game
