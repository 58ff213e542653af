#pragma once
// A scroller over free-form content: put children into content() at content coordinates. The content's size
// is the extent of its children from (0, 0), or the size set with setContentSize when that is larger.
//   auto map = std::make_shared<ScrollContainer>();
//   map->setSize(960, 640); map->setVerticalScrollPolicy(ScrollPolicy::Off); map->setHasElasticEdges(false);
//   map->content()->addChild(town);
//   map->setHorizontalScrollPosition(saved);   // raises "scroll"
#include <memory>

#include "platform/controls/Scroller.h"

namespace platform {

class ScrollContainer : public Scroller {
 public:
  ScrollContainer();
  ~ScrollContainer() override;

  const std::shared_ptr<Sprite>& content() const { return viewPort(); }
  DisplayObjectPtr addContent(DisplayObjectPtr child);
  void removeContent(const DisplayObject* child, bool dispose = false);
  // A minimum content size (NaN: none).
  void setContentSize(double width, double height);

 protected:
  void refreshViewPort(double viewW, double viewH, double& contentW, double& contentH) override;

 private:
  void onEnterFrame(Event& e);
  Point measureContent() const;
  double minContentW_ = NAN, minContentH_ = NAN;
  Point lastContent_{0, 0};
};

}  // namespace platform
