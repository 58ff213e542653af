/*
 * Draws a texture as up to nine cells whose outer parts keep their size while the middle ones
 * stretch. axis works out the cell edges for one direction, slices runs it for both, and render
 * turns the edges into quads. The quads stay in cells_ and are rebuilt only when something they
 * were laid out from changes. Scale3Image reuses all of this with a grid that spans the texture in
 * one direction.
 */
#include "platform/display/Scale9Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/RenderSupport.h"

namespace platform {

namespace {

// The texture's content size (trim frames are not stretched around).
void contentSize(const Texture* t, double& w, double& h) {
  if (!t) {
    w = h = 0;
    return;
  }
  // A rotated region is stored with its sides swapped, so they are swapped back here.
  const Rectangle& r = t->region();
  w = t->rotated() ? r.height : r.width;
  h = t->rotated() ? r.width : r.height;
}

// Edges of the three parts of one axis: texture positions t[4] and image positions i[4].
void axis(double texSize, double gridStart, double gridSize, double imageSize, double t[4], double i[4]) {
  // A grid reaching outside the texture is cut to it, so the edges stay in ascending order. For
  // texture size 50 and a grid of 10 from 30, t is 0, 30, 40, 50; at image size 100, i is 0, 30,
  // 90, 100.
  double start = std::clamp(gridStart, 0.0, texSize);
  double end = std::clamp(gridStart + gridSize, start, texSize);
  t[0] = 0;
  t[1] = start;
  t[2] = end;
  t[3] = texSize;
  double a = start, b = texSize - end;
  if (a + b > imageSize && a + b > 0) {
    // Too small for the fixed parts: they shrink evenly, the middle vanishes.
    double k = imageSize / (a + b);
    // In the same example at image size 20, the fixed 30 and 10 are halved and i becomes 0, 15,
    // 15, 20.
    a *= k;
    b *= k;
  }
  i[0] = 0;
  i[1] = a;
  i[2] = imageSize - b;
  i[3] = imageSize;
}

}  // namespace

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid)
    : texture_(std::move(texture)), grid_(grid) {
  contentSize(texture_.get(), w_, h_);
}

void Scale9Image::setTexture(std::shared_ptr<Texture> t) {
  // Only an image of size 0 x 0 takes the new texture's size; otherwise the size already set is
  // kept and the texture is fitted to it.
  bool adopt = w_ == 0 && h_ == 0;
  texture_ = std::move(t);
  cells_.texture = nullptr;  // a new texture may stand where the last one was
  if (adopt) contentSize(texture_.get(), w_, h_);
}

void Scale9Image::setGrid(const Rectangle& g) { grid_ = g; }

double Scale9Image::width() const { return DisplayObject::width(); }
double Scale9Image::height() const { return DisplayObject::height(); }

void Scale9Image::setWidth(double v) {
  if (!std::isfinite(v)) return;
  // The value includes the scale, which stays unchanged: at scaleX 2, a width of 300 stores 150.
  // At scale 0 the value is stored as given.
  double s = std::abs(scaleX());
  w_ = std::max(0.0, s > 0 ? v / s : v);
}

void Scale9Image::setHeight(double v) {
  if (!std::isfinite(v)) return;
  double s = std::abs(scaleY());
  h_ = std::max(0.0, s > 0 ? v / s : v);
}

void Scale9Image::setSize(double w, double h) {
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
}

Rectangle Scale9Image::localBounds() const { return {0, 0, w_, h_}; }

void Scale9Image::slices(double tx[4], double ty[4], double ix[4], double iy[4]) const {
  double tw, th;
  contentSize(texture_.get(), tw, th);
  axis(tw, grid_.x, grid_.width, w_, tx, ix);
  axis(th, grid_.y, grid_.height, h_, ty, iy);
}

void Scale9Image::render(RenderSupport& support, float parentAlpha) {
  if (!texture_ || texture_->disposed() || w_ <= 0 || h_ <= 0) return;
  // Every input of the layout must be compared here, or a change to it would keep drawing old
  // cells. Smoothing and alpha are absent because they are applied at each draw.
  if (cells_.texture != texture_.get() || cells_.grid != grid_ || cells_.w != w_ || cells_.h != h_ ||
      cells_.color != color_) {
    cells_ = {texture_.get(), grid_, w_, h_, color_, {}};
    double tx[4], ty[4], ix[4], iy[4];
    slices(tx, ty, ix, iy);
    const double tw = tx[3], th = ty[3];
    if (tw > 0 && th > 0) {
      const Rgba c = Rgba::fromRgb(color_);
      for (int row = 0; row < 3; ++row) {
        // Empty rows and columns give no quads, so a horizontal Scale3Image ends up with three at
        // most.
        if (iy[row + 1] - iy[row] <= 0) continue;
        for (int col = 0; col < 3; ++col) {
          if (ix[col + 1] - ix[col] <= 0) continue;
          QuadVertices& q = cells_.quads.emplace_back();
          for (int k = 0; k < 4; ++k) {
            // Bit 0 of k picks the right edge and bit 1 the lower one, giving top-left, top-right,
            // bottom-left, bottom-right.
            int cx = col + (k & 1), cy = row + (k >> 1);
            q[k].x = static_cast<float>(ix[cx]);
            q[k].y = static_cast<float>(iy[cy]);
            texture_->mapUv(static_cast<float>(tx[cx] / tw), static_cast<float>(ty[cy] / th), q[k].u, q[k].v);
            q[k].color = c;
          }
        }
      }
    }
  }
  const float a = parentAlpha * static_cast<float>(alpha());
  const TextureData* root = texture_->root();
  for (const QuadVertices& q : cells_.quads) support.drawQuadInline(q, root, smoothing_, a);
}

Rectangle Scale3Image::gridFor(const Texture* t, double first, double second, Direction d) {
  double w, h;
  contentSize(t, w, h);
  return d == Horizontal ? Rectangle{first, 0, second, h} : Rectangle{0, first, w, second};
}

// The texture is copied to the base, not moved, because the same argument list also reads
// texture.get() and the order of evaluation is not fixed.
Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstRegion, double secondRegion, Direction direction)
    : Scale9Image(texture, gridFor(texture.get(), firstRegion, secondRegion, direction)), dir_(direction) {}

}  // namespace platform
