#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The layout editor's wrapper around one display object: numbered, at a depth below the root, remembering where
// it stood when it was wrapped. Its id label shows while the layer filter names its depth.
class PackerCon : public platform::Sprite {
 public:
  PackerCon();
  ~PackerCon() override;

  int32_t wndId = 0;
  int32_t layer = 0;

  void setId(int32_t id);
  void initOriginData();
  void resetOriginData();
  void dispose() override;
  // The held object's bounds: the id label is no part of the geometry the editor measures.
  platform::Rectangle boundsIn(const platform::Matrix& toSpace) const override;

  // The object it holds.
  platform::DisplayObjectPtr target;
  const std::shared_ptr<MyLabel>& idLabel() const { return label_; }
  double originX() const { return ox_; }
  double originY() const { return oy_; }

 private:
  void onLayerChange(platform::Event& e);

  std::shared_ptr<MyLabel> label_;
  double ox_ = 0, oy_ = 0;
  bool listening_ = false;
};

}  // namespace game
