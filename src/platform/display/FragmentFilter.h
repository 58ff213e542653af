#pragma once
// Filters drawn on any object (containers and text fields too): the object is drawn into an offscreen target,
// the filter's passes run over it, and the result is drawn in its place. On the null backend the same passes
// are recorded and nothing is rasterised, so the tree logic is the same. An object that stamps its drawing (a
// text field) keeps the filter's result between frames: it is drawn again as long as the object draws the same
// at the same scale and sub-pixel place, and made anew when either changes.
//   img->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::grayscale()));
//   label->setFilter(std::make_shared<DropShadowFilter>(2, M_PI / 4, 0x000000, 0.8, 2));
//   btn->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4, 2));
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"

namespace platform {

class DisplayObject;
class RenderSupport;
class TextureData;

class FragmentFilter {
 public:
  FragmentFilter();
  virtual ~FragmentFilter();
  FragmentFilter(const FragmentFilter&) = delete;
  FragmentFilter& operator=(const FragmentFilter&) = delete;
  // Extra room around the object's bounds (logical units) that the passes may draw into.
  virtual double padding() const { return 0; }
  // Draws `object` through the filter in the support's current state.
  void renderObject(DisplayObject& object, RenderSupport& support, float parentAlpha);
  // Offscreen resolution relative to the target's (1 = same pixels; blur may lower it).
  double resolution() const { return resolution_; }
  void setResolution(double r) { resolution_ = r > 0 ? r : 1; }
  // Whether the last result is kept for the next frame (for tests and memory reports).
  bool hasCachedResult() const;

 protected:
  // Runs the passes from `input` (the object's pixels) and returns the texture to show. `scratch` gives
  // further targets of the same size. The result may be `input` itself.
  virtual std::shared_ptr<TextureData> process(RenderSupport& support, const std::shared_ptr<TextureData>& input,
                                               int width, int height) = 0;
  // The pixels of the result (whole pixels of the width x height offscreen) outside which process() leaves it
  // transparent, given those of the input; nullopt when the passes may colour any pixel.
  virtual std::optional<Rectangle> resultInk(const Rectangle& input, int width, int height) const;
  // The effect the result is drawn with (a colour matrix is applied right there, saving a pass).
  virtual Effect compositeEffect() const { return {}; }
  // Whether compositeEffect() is the plain shader (most filters): the result is then drawn as a plain quad.
  virtual bool plainComposite() const { return true; }
  // Pixels per logical unit of the pass being processed.
  double passScale() const { return passScale_; }
  // Draws `src` over the whole of `dst` with an effect; clear first when asked.
  static void pass(RenderSupport& support, TextureData* src, TextureData* dst, int width, int height,
                   const Effect& effect, BlendMode blend = BlendMode::Normal, bool clear = true, double dx = 0,
                   double dy = 0);
  // How far (pixels of the pass) a blur of `amount` logical pixels carries colour along its direction.
  double blurReach(double amount) const;
  // Two blur passes (horizontal, vertical) from src into the returned target.
  std::shared_ptr<TextureData> blur(RenderSupport& support, TextureData* src, int width, int height, double blurX,
                                    double blurY);
  // A setting of the passes changed: the kept result is stale.
  void invalidateCache();

 private:
  struct Cached;
  double resolution_ = 1;
  double passScale_ = 1;
  std::unique_ptr<Cached> cached_;
};

// 4 x 5 colour matrix: each output channel = row . (r, g, b, a, 1); offsets in 0..255 like the usual form.
class ColorMatrixFilter : public FragmentFilter {
 public:
  using Matrix = std::array<float, 20>;
  ColorMatrixFilter();
  explicit ColorMatrixFilter(const Matrix& m);

  static Matrix identity();
  static Matrix grayscale();                // luminance weights 0.299 / 0.587 / 0.114
  static Matrix brightness(double amount);  // -1..1: added to every channel
  static Matrix contrast(double amount);    // -1..1
  static Matrix saturation(double amount);  // -1 (grey) .. 1
  static Matrix hue(double radians);
  static Matrix tint(uint32_t rgb, double amount);  // 0..1 towards the colour
  static Matrix invert();
  // a then b.
  static Matrix concat(const Matrix& a, const Matrix& b);

  const Matrix& matrix() const { return m_; }
  void setMatrix(const Matrix& m) { m_ = m; }
  void concatMatrix(const Matrix& m) { m_ = concat(m_, m); }
  void reset() { m_ = identity(); }
  Effect effect() const;

 protected:
  std::shared_ptr<TextureData> process(RenderSupport& support, const std::shared_ptr<TextureData>& input, int width,
                                       int height) override;
  Effect compositeEffect() const override { return effect(); }
  bool plainComposite() const override { return false; }

 private:
  Matrix m_;
};

class BlurFilter : public FragmentFilter {
 public:
  // Blur radii in logical pixels.
  explicit BlurFilter(double blurX = 4, double blurY = 4);
  double blurX() const { return bx_; }
  double blurY() const { return by_; }
  void setBlur(double x, double y);
  double padding() const override;

 protected:
  std::shared_ptr<TextureData> process(RenderSupport& support, const std::shared_ptr<TextureData>& input, int width,
                                       int height) override;
  std::optional<Rectangle> resultInk(const Rectangle& input, int width, int height) const override;

 private:
  double bx_, by_;
};

// A coloured, blurred copy of the object's shape under (outer) the object. Drop shadow offsets it.
class GlowFilter : public FragmentFilter {
 public:
  GlowFilter(uint32_t color = 0xFFFF00, double alpha = 1, double blur = 4, double strength = 1);
  uint32_t color() const { return color_; }
  void setColor(uint32_t c) {
    color_ = c;
    invalidateCache();
  }
  double alpha() const { return alpha_; }
  void setAlpha(double a) {
    alpha_ = a;
    invalidateCache();
  }
  double blur() const { return blur_; }
  void setBlur(double b) {
    blur_ = b;
    invalidateCache();
  }
  double strength() const { return strength_; }
  void setStrength(double s) {
    strength_ = s;
    invalidateCache();
  }
  double padding() const override;

 protected:
  std::shared_ptr<TextureData> process(RenderSupport& support, const std::shared_ptr<TextureData>& input, int width,
                                       int height) override;
  std::optional<Rectangle> resultInk(const Rectangle& input, int width, int height) const override;
  double offsetX_ = 0, offsetY_ = 0;
  uint32_t color_;
  double alpha_, blur_, strength_;
};

class DropShadowFilter : public GlowFilter {
 public:
  DropShadowFilter(double distance = 4, double angle = 0.785398, uint32_t color = 0x000000, double alpha = 0.5,
                   double blur = 2, double strength = 1);
  double distance() const { return distance_; }
  double angle() const { return angle_; }
  void setDistance(double d);
  void setAngle(double radians);
  double padding() const override;

 private:
  void updateOffset();
  double distance_, angle_;
};

}  // namespace platform
