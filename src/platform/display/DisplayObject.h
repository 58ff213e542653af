#pragma once
// Base of everything in the display tree. Objects are held by std::shared_ptr (create them with make_shared);
// the parent link is a plain back pointer that the parent clears.
//
//   auto img = std::make_shared<Image>(tex);
//   img->setX(10); img->setPivotX(img->width() / 2); img->setRotation(M_PI / 4);
//   sprite->addChild(img);
//   img->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &Panel::onTouch));
//   img->getBounds(stage);  img->localToGlobal({0, 0});
//
// Events raised by the tree: "added" / "removed" (bubbling, on the child when it gets or loses a parent),
// "addedToStage" / "removedFromStage" (on the object and every descendant), "enterFrame" (each display frame,
// data: double seconds since the last one) and "touch" (TouchEvent, bubbling). Subclasses draw in render()
// (RenderSupport::drawQuad / drawRect) and give their own rectangle in localBounds(); hit tests use it too.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"
#include "platform/tween/Animatable.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class RenderSupport;
class FragmentFilter;

namespace DisplayEvents {
inline constexpr const char* ADDED = "added";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED = "removed";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* RESIZE = "resize";
inline constexpr const char* TRIGGERED = "triggered";
inline constexpr const char* CHANGE = "change";
}  // namespace DisplayEvents

class DisplayObject : public EventDispatcher, public TweenTarget, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // --- transformation --------------------------------------------------------------------------------------
  double x() const { return x_; }
  void setX(double v);
  double y() const { return y_; }
  void setY(double v);
  void setPosition(double x, double y);
  double pivotX() const { return pivotX_; }
  void setPivotX(double v);
  double pivotY() const { return pivotY_; }
  void setPivotY(double v);
  // Negative scales mirror.
  double scaleX() const { return scaleX_; }
  void setScaleX(double v);
  double scaleY() const { return scaleY_; }
  void setScaleY(double v);
  void setScale(double v);
  double skewX() const { return skewX_; }
  void setSkewX(double radians);
  double skewY() const { return skewY_; }
  void setSkewY(double radians);
  // Radians, normalised to -pi..pi.
  double rotation() const { return rotation_; }
  void setRotation(double radians);

  // Width and height of the bounds in the parent's space; setting one scales the object to reach it (an object
  // whose unscaled size is 0 cannot be sized this way; containers of fixed size override these).
  virtual double width() const;
  virtual void setWidth(double v);
  virtual double height() const;
  virtual void setHeight(double v);

  // Local to parent.
  const Matrix& transformationMatrix() const {
    if (transformDirty_) rebuildMatrix();
    return matrix_;
  }
  void setTransformationMatrix(const Matrix& m);
  // Local to targetSpace's coordinates; nullptr means the root's space (the stage when on it).
  Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

  // --- look ------------------------------------------------------------------------------------------------
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v) {
    visible_ = v;
    updateVisibleArea();
  }
  bool touchable() const { return touchable_; }
  void setTouchable(bool v) { touchable_ = v; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
  void setFilter(std::shared_ptr<FragmentFilter> f) {
    filter_ = std::move(f);
    hasFilter_ = static_cast<bool>(filter_);
    updateWalkCode();
  }
  bool hasFilter() const { return hasFilter_; }
  // Visible, non-zero alpha and scale: worth walking when rendering.
  bool hasVisibleArea() const { return visibleArea_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // Free-form properties of the game (tip data and the like).
  std::map<std::string, std::any>& props() { return props_; }
  const std::map<std::string, std::any>& props() const { return props_; }

  // --- tree ------------------------------------------------------------------------------------------------
  DisplayObjectContainer* parent() const { return parent_; }
  // The topmost ancestor (this when it has no parent).
  DisplayObject* root() const;
  // The stage this object is on, or nullptr.
  Stage* stage() const;
  // Removes the object from its parent (and disposes it when asked). Safe with no parent.
  void removeFromParent(bool dispose = false);
  // Releases what the object holds (listeners, filter; subclasses their resources). Does not detach it.
  virtual void dispose();
  bool isDisposed() const { return disposed_; }

  // --- geometry --------------------------------------------------------------------------------------------
  // Bounds in targetSpace (nullptr: root space). Drawing objects override localBounds(); containers and
  // objects with several parts override boundsIn(). Base objects have empty bounds at their origin.
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle bounds() const;  // in the parent's space
  // The object's own rectangle in its local coordinates.
  virtual Rectangle localBounds() const { return {}; }
  // The bounds once `toSpace` (local to some space) is applied.
  virtual Rectangle boundsIn(const Matrix& toSpace) const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // The object under a point given in local coordinates, or nullptr. Invisible and untouchable objects are
  // never hit (a container that is either hides its children); alpha does not matter. The default tests
  // localBounds().
  virtual DisplayObject* hitTest(Point local);

  // --- rendering -------------------------------------------------------------------------------------------
  // Draws the object in the support's current state (its own transform already applied by the parent).
  virtual void render(RenderSupport& support, float parentAlpha);
  // Brings what render() draws up to date and returns a stamp, unique to the object and what it draws now, that
  // lets a filter show its last result again; 0 (the default): the drawing cannot be told apart, redo it.
  virtual uint64_t prepareDrawing(RenderSupport&) { return 0; }

  // Bubbling events travel up the parent chain (the chain is fixed when the dispatch starts).
  bool dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;

  // TweenTarget: "x","y","scaleX","scaleY","rotation","alpha","pivotX","pivotY","width","height","skewX","skewY".
  bool getTweenProperty(std::string_view name, double& out) const override;
  bool setTweenProperty(std::string_view name, double value) override;

  // The container this is, without a type check.
  virtual DisplayObjectContainer* asContainer() { return nullptr; }

  // Shared handle to this object, or nullptr when it is not held by a shared_ptr.
  std::shared_ptr<DisplayObject> handle() { return weak_from_this().lock(); }

 protected:
  // Called by the container. Raises nothing itself.
  void setParent(DisplayObjectContainer* p);
  void listenersChanged(const std::string& type, bool present) override;
  // Dispatches a non-bubbling event on this object (and on descendants for containers).
  virtual void broadcastEvent(Event& event);
  // Subclasses whose transform affects caches (none yet) can react here.
  void markTransformDirty() { transformDirty_ = true; }
  void invokeOwnListeners(Event& event) { invokeListeners(event); }

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  friend class TouchProcessor;
  void rebuildMatrix() const;
  // Works out the draw kind from the exact class (on the first draw: constructors cannot see it).
  void classifyDraw() const;
  void updateVisibleArea() {
    visibleArea_ = visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0;
    updateWalkCode();
  }
  // How a container's walk treats this object, in one byte: skipped (nothing to show), through its filter,
  // or by its draw kind. Kept up to date by every setter of what it depends on.
  enum WalkCode : uint8_t { kWalkUnknown = 0, kWalkSkip, kWalkFilter, kWalkVirtual, kWalkImage, kWalkQuad };
  void updateWalkCode() const {
    walkCode_ = !visibleArea_ ? uint8_t{kWalkSkip} : hasFilter_ ? uint8_t{kWalkFilter} : drawKind_;
  }

  // Rarely touched while rendering.
  std::string name_;
  std::map<std::string, std::any> props_;
  std::shared_ptr<FragmentFilter> filter_;
  DisplayObjectContainer* parent_ = nullptr;
  // Frame-event listeners on this object (0 or 1) and in its whole subtree, this one included: the frame's
  // broadcast passes by every branch without one.
  bool ownsFrameListener_ = false;
  int frameListenersInTree_ = 0;
  void addFrameListenersUp(int delta);
  double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
  double skewX_ = 0, skewY_ = 0, rotation_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  bool touchable_ = true, disposed_ = false;
  bool visible_ = true;
  // What a container's walk reads of every child on every frame starts a cache line and ends the class, so
  // that the drawing fields of a plain quad or image follow it: such an object is drawn from two lines.
  alignas(64) mutable bool transformDirty_ = true;
  bool visibleArea_ = true;
  bool hasFilter_ = false;
  BlendMode blendMode_ = BlendMode::Auto;
  // How a container draws this object: worked out on the first draw from the exact class (plain images and
  // quads are drawn inline, without the virtual call; anything else, subclasses included, through render()).
  mutable uint8_t drawKind_ = kWalkUnknown;
  mutable uint8_t walkCode_ = kWalkUnknown;
  // Set by the container class: the walk asks it without a virtual call.
  bool isContainer_ = false;
  mutable Matrix matrix_;
  double alpha_ = 1;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
