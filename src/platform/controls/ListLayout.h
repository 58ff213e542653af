#pragma once
// Layouts of list items. A layout places `count` items, whose sizes it asks for, inside a view and reports the
// content size; lists create cells only for the items that meet the view unless useVirtualLayout is off.
//   auto grid = std::make_shared<TiledRowsLayout>();
//   grid->setGaps(15, 10); grid->setHorizontalAlign(LayoutAlign::Center); grid->setPaging(LayoutPaging::Vertical);
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Geom.h"

namespace platform {

// Justify stretches items across the layout's cross axis.
enum class LayoutAlign { Start, Center, End, Justify };
enum class LayoutPaging { None, Horizontal, Vertical };

class ListLayout {
 public:
  using SizeOf = std::function<Point(int index)>;
  virtual ~ListLayout() = default;

  // Places the items (out[i]: position, and size when the layout sizes items) for a view of viewW x viewH
  // (NaN: no limit on that axis). Returns the content size.
  virtual Point layout(int count, const SizeOf& sizeOf, double viewW, double viewH,
                       std::vector<Rectangle>& out) const = 0;
  // Whether out[i].width / height are sizes the item must take (justify), not just its own size.
  virtual bool setsItemWidth() const { return false; }
  virtual bool setsItemHeight() const { return false; }
  // The scroll position that brings item `index` to the start of the view.
  virtual Point scrollPositionFor(int index, const std::vector<Rectangle>& rects) const;
  // For a layout that places each item after the one before it: places the items from `from` on, those before it
  // standing in `out` as the last layout() of this view placed them (their sizes unchanged). nullopt when the
  // layout cannot, and then layout() places them all.
  virtual std::optional<Point> layoutFrom(int /*from*/, int /*count*/, const SizeOf&, double /*viewW*/,
                                          double /*viewH*/, std::vector<Rectangle>& /*out*/) const {
    return std::nullopt;
  }
  // The axis along which the places of layout() follow each other (0 along x, 1 along y), or -1: a list finds the
  // items in view by a search along it instead of a look at every place.
  virtual int orderedAxis() const { return -1; }
  // Moves with every change of the layout's settings: places laid out before it are stale.
  uint64_t settings() const { return settings_; }

  bool useVirtualLayout() const { return virtual_; }
  void setUseVirtualLayout(bool on) {
    virtual_ = on;
    changed();
  }
  // Items may differ in size (each is measured); otherwise every item takes the first item's size.
  bool hasVariableItemDimensions() const { return variable_; }
  void setHasVariableItemDimensions(bool on) {
    variable_ = on;
    changed();
  }
  void setPadding(double all) { setPaddings(all, all, all, all); }
  void setPaddings(double top, double right, double bottom, double left) {
    padTop_ = top;
    padRight_ = right;
    padBottom_ = bottom;
    padLeft_ = left;
    changed();
  }
  double paddingTop() const { return padTop_; }
  double paddingLeft() const { return padLeft_; }

 protected:
  void changed() { ++settings_; }
  bool virtual_ = true, variable_ = false;
  double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;

 private:
  uint64_t settings_ = 0;
};

// One column, top to bottom.
class VerticalLayout : public ListLayout {
 public:
  double gap() const { return gap_; }
  void setGap(double g) {
    gap_ = g;
    changed();
  }
  // Alignment across (Start = left).
  void setHorizontalAlign(LayoutAlign a) {
    align_ = a;
    changed();
  }
  LayoutAlign horizontalAlign() const { return align_; }
  Point layout(int count, const SizeOf& sizeOf, double viewW, double viewH, std::vector<Rectangle>& out) const override;
  // Only where the view's width sets the width across; else the widest item does, which any item may change.
  std::optional<Point> layoutFrom(int from, int count, const SizeOf& sizeOf, double viewW, double viewH,
                                  std::vector<Rectangle>& out) const override;
  int orderedAxis() const override { return 1; }
  bool setsItemWidth() const override { return align_ == LayoutAlign::Justify; }

 private:
  double gap_ = 0;
  LayoutAlign align_ = LayoutAlign::Start;
};

// One row, left to right.
class HorizontalLayout : public ListLayout {
 public:
  double gap() const { return gap_; }
  void setGap(double g) {
    gap_ = g;
    changed();
  }
  // Alignment across (Start = top).
  void setVerticalAlign(LayoutAlign a) {
    align_ = a;
    changed();
  }
  LayoutAlign verticalAlign() const { return align_; }
  Point layout(int count, const SizeOf& sizeOf, double viewW, double viewH, std::vector<Rectangle>& out) const override;
  int orderedAxis() const override { return 0; }
  bool setsItemHeight() const override { return align_ == LayoutAlign::Justify; }

 private:
  double gap_ = 0;
  LayoutAlign align_ = LayoutAlign::Start;
};

// Equal tiles (as large as the largest item) in rows (TiledRowsLayout: left to right, then down) or columns
// (TiledColumnsLayout: top to bottom, then right). With paging, each page is one view of tiles.
class TiledLayout : public ListLayout {
 public:
  void setGaps(double horizontal, double vertical) {
    hGap_ = horizontal;
    vGap_ = vertical;
    changed();
  }
  double horizontalGap() const { return hGap_; }
  double verticalGap() const { return vGap_; }
  // Where the block of tiles stands in the view (Start = left / top).
  void setHorizontalAlign(LayoutAlign a) {
    hAlign_ = a;
    changed();
  }
  void setVerticalAlign(LayoutAlign a) {
    vAlign_ = a;
    changed();
  }
  // Where an item stands in its tile.
  void setTileHorizontalAlign(LayoutAlign a) {
    tileHAlign_ = a;
    changed();
  }
  void setTileVerticalAlign(LayoutAlign a) {
    tileVAlign_ = a;
    changed();
  }
  void setUseSquareTiles(bool on) {
    square_ = on;
    changed();
  }
  void setPaging(LayoutPaging p) {
    paging_ = p;
    changed();
  }
  LayoutPaging paging() const { return paging_; }
  // 0: as many as fit.
  void setRequestedColumnCount(int n) {
    reqColumns_ = n < 0 ? 0 : n;
    changed();
  }
  void setRequestedRowCount(int n) {
    reqRows_ = n < 0 ? 0 : n;
    changed();
  }
  Point layout(int count, const SizeOf& sizeOf, double viewW, double viewH, std::vector<Rectangle>& out) const override;
  Point scrollPositionFor(int index, const std::vector<Rectangle>& rects) const override;

 protected:
  explicit TiledLayout(bool rowsFirst) : rowsFirst_(rowsFirst) {}

 private:
  bool rowsFirst_;
  double hGap_ = 0, vGap_ = 0;
  LayoutAlign hAlign_ = LayoutAlign::Start, vAlign_ = LayoutAlign::Start;
  LayoutAlign tileHAlign_ = LayoutAlign::Center, tileVAlign_ = LayoutAlign::Center;
  bool square_ = false;
  LayoutPaging paging_ = LayoutPaging::None;
  int reqColumns_ = 0, reqRows_ = 0;
  // Set by layout() for scrollPositionFor().
  mutable double lastViewW_ = 0, lastViewH_ = 0;
};

class TiledRowsLayout : public TiledLayout {
 public:
  TiledRowsLayout() : TiledLayout(true) {}
};

class TiledColumnsLayout : public TiledLayout {
 public:
  TiledColumnsLayout() : TiledLayout(false) {}
};

}  // namespace platform
