#pragma once
// An object with ordered children (index 0 is drawn first, at the bottom), and an optional clip rectangle in
// local coordinates that limits both drawing and hit tests.
//   auto box = std::make_shared<Sprite>();
//   box->addChild(bg); box->addChildAt(icon, 0); box->swapChildren(bg, icon);
//   box->setClipRect(Rectangle{0, 0, 620, 25});
//   box->removeChildren(0, -1, /*dispose=*/true);
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  // Adds on top; a child of another parent moves here, a child already here moves to the top.
  // Adding nullptr, this, or an ancestor of this is refused with a log line. Returns the child.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  // Index is clamped to 0..numChildren (with a log line when out of range).
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Not a child: nothing happens, nullptr returned.
  DisplayObjectPtr removeChild(const DisplayObject* child, bool dispose = false);
  DisplayObjectPtr removeChildAt(int index, bool dispose = false);
  // Removes children beginIndex..endIndex inclusive; endIndex < 0 means up to the last.
  void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

  // nullptr when out of range. Negative indices count from the end (-1 is the topmost).
  DisplayObjectPtr getChildAt(int index) const;
  DisplayObjectPtr getChildByName(const std::string& name) const;
  // -1 when not a child.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  void swapChildrenAt(int a, int b);
  // Stable sort by `less`.
  void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
  int numChildren() const { return static_cast<int>(children_.size()); }
  // True for the object itself and any descendant.
  bool contains(const DisplayObject* object) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  const std::optional<Rectangle>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rectangle> r) { clipRect_ = r; }

  Rectangle boundsIn(const Matrix& toSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void render(RenderSupport& support, float parentAlpha) override;
  // Disposes every child too.
  void dispose() override;
  DisplayObjectContainer* asContainer() override { return this; }
  // A child image took a texture that may hide what is below it (Image::mayHide).
  void noteHider();

  // Dispatches to every descendant that listens for the type (enterFrame); the list is fixed first, so
  // listeners may change the tree.
  void broadcastEventWith(const std::string& type, std::any data = {});

 protected:
  void broadcastEvent(Event& event) override;

 private:
  void collectListeners(const std::string& type, std::vector<DisplayObjectPtr>& out);
  void collectFrameListeners(std::vector<DisplayObjectPtr>& out);
  // Whether `o`, under the world matrix `parent` and the blend mode it inherits, paints every pixel of `area`
  // (target space) opaquely: an upright opaque quad or image over it, or a container holding one.
  static bool coversArea(DisplayObject& o, const Matrix& parent, BlendMode blend, const Rectangle& area, int depth);
  // The index of the topmost child that covers `area`, 0 when none does: the children below it are not drawn.
  size_t firstShown(const Matrix& parentMv, BlendMode parentBlend, const Rectangle& area);
  // The opaque rectangles (target space) of the children from `first` on that may hide the plain images and
  // quads below them, topmost first, and the index of the topmost such child.
  struct Hiders {
    static constexpr size_t kMost = 8;
    Rectangle rects[kMost];
    size_t index[kMost] = {};
    size_t count = 0;
    bool any = false;  // some child may hide, whether or not it hides anything now
    // How much of child `i` shows past the opaque rectangles of the later hiders: all of it, none, or only a
    // strip beside one of them (`keep`, target space; `pixel` is a device pixel in target units).
    enum class Shown : uint8_t { Whole, Hidden, Strip };
    Shown hide(size_t i, DisplayObject& child, const Matrix& parentMv, double pixel, Rectangle& keep) const;
  };
  Hiders findHiders(const Matrix& parentMv, BlendMode parentBlend, size_t first);
  // Whether a child (or a child's subtree) drawn last frame was a quad or image large enough to hide the
  // children below it: only then does the walk look for such a cover before drawing.
  bool coverInside_ = false;
  // The child loop of render(), looking for what hiders hide or not.
  template <bool kHiders>
  void renderChildren(RenderSupport& support, float alpha);
  // Whether a child is an image that may hide the plain children below it (Image::mayHide): only then does
  // the walk look for what such images hide. Set when such a child comes (noteHider), cleared by a walk that
  // finds none.
  bool hiderInside_ = false;
  std::vector<DisplayObjectPtr> children_;
  std::optional<Rectangle> clipRect_;
};

}  // namespace platform
