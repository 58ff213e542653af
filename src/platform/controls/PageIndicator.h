#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/display/TouchEvent.h"

namespace platform {

// Dots for the pages of a paged list or container: one symbol per page, the selected one in its own look. A
// tap before or after the selected symbol moves one page that way and raises "change".
class PageIndicator : public Control {
 public:
  static constexpr const char* CHANGE = "change";
  using SymbolFactory = std::function<DisplayObjectPtr()>;
  PageIndicator();

  int pageCount() const { return pageCount_; }
  void setPageCount(int n);
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int i);
  void setNormalSymbolFactory(SymbolFactory f);
  void setSelectedSymbolFactory(SymbolFactory f);
  void setGap(double g);
  void setDirection(Direction d);

 protected:
  void draw() override;

 private:
  void onTouch(Event& e);
  int pageCount_ = 1, selectedIndex_ = 0;
  SymbolFactory normal_, selected_;
  double gap_ = 6;
  Direction direction_ = Direction::Horizontal;
  std::vector<DisplayObjectPtr> symbols_;
  int touchId_ = -1;
};

}  // namespace platform
