/*
 * Turns item sizes into rectangles in content coordinates and returns the size of the whole
 * content, padding included. Sizes are pulled through a callback, and a view dimension that isn't
 * finite means that the content decides that dimension. The vertical layout can resume from a
 * given item; the tiled one gathers all sizes first and handles columns-first order by swapping
 * the axes. Tiled scroll positions depend on the view size remembered from the last layout call.
 */
#include "platform/controls/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Offset of something within its spare room: with 40 to spare, Center gives 20 and End 40.
// Negative room gives 0, so an oversized item stays at the start edge; Justify also gives 0.
double aligned(LayoutAlign a, double room) {
  if (room <= 0) return 0;
  if (a == LayoutAlign::Center) return room / 2;
  if (a == LayoutAlign::End) return room;
  return 0;
}

}  // namespace

Point ListLayout::scrollPositionFor(int index, const std::vector<Rectangle>& rects) const {
  if (index < 0 || index >= static_cast<int>(rects.size())) return {0, 0};
  // Taking off the padding makes the first item, placed at the padding, scroll to 0 instead of
  // hiding the padding.
  return {rects[index].x - padLeft_, rects[index].y - padTop_};
}

Point VerticalLayout::layout(int count, const SizeOf& sizeOf, double viewW, double viewH,
                             std::vector<Rectangle>& out) const {
  const double inner = std::isfinite(viewW) ? std::max(0.0, viewW - padLeft_ - padRight_) : NAN;
  // The dereference relies on layoutFrom returning a value whenever viewW is finite.
  if (std::isfinite(inner)) return *layoutFrom(0, count, sizeOf, viewW, viewH, out);
  out.resize(std::max(count, 0));
  double maxW = 0;
  // Without a view width the widest item sets the column's width, so all sizes must be known
  // before the first item can be aligned.
  for (int i = 0; i < count; ++i) maxW = std::max(maxW, sizeOf(i).x);
  const double across = maxW;
  double y = padTop_;
  for (int i = 0; i < count; ++i) {
    Point s = sizeOf(i);
    double w = align_ == LayoutAlign::Justify ? across : s.x;
    out[i] = {padLeft_ + aligned(align_, across - w), y, w, s.y};
    y += s.y + (i + 1 < count ? gap_ : 0);
  }
  return {across + padLeft_ + padRight_, y + padBottom_};
}

// Places only items from the given index on. The rectangles before it must still be valid in out,
// since the start is taken from the preceding one: if that ends at 110 and the gap is 5, placing
// resumes at 115. Without a finite width it declines, because one wider item could shift all the
// earlier ones.
std::optional<Point> VerticalLayout::layoutFrom(int from, int count, const SizeOf& sizeOf, double viewW, double,
                                                std::vector<Rectangle>& out) const {
  if (!std::isfinite(viewW)) return std::nullopt;
  const double across = std::max(0.0, viewW - padLeft_ - padRight_);
  from = std::clamp(from, 0, std::max(count, 0));
  out.resize(std::max(count, 0));
  double y = from == 0 ? padTop_ : out[from - 1].bottom() + gap_;
  for (int i = from; i < count; ++i) {
    Point s = sizeOf(i);
    double w = align_ == LayoutAlign::Justify ? across : s.x;
    out[i] = {padLeft_ + aligned(align_, across - w), y, w, s.y};
    y += s.y + (i + 1 < count ? gap_ : 0);
  }
  // Nothing was placed, so y still includes a gap after the last item. Going back to that item's
  // bottom gives the same content height as a full run.
  if (count > 0 && from == count) y = out[count - 1].bottom();
  return Point{across + padLeft_ + padRight_, y + padBottom_};
}

Point HorizontalLayout::layout(int count, const SizeOf& sizeOf, double, double viewH,
                               std::vector<Rectangle>& out) const {
  out.assign(std::max(count, 0), Rectangle{});
  const double inner = std::isfinite(viewH) ? std::max(0.0, viewH - padTop_ - padBottom_) : NAN;
  double maxH = 0;
  for (int i = 0; i < count; ++i) maxH = std::max(maxH, sizeOf(i).y);
  // The height to align in comes from the view if finite, else from the tallest item; the view's
  // width plays no part, as content grows that way.
  const double across = std::isfinite(inner) ? inner : maxH;
  double x = padLeft_;
  for (int i = 0; i < count; ++i) {
    Point s = sizeOf(i);
    double h = align_ == LayoutAlign::Justify ? across : s.y;
    out[i] = {x, padTop_ + aligned(align_, across - h), s.x, h};
    x += s.x + (i + 1 < count ? gap_ : 0);
  }
  return {x + padRight_, across + padTop_ + padBottom_};
}

namespace {

// Rows-first tiling; columns-first runs the same code on the transposed problem.
struct TileSetup {
  // For a columns-first layout these fields hold the other axis's values, so "across" is the
  // direction in which tiles are filled first. A requested count of 0 or less sets no limit.
  double viewW, viewH, hGap, vGap, padT, padR, padB, padL;
  LayoutAlign hAlign, vAlign, tileH, tileV;
  bool square;
  LayoutPaging paging;
  int reqAcross, reqDown;
};

// Every tile is as large as the widest and tallest items require, while each item keeps its own
// size and is aligned inside its tile.
Point tileRows(const TileSetup& s, int count, const std::vector<Point>& sizes, std::vector<Rectangle>& out) {
  out.assign(std::max(count, 0), Rectangle{});
  double tw = 0, th = 0;
  for (const Point& p : sizes) {
    tw = std::max(tw, p.x);
    th = std::max(th, p.y);
  }
  if (s.square) tw = th = std::max(tw, th);
  const bool finiteW = std::isfinite(s.viewW), finiteH = std::isfinite(s.viewH);
  const double availW = finiteW ? std::max(0.0, s.viewW - s.padL - s.padR) : NAN;
  const double availH = finiteH ? std::max(0.0, s.viewH - s.padT - s.padB) : NAN;
  int cols = std::max(count, 1);
  if (finiteW) {
    // The last column needs no gap, hence the one added to the room: 320 wide with tiles of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. Tiles without extent skip the division.
    int fit = tw + s.hGap > 0 ? static_cast<int>(std::floor((availW + s.hGap) / (tw + s.hGap))) : cols;
    cols = std::max(1, fit);
    if (s.reqAcross > 0) cols = std::min(cols, s.reqAcross);
  } else if (s.reqAcross > 0) {
    cols = s.reqAcross;
  }
  // Columns that would stay empty are dropped, so that a short single row is aligned by its real
  // width.
  if (count > 0) cols = std::min(cols, count);
  // Page offsets are multiples of the view's size, so paging along an axis without a finite size
  // falls back to none.
  const LayoutPaging paging =
      (s.paging == LayoutPaging::Vertical && !finiteH) || (s.paging == LayoutPaging::Horizontal && !finiteW)
          ? LayoutPaging::None
          : s.paging;
  const double blockW = cols * tw + (cols - 1) * s.hGap;
  const double startX = s.padL + (finiteW ? aligned(s.hAlign, availW - blockW) : 0);

  auto place = [&](int i, double tileX, double tileY) {
    const Point& p = sizes[i];
    out[i] = {tileX + aligned(s.tileH, tw - p.x), tileY + aligned(s.tileV, th - p.y), p.x, p.y};
  };

  if (paging == LayoutPaging::None) {
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = count > 0 ? (count + cols - 1) / cols : 0;
    const double blockH = rows > 0 ? rows * th + (rows - 1) * s.vGap : 0;
    const double startY = s.padT + (finiteH ? aligned(s.vAlign, availH - blockH) : 0);
    for (int i = 0; i < count; ++i) place(i, startX + (i % cols) * (tw + s.hGap), startY + (i / cols) * (th + s.vGap));
    return {finiteW ? s.viewW : blockW + s.padL + s.padR, blockH + s.padT + s.padB};
  }
  int rowsPerPage = th + s.vGap > 0 && finiteH ? static_cast<int>(std::floor((availH + s.vGap) / (th + s.vGap))) : 1;
  rowsPerPage = std::max(1, rowsPerPage);
  if (s.reqDown > 0) rowsPerPage = std::min(rowsPerPage, s.reqDown);
  const int perPage = cols * rowsPerPage;
  // An empty list still counts as one page, which keeps the content as large as the view along the
  // paging axis.
  const int pages = count > 0 ? (count + perPage - 1) / perPage : 1;
  const double blockH = rowsPerPage * th + (rowsPerPage - 1) * s.vGap;
  const double startY = s.padT + (finiteH ? aligned(s.vAlign, availH - blockH) : 0);
  for (int i = 0; i < count; ++i) {
    // With 3 columns and 2 rows a page holds 6, so item 8 is on page 1 with k = 2: first row,
    // third column.
    const int page = i / perPage, k = i % perPage;
    const double ox = paging == LayoutPaging::Horizontal ? page * s.viewW : 0;
    const double oy = paging == LayoutPaging::Vertical ? page * s.viewH : 0;
    place(i, ox + startX + (k % cols) * (s.hGap + tw), oy + startY + (k / cols) * (th + s.vGap));
  }
  // The content spans whole pages even if the last is partly filled, so that page can be scrolled
  // fully into view.
  if (paging == LayoutPaging::Horizontal) return {pages * s.viewW, finiteH ? s.viewH : blockH + s.padT + s.padB};
  return {finiteW ? s.viewW : blockW + s.padL + s.padR, pages * s.viewH};
}

LayoutPaging swapPaging(LayoutPaging p) {
  if (p == LayoutPaging::Horizontal) return LayoutPaging::Vertical;
  if (p == LayoutPaging::Vertical) return LayoutPaging::Horizontal;
  return p;
}

}  // namespace

Point TiledLayout::layout(int count, const SizeOf& sizeOf, double viewW, double viewH,
                          std::vector<Rectangle>& out) const {
  // scrollPositionFor needs these to find page boundaries, so it must follow a layout with the
  // current view size.
  lastViewW_ = viewW;
  lastViewH_ = viewH;
  std::vector<Point> sizes(std::max(count, 0));
  for (int i = 0; i < count; ++i) sizes[i] = sizeOf(i);
  if (rowsFirst_) {
    TileSetup s{viewW,   viewH,   hGap_,       vGap_,       padTop_, padRight_, padBottom_,  padLeft_,
                hAlign_, vAlign_, tileHAlign_, tileVAlign_, square_, paging_,   reqColumns_, reqRows_};
    return tileRows(s, count, sizes, out);
  }
  // Transposes the problem: sizes, view, gaps, alignments, paging and requested counts trade axes,
  // and left padding trades with top, right with bottom. Each pair must be swapped in the setup
  // and undone in the results, or the axes get mixed.
  for (auto& p : sizes) std::swap(p.x, p.y);
  TileSetup s{viewH,   viewW,   vGap_,       hGap_,       padLeft_, padBottom_,          padRight_, padTop_,
              vAlign_, hAlign_, tileVAlign_, tileHAlign_, square_,  swapPaging(paging_), reqRows_,  reqColumns_};
  Point c = tileRows(s, count, sizes, out);
  for (auto& r : out) r = {r.y, r.x, r.height, r.width};
  return {c.y, c.x};
}

Point TiledLayout::scrollPositionFor(int index, const std::vector<Rectangle>& rects) const {
  if (index < 0 || index >= static_cast<int>(rects.size())) return {0, 0};
  const Rectangle& r = rects[index];
  // Goes to the start of the item's page rather than to the item: at y 950 in a view 400 high,
  // floor(2.375) * 400 = 800.
  if (paging_ == LayoutPaging::Vertical && lastViewH_ > 0) return {0, std::floor(r.y / lastViewH_) * lastViewH_};
  if (paging_ == LayoutPaging::Horizontal && lastViewW_ > 0) return {std::floor(r.x / lastViewW_) * lastViewW_, 0};
  // Without paging, rows-first content scrolls down and columns-first content sideways; the other
  // coordinate stays 0.
  return rowsFirst_ ? Point{0, r.y - padTop_} : Point{r.x - padLeft_, 0};
}

}  // namespace platform
