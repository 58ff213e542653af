#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace game {

// The framed square behind item and equipment icons: a border whose texture follows the quality ("Item.Box"
// followed by the type index) and an icon sized to the box.
class GoodsBox : public platform::Sprite {
 public:
  static constexpr const char* BOX_BORDER_PREFIX = "Item.Box";

  GoodsBox() = default;

  void showBoxBorder(int typeIndex = 0, double tw = 99, double th = 100);
  // tw, th above 0 become the box size; other values keep it.
  void showBoxBorderTx(const std::string& boxBorderTxName, double tw = 99, double th = 100);
  // The image becomes the icon, on top, sized to the box; an earlier icon image is left to the caller.
  void showBoxIcon(const std::shared_ptr<platform::Image>& icon, bool hasBorder = false, bool hasBlink = true);
  void showBoxIconTx(const std::string& iconTxName, bool hasBorder = false, bool hasBlink = false);
  // Stores the index (unless -1); the box draws no blink.
  void showBoxBlink(int typeInndex = -1);
  void setBoxBlink(bool value);
  // Adds w and h to the icon's size.
  void setBoxScale(double w, double h);

  int typeIndex() const { return _typeIndex; }
  double boxWidth() const { return _tw; }
  double boxHeight() const { return _th; }
  const std::shared_ptr<platform::Image>& border() const { return _imgBoxBorder; }
  const std::shared_ptr<platform::Image>& icon() const { return _imgBoxIcon; }

  void dispose() override;

 private:
  void releaseBlink();

  std::shared_ptr<platform::Image> _imgBoxBorder;
  std::shared_ptr<platform::Image> _imgBoxIcon;
  platform::MovieClipPtr _efoBoxBlick;
  int _typeIndex = 1;
  double _tw = 99;
  double _th = 100;
};

using GoodsBoxPtr = std::shared_ptr<GoodsBox>;

}  // namespace game
