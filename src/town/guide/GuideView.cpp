/*
 * Draws what a guide shows: a dimmed stage with a hole, a tip with text and a skip button, and a
 * cursor that either rests on a spot or slides between two. The pieces are built once and then
 * moved between parents, and the last hole, text and slide are remembered so that repeated calls
 * with the same values do not redo the work. The resting cursor and the slide share one sprite and
 * one clip, so starting either takes over from the other. Taps on the stage go back to GuideCtrl
 * as TOUCH_GUIDE, and skipping goes through a confirmation dialog.
 */
#include "town/guide/GuideView.h"

#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Juggler.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "town/guide/GuideCtrl.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
constexpr double CURSOR_FPS = 4;
constexpr double MASK_ALPHA = 0.4;

// Null once the juggler singleton is gone. The stopping paths and the destructor use this, so that
// tearing down does not call on a juggler that no longer exists; the starting paths use
// Juggler::main() directly.
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}

// Every bracketed part, brackets included, in red.
std::string colourBrackets(const std::string& text) {
  static const std::string open = "【", close = "】";
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    // Positions are byte offsets and a bracket takes several bytes, so the search moves on by the
    // bracket's size and not by one. "点击【布阵】" keeps its first two characters plain and wraps
    // "【布阵】" in the font tag. An opening bracket without a closing one ends the loop, and the rest
    // is copied unchanged.
    size_t a = text.find(open, pos);
    if (a == std::string::npos) break;
    size_t b = text.find(close, a + open.size());
    if (b == std::string::npos) break;
    out += text.substr(pos, a - pos);
    out += "<font color='#ff0000'>" + text.substr(a, b + close.size() - a) + "</font>";
    pos = b + close.size();
  }
  out += text.substr(pos);
  return out;
}
}  // namespace

GuideView::GuideView() {
  tip_ = std::make_shared<platform::Sprite>();
  tip_->setTouchable(false);
  head_ = ComponentsFactory::createCommonInstanceImg("guide.head");
  if (!head_) head_ = std::make_shared<platform::Sprite>();
  tip_->addChild(head_);
  label_ = std::make_shared<MyLabel>("", 262, 0xFFFFFF, "left", 125, 20, false, "top", "SourceSansPro");
  label_->setX(LABEL_X);
  label_->setY(LABEL_Y);
  tip_->addChild(label_);

  cursor_ = std::make_shared<platform::Sprite>();
  cursor_->setTouchable(false);
  clip_ = ComponentsFactory::createMC("guide.cursor", "", CURSOR_FPS);
  if (clip_) {
    clip_->setTouchable(false);
    cursor_->addChild(clip_);
  }

  border_ = ComponentsFactory::createCommonInstance9Img("guide.border", 15, 15);
  if (!border_) border_ = std::make_shared<platform::Sprite>();
  border_->setTouchable(false);

  platform::TextFormat tf;
  tf.font = "SourceSansPro";
  tf.size = 20;
  tf.color = 0xFFFFFF;
  skipBtn_ = ComponentsFactory::createButton("guide.btnbg1", "guide.btnbg2", "", "跳过指引",
                                             Listener::bind(this, &GuideView::onSkip), 0, 0, tf, tf, tf);
}

// The stage listener is bound to this object and has to go before it does; the tween and the clip
// are taken off the juggler for the same reason.
GuideView::~GuideView() {
  listen(false);
  if (auto* j = juggler()) {
    if (tween_) j->remove(tween_.get());
    if (clip_) j->remove(clip_.get());
  }
}

bool GuideView::tipOnTop(platform::DisplayObjectContainer* parent) const {
  const int n = parent->numChildren();
  return n > 0 && parent->getChildAt(n - 1).get() == tip_.get();
}

// Keeps a band below the tip when the tip is the top child: inserting at the tip's index moves the
// tip up by one, so [town, tip] becomes [town, band, tip]. Otherwise the band is added at the end.
void GuideView::place(platform::DisplayObjectContainer* parent, const std::shared_ptr<platform::Quad>& quad) {
  const bool top = tipOnTop(parent);
  if (top && quad->parent() == parent) return;
  if (top) {
    if (quad->parent() == parent) quad->removeFromParent();
    parent->addChildAt(quad, parent->getChildIndex(tip_.get()));
  } else {
    parent->addChild(quad);
  }
}

void GuideView::showMask(platform::DisplayObjectContainer* parent, double x, double y, double w, double h) {
  if (!parent) return;
  // The same hole as last time needs no work. removeMask sets the stored values to -1, so the next
  // call with that hole draws it again.
  if (hole_[0] == x && hole_[1] == y && hole_[2] == w && hole_[3] == h) return;
  hole_[0] = x, hole_[1] = y, hole_[2] = w, hole_[3] = h;
  for (auto& q : masks_) {
    if (q) continue;
    q = std::make_shared<platform::Quad>(1, 1, 0x000000);
    q->setAlpha(MASK_ALPHA);
  }
  // A hole partly off the stage (the town scrolling under it) leaves a band with no room: its negative size shows
  // no band.
  auto size = [](const std::shared_ptr<platform::Quad>& q, double qx, double qy, double qw, double qh) {
    q->setX(qx);
    q->setY(qy);
    q->setWidth(qw);
    q->setHeight(qh);
  };
  // No width or no height means no hole: one band covers the whole stage. All four are taken off
  // first, so that bands left from an earlier hole do not darken it twice.
  if (w == 0 || h == 0) {
    size(masks_[0], 0, 0, STAGE_W, STAGE_H);
    for (auto& q : masks_) q->removeFromParent();
    place(parent, masks_[0]);
    border_->removeFromParent();
    return;
  }
  // Left and right bands run the full height, and the upper and lower ones only span the hole, so
  // no two overlap and the shade stays even. A hole at (100, 50), 200 by 80, gives a left band 100
  // wide, an upper one 50 high, a right one from x 300 and a lower one from y 130.
  size(masks_[0], 0, 0, x, STAGE_H);
  size(masks_[1], x, 0, w, y);
  size(masks_[2], x + w, 0, STAGE_W - (x + w), STAGE_H);
  size(masks_[3], x, y + h, w, STAGE_H - (y + h));
  for (auto& q : masks_) place(parent, q);
  // The frame reaches 10 beyond the hole at each side and 7 above and below: the hole at (100,
  // 50), 200 by 80, gets a frame at (90, 43), 220 by 94.
  border_->setX(x - 10);
  border_->setY(y - 7);
  border_->setWidth(w + 20);
  border_->setHeight(h + 14);
  parent->addChild(border_);
}

void GuideView::removeMask() {
  border_->removeFromParent();
  for (auto& q : masks_)
    if (q) q->removeFromParent();
  hole_[0] = hole_[1] = hole_[2] = hole_[3] = -1;
}

void GuideView::showMsg(platform::DisplayObjectContainer* parent, const std::string& text, double x, double y,
                        bool listenTouch) {
  if (!parent) return;
  if (!tipOnTop(parent)) parent->addChild(tip_);
  // The label is set only when the text changes, and as HTML only when there are brackets to
  // colour.
  if (text != text_) {
    text_ = text;
    if (text.find("【") != std::string::npos)
      label_->setHtmltext(colourBrackets(text));
    else
      label_->setText(text);
  }
  label_->setX(LABEL_X);
  label_->setY(LABEL_Y);
  tip_->setX(x);
  tip_->setY(y);
  showSkip(parent);
  listen(listenTouch);
}

void GuideView::showSkip(platform::DisplayObjectContainer* parent) {
  if (!parent) return;
  parent->addChild(skipBtn_);
  // The size must be settled before width and height are read, or the button could miss its place
  // 20 from the right and lower edges.
  skipBtn_->validate();
  skipBtn_->setX(STAGE_W - skipBtn_->width() - 20);
  skipBtn_->setY(STAGE_H - skipBtn_->height() - 20);
}

void GuideView::removeMsg() {
  listen(false);
  tip_->removeFromParent();
  skipBtn_->removeFromParent();
  text_.clear();
}

void GuideView::listen(bool on) {
  if (on == listening_) return;
  if (on) {
    auto stage = StageManager::gpuStage;
    // Without a stage listening_ stays false, so the next showMsg tries again.
    if (!stage) return;
    stage->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &GuideView::onStageTouch));
    listenedStage_ = stage;
    listening_ = true;
  } else {
    // The listener is removed from the stage it was added to, even if gpuStage has changed since.
    // That stage is held weakly, so the view does not keep it alive.
    if (auto stage = listenedStage_.lock())
      stage->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &GuideView::onStageTouch));
    listenedStage_.reset();
    listening_ = false;
  }
}

void GuideView::onStageTouch(platform::Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te) return;
  // A touch on an open dialog (or anything else on the message layer) is the dialog's.
  if (auto& msg = GameLayerMgr::msgLayer; msg && te->getTouch(msg.get(), platform::TouchPhase::Ended)) return;
  auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
  // Only the end of a touch counts, not the press or a move, so one tap is reported once it is
  // lifted.
  if (!target || !te->getTouch(target, platform::TouchPhase::Ended)) return;
  GuideCtrl::getInstance().check(GuideTrigger::TOUCH_GUIDE);
}

void GuideView::onSkip(platform::Event&) {
  Alert::show(SKIP_CONFIRM, "", 0,
              AlertCallback([](const AlertCallback::Args&) { GuideCtrl::getInstance().skipAll(); }), {},
              std::string("跳过"), std::string("取消"));
}

void GuideView::startClip() {
  if (!clip_) return;
  clip_->setLoop(true);
  clip_->play();
  // The clip runs on the juggler; the test keeps it from being added a second time when the cursor
  // is shown again.
  if (!platform::Juggler::main().contains(clip_.get())) platform::Juggler::main().add(clip_);
}

void GuideView::stopClip() {
  if (!clip_) return;
  clip_->stop();
  if (auto* j = juggler()) j->remove(clip_.get());
}

void GuideView::showCursor(platform::DisplayObjectContainer* parent, double x, double y) {
  if (!parent) return;
  // Has to come first: it stops a running slide, which would keep moving the shared sprite, and it
  // also takes the sprite off its parent and stops the clip, both of which are set up again below.
  removeMove();
  cursorShowing_ = true;
  parent->addChild(cursor_);
  startClip();
  cursor_->setX(x);
  cursor_->setY(y);
}

void GuideView::removeCursor() {
  // Does nothing while the sprite belongs to the slide, because showMove clears this mark.
  if (!cursorShowing_) return;
  cursorShowing_ = false;
  cursor_->removeFromParent();
  stopClip();
}

void GuideView::showMove(platform::DisplayObjectContainer* parent, double x1, double y1, double x2, double y2) {
  if (!parent) return;
  moveShowing_ = true;
  cursorShowing_ = false;  // the cursor slides for the drag hint now
  if (cursor_->parent() != parent) parent->addChild(cursor_);
  if (!tween_) tween_ = std::make_shared<platform::Tween>(cursor_, 1.0, platform::Ease::EaseInOut);
  // The same two points leave the running slide alone; restarting it on each pass would keep
  // throwing the cursor back to the start.
  if (points_[0] == x1 && points_[1] == y1 && points_[2] == x2 && points_[3] == y2) return;
  points_[0] = x1, points_[1] = y1, points_[2] = x2, points_[3] = y2;
  auto& j = platform::Juggler::main();
  // The tween is taken off the juggler before it is reset, and the cursor is put on the first
  // point before the tween is given its goal, so the slide runs from there to the second point.
  j.remove(tween_.get());
  tween_->reset(cursor_, 1.0, platform::Ease::EaseInOut);
  tween_->setRepeatCount(0);
  cursor_->setX(x1);
  cursor_->setY(y1);
  tween_->moveTo(x2, y2);
  startClip();
  j.add(tween_);
}

void GuideView::removeMove() {
  if (!moveShowing_) return;
  moveShowing_ = false;
  if (auto* j = juggler(); j && tween_) j->remove(tween_.get());
  cursor_->removeFromParent();
  stopClip();
  // Forgets the points, so that the same hint shown later starts anew instead of stopping at the
  // comparison in showMove.
  points_[0] = points_[1] = points_[2] = points_[3] = -1;
}

}  // namespace game
