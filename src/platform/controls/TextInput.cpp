/*
 * An editable text field that takes keys, typed text and IME composition from the stage while it
 * has focus. text32_ holds the text as code points and anchor_ and caret_ index into it; edits
 * change it and then call textChanged(), which refreshes the UTF-8 copy and raises CHANGE. A
 * composition is kept apart and merged in only for display, by refreshField(). At most one input
 * has focus, through g_focused, and setFocus() and clearFocus() pair the stage listeners, the text
 * service and the blink timer. draw() picks the background, sizes the field and scrolls it to the
 * caret.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <set>

#include "platform/controls/Button.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/TextInputService.h"
#include "platform/controls/TouchClaims.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// A plain pointer that owns nothing, so the destructor has to reset it if the focused input goes
// away.
TextInput* g_focused = nullptr;
constexpr int64_t kBlinkMs = 500;
constexpr uint32_t kKeyA = 'A', kKeyC = 'C', kKeyV = 'V', kKeyX = 'X';

}  // namespace

TextInput::TextInput() : TextInput(false) {}

TextInput::TextInput(bool multiline) : multiline_(multiline), view_(std::make_shared<Sprite>()) {
  format_.size = 16;
  format_.color = 0xFFFFFF;
  setQuickHitAreaEnabled(true);
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &TextInput::onTouch));
  addEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &TextInput::onRemovedFromStage));
}

TextInput::~TextInput() {
  *alive_ = false;
  // Releases focus by hand, without the FOCUS_OUT event that clearFocus() would raise from a
  // half-destroyed object.
  if (g_focused == this) {
    g_focused = nullptr;
    TextInputService::getInstance().stop();
  }
  stopBlink();
  listenToStage(false);
}

// --- properties ----------------------------------------------------------------------------------------------

void TextInput::setText(std::string text) {
  if (text == text_) return;
  // Decoding and encoding again keeps text_ and text32_ describing the same characters. The length
  // limit and the restriction are not applied here; they belong to typeText().
  text32_ = text::decodeUtf8(text);
  text_ = text::encodeUtf8(text32_);
  // The selection collapses to the caret, pulled back if the new text is shorter: a caret at 5
  // moves to 2 when the text becomes "hi".
  caret_ = anchor_ = std::min<int>(caret_, static_cast<int>(text32_.size()));
  textChanged();
}

void TextInput::setDisplayAsPassword(bool on) {
  password_ = on;
  invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::setMaxChars(int n) {
  if (n < 0) {
    log::warn("controls: maxChars {} taken as no limit", n);
    n = 0;
  }
  // Zero means no limit. Text already longer is not cut; the limit counts for what is typed or
  // pasted next.
  maxChars_ = n;
}

void TextInput::setRestrict(const std::string& pattern) { restrict_ = TextRestrict(pattern); }

void TextInput::setIsEditable(bool on) {
  editable_ = on;
  if (!on) composition_.clear();
  invalidate(INVALIDATION_FLAG_STATE);
}

void TextInput::setTextFormat(const TextFormat& format) {
  format_ = format;
  invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setBackground(DisplayObjectPtr& slot, DisplayObjectPtr skin) {
  if (slot == skin) return;
  if (slot && slot->parent() == this) slot->removeFromParent();
  slot = std::move(skin);
  // Natural size, recorded before draw() stretches the skin. The skin is not added as a child
  // here, since draw() attaches the one background that suits the current state.
  if (slot) bgSizes_[slot.get()] = {slot->width(), slot->height()};
  invalidate(INVALIDATION_FLAG_SKIN);
}

void TextInput::setBackgroundSkin(DisplayObjectPtr skin) { setBackground(bg_, std::move(skin)); }
void TextInput::setBackgroundFocusedSkin(DisplayObjectPtr skin) { setBackground(bgFocused_, std::move(skin)); }
void TextInput::setBackgroundDisabledSkin(DisplayObjectPtr skin) { setBackground(bgDisabled_, std::move(skin)); }

void TextInput::setPaddings(double top, double right, double bottom, double left) {
  padTop_ = top;
  padRight_ = right;
  padBottom_ = bottom;
  padLeft_ = left;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void TextInput::setIsEnabled(bool enabled) {
  // Focus goes first, so FOCUS_OUT is raised while the input still counts as enabled.
  if (!enabled) clearFocus();
  Control::setIsEnabled(enabled);
}

// --- focus ---------------------------------------------------------------------------------------------------

TextInput* TextInput::focusedInput() { return g_focused; }
bool TextInput::hasFocus() const { return g_focused == this; }

void TextInput::setFocus() {
  if (g_focused == this) return;
  if (!isEnabled() || isDisposed()) return;
  if (!stage()) {
    log::warn("controls: a text input off the stage cannot take focus");
    return;
  }
  // The previous input lets go before this one takes over, so its FOCUS_OUT comes before this
  // FOCUS_IN, and its stop() does not end the text service started below.
  if (g_focused) g_focused->clearFocus();
  g_focused = this;
  listenToStage(true);
  TextInputService::getInstance().start();
  startBlink();
  invalidate(INVALIDATION_FLAG_STATE);
  // The caret rectangle is needed at once, so the pending layout is run now instead of waiting for
  // the next frame.
  validate();
  if (DisplayRuntime* rt = DisplayRuntime::current()) {
    Rectangle c = field_->getCaretRect(caret_);
    // Two corners of a strip one unit wide at the caret are converted to device coordinates to
    // tell the text service where typing happens. The size is held to at least 1, since a strip
    // 0.5 device pixels wide would be cut to 0.
    Point a = field_->localToGlobal({c.x, c.y}), b = field_->localToGlobal({c.x + 1, c.bottom()});
    Point da = rt->stageToDevice(a.x, a.y), db = rt->stageToDevice(b.x, b.y);
    TextInputService::getInstance().setInputRect(int(da.x), int(da.y), std::max(1, int(db.x - da.x)),
                                                 std::max(1, int(db.y - da.y)));
  }
  dispatchEventWith(FOCUS_IN);
}

void TextInput::clearFocus() {
  if (g_focused != this) return;
  // Reset before anything else, so hasFocus() is already false for the FOCUS_OUT handlers and a
  // nested call returns at once.
  g_focused = nullptr;
  listenToStage(false);
  stopBlink();
  TextInputService::getInstance().stop();
  const bool composing = !composition_.empty();
  composition_.clear();
  dragSelecting_ = false;
  // The composition was part of the displayed text, so the text has to be refreshed without it.
  if (composing) invalidate(INVALIDATION_FLAG_DATA);
  invalidate(INVALIDATION_FLAG_STATE);
  dispatchEventWith(FOCUS_OUT);
}

void TextInput::listenToStage(bool on) {
  // Removes the old listeners first, so repeated calls do not double them. The stage is remembered
  // because stage() may no longer return it when the listeners have to come off.
  if (listenedStage_) {
    listenedStage_->removeEventListener(TouchEvent::TOUCH, Listener::bind(this, &TextInput::onStageTouch));
    listenedStage_->removeEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &TextInput::onKeyDown));
    listenedStage_->removeEventListener(TextEvents::TEXT_INPUT, Listener::bind(this, &TextInput::onTextInput));
    listenedStage_->removeEventListener(TextEvents::TEXT_EDITING, Listener::bind(this, &TextInput::onTextEditing));
    listenedStage_ = nullptr;
  }
  if (!on) return;
  listenedStage_ = stage();
  if (!listenedStage_) return;
  listenedStage_->addEventListener(TouchEvent::TOUCH, Listener::bind(this, &TextInput::onStageTouch));
  listenedStage_->addEventListener(KeyboardEvent::KEY_DOWN, Listener::bind(this, &TextInput::onKeyDown));
  listenedStage_->addEventListener(TextEvents::TEXT_INPUT, Listener::bind(this, &TextInput::onTextInput));
  listenedStage_->addEventListener(TextEvents::TEXT_EDITING, Listener::bind(this, &TextInput::onTextEditing));
}

void TextInput::startBlink() {
  stopBlink();
  blinkOn_ = true;
  // The callback holds the input by plain pointer and checks this weak pointer before using it.
  std::weak_ptr<bool> alive = alive_;
  blinkTimer_ = App::instance().timers().setInterval(
      [this, alive] {
        if (alive.expired()) return;
        blinkOn_ = !blinkOn_;
        // A selection is shown without a caret, so the caret blinks only when the selection is
        // empty.
        if (field_) field_->setShowCaret(blinkOn_ && hasFocus() && selectionBeginIndex() == selectionEndIndex());
      },
      kBlinkMs);
}

void TextInput::stopBlink() {
  // Inputs may be destroyed after the App, when there are no timers left to clear.
  if (blinkTimer_ && App::exists()) App::instance().timers().clear(blinkTimer_);
  blinkTimer_ = 0;
}

void TextInput::onRemovedFromStage(Event&) {
  // The end of a touch in progress may not arrive off the stage; a stale id would make onTouch()
  // ignore new touches once the input is back.
  touchId_ = -1;
  clearFocus();
}

// --- editing -------------------------------------------------------------------------------------------------

int TextInput::selectionBeginIndex() const { return std::min(anchor_, caret_); }
int TextInput::selectionEndIndex() const { return std::max(anchor_, caret_); }

void TextInput::selectRange(int begin, int end) {
  const int n = static_cast<int>(text32_.size());
  // begin becomes the fixed end and end the moving one, and they may come in either order:
  // selectRange(4, 1) selects 1..4 with the caret at 1. Both are clamped to the text.
  anchor_ = std::clamp(begin, 0, n);
  caret_ = std::clamp(end, 0, n);
  invalidate(INVALIDATION_FLAG_SELECTED);
}

std::string TextInput::composition() const { return text::encodeUtf8(composition_); }

void TextInput::textChanged() {
  // Has to follow every edit of text32_, or text_ would still hold the old text.
  text_ = text::encodeUtf8(text32_);
  invalidate(INVALIDATION_FLAG_DATA);
  dispatchEventWith(CHANGE);
}

void TextInput::eraseSelection() {
  const int b = selectionBeginIndex(), e = selectionEndIndex();
  text32_.erase(b, e - b);
  // Both ends move to the start of the removed part, where replaceSelection() then inserts.
  caret_ = anchor_ = b;
}

void TextInput::replaceSelection(const std::u32string& s) {
  eraseSelection();
  // Replacing 1..3 of "abcd" with "XYZ" gives "aXYZd" and leaves the caret at 4, after the
  // inserted text.
  text32_.insert(caret_, s);
  caret_ = anchor_ = caret_ + static_cast<int>(s.size());
}

void TextInput::typeText(std::u32string s) {
  if (!editable_ || !isEnabled()) return;
  std::u32string accepted;
  for (char32_t c : s) {
    if (c == U'\r') c = U'\n';
    // A line break depends only on the multiline setting and skips the restriction. Other control
    // characters are dropped, so "a", tab, "b" becomes "ab".
    if (c == U'\n' ? multiline_ : (c >= 0x20 && restrict_.allows(c))) accepted.push_back(c);
  }
  if (accepted.size() < s.size()) log::debug("controls: {} typed characters refused", s.size() - accepted.size());
  if (maxChars_ > 0) {
    // Selected characters are about to be replaced, so they do not count against the limit: with a
    // limit of 10 and 9 characters, 3 of them selected, 6 are kept and there is room for 4. Longer
    // input is cut at its end.
    const int kept = static_cast<int>(text32_.size()) - (selectionEndIndex() - selectionBeginIndex());
    const int room = std::max(0, maxChars_ - kept);
    if (static_cast<int>(accepted.size()) > room) accepted.resize(room);
  }
  // Nothing to insert and nothing to replace: the text stays as it is and no CHANGE is raised.
  if (accepted.empty() && selectionBeginIndex() == selectionEndIndex()) return;
  replaceSelection(accepted);
  textChanged();
}

void TextInput::moveCaret(int to, bool extend) {
  // Callers may pass caret_ - 1 or caret_ + 1 without checking the ends of the text. With extend
  // the anchor stays put, so the selection grows or shrinks from there.
  caret_ = std::clamp(to, 0, static_cast<int>(text32_.size()));
  if (!extend) anchor_ = caret_;
  // Shows the caret right after a move, even if it was in the dark half of its blink.
  blinkOn_ = true;
  invalidate(INVALIDATION_FLAG_SELECTED);
}

void TextInput::onTextInput(Event& e) {
  if (!hasFocus()) return;
  const std::string* s = e.dataAs<std::string>();
  if (!s) return;
  const bool composing = !composition_.empty();
  // Committed text takes the place of the composition. The display is refreshed even if typeText()
  // then refuses every character.
  composition_.clear();
  if (composing) invalidate(INVALIDATION_FLAG_DATA);
  typeText(text::decodeUtf8(*s));
}

void TextInput::onTextEditing(Event& e) {
  if (!hasFocus() || !editable_) return;
  const TextEditing* ed = e.dataAs<TextEditing>();
  if (!ed) return;
  // Composed text stays out of text32_ until it is committed through onTextInput(), so it raises
  // no CHANGE and does not count against the length limit.
  composition_ = text::decodeUtf8(ed->text);
  compositionCursor_ = std::clamp(ed->start, 0, static_cast<int>(composition_.size()));
  invalidate(INVALIDATION_FLAG_DATA);
}

void TextInput::onKeyDown(Event& e) {
  if (!hasFocus()) return;
  auto& k = static_cast<KeyboardEvent&>(e);
  if (!composition_.empty()) return;  // the IME has the keys while it composes
  const uint32_t code = k.keyCode();
  const bool shift = k.shiftKey();
  const int n = static_cast<int>(text32_.size());
  const bool hasSelection = selectionBeginIndex() != selectionEndIndex();
  // With Ctrl held, a key is either a shortcut or ignored; it does not go on to the editing keys
  // below.
  if (k.ctrlKey()) {
    if (code == kKeyA) {
      selectRange(0, n);
    } else if ((code == kKeyC || code == kKeyX) && hasSelection) {
      // What a password display hides is not handed out.
      if (password_) return;
      TextInputService::getInstance().setClipboardText(
          text::encodeUtf8(text32_.substr(selectionBeginIndex(), selectionEndIndex() - selectionBeginIndex())));
      // A read-only input still copies on Ctrl+X but keeps its text.
      if (code == kKeyX && editable_) {
        eraseSelection();
        textChanged();
      }
    } else if (code == kKeyV) {
      // Pasting goes through typeText(), so it obeys the same restriction, length limit and
      // editable state as typing.
      typeText(text::decodeUtf8(TextInputService::getInstance().clipboardText()));
    }
    return;
  }
  switch (code) {
    case Keyboard::BACKSPACE:
    case Keyboard::DELETE:
      if (!editable_) return;
      // With a selection both keys do the same: they remove it and no character beyond it.
      if (hasSelection) {
        eraseSelection();
      } else if (code == Keyboard::BACKSPACE && caret_ > 0) {
        text32_.erase(caret_ - 1, 1);
        caret_ = anchor_ = caret_ - 1;
      } else if (code == Keyboard::DELETE && caret_ < n) {
        text32_.erase(caret_, 1);
      } else {
        // Backspace at the start or Delete at the end changes nothing, so no CHANGE is raised.
        return;
      }
      textChanged();
      return;
    case Keyboard::LEFT:
      // Without Shift an arrow first collapses a selection to the side it points to: from 2..5,
      // Left goes to 2 and Right to 5, wherever the caret was.
      moveCaret(!shift && hasSelection ? selectionBeginIndex() : caret_ - 1, shift);
      return;
    case Keyboard::RIGHT:
      moveCaret(!shift && hasSelection ? selectionEndIndex() : caret_ + 1, shift);
      return;
    case Keyboard::HOME:
      moveCaret(0, shift);
      return;
    case Keyboard::END:
      moveCaret(n, shift);
      return;
    case Keyboard::ENTER:
      if (multiline_)
        typeText(U"\n");
      else
        submit();
      return;
    case Keyboard::TAB:
      tabTo(shift);
      return;
    default:
      return;
  }
}

void TextInput::submit() {
  std::weak_ptr<bool> alive = alive_;
  dispatchEventWith(ENTER);
  // An ENTER handler may have destroyed this input, for instance by closing its form, so no member
  // is touched before this check.
  if (alive.expired()) return;
  auto button = submit_.lock();
  if (!button || !button->isEnabled() || !button->stage() || !button->hasVisibleArea()) return;
  // A button can be visible itself and still sit in a hidden container, so its ancestors are
  // checked as well.
  for (auto* p = button->parent(); p; p = p->parent())
    if (!p->hasVisibleArea()) return;
  button->press();
}

bool TextInput::canTakeFocus() const {
  // Stricter than setFocus(), which accepts read-only and hidden inputs; this decides what the Tab
  // key can reach.
  if (!stage() || !isEnabled() || !editable_ || !hasVisibleArea()) return false;
  for (auto* p = parent(); p; p = p->parent())
    if (!p->hasVisibleArea()) return false;
  return true;
}

namespace {

void collectInputs(DisplayObjectContainer& c, std::vector<TextInput*>& out) {
  for (const auto& child : c.children()) {
    // Skipping a hidden container skips everything inside it. The walk goes depth first in child
    // order, so Tab follows the display list and not the positions on screen.
    if (!child || !child->hasVisibleArea()) continue;
    if (auto* input = dynamic_cast<TextInput*>(child.get())) {
      if (input->canTakeFocus()) out.push_back(input);
      continue;
    }
    if (auto* sub = dynamic_cast<DisplayObjectContainer*>(child.get())) collectInputs(*sub, out);
  }
}

}  // namespace

std::vector<TextInput*> TextInput::tabOrder(DisplayObjectContainer& scope) {
  std::vector<TextInput*> out;
  collectInputs(scope, out);
  return out;
}

void TextInput::tabTo(bool back) {
  // The form is the pop-up that holds this input, or else the whole stage.
  DisplayObjectContainer* scope = stage();
  if (PopUpManager::exists())
    for (auto* p = parent(); p; p = p->parent())
      if (PopUpManager::getInstance().isPopUp(p)) {
        // Walking upwards, the nearest pop-up wins, which keeps Tab inside the innermost one.
        scope = p;
        break;
      }
  if (!scope) return;
  auto order = tabOrder(*scope);
  auto at = std::find(order.begin(), order.end(), this);
  if (order.empty() || (order.size() == 1 && at != order.end())) return;
  size_t i = at == order.end() ? 0 : static_cast<size_t>(at - order.begin());
  size_t n = order.size();
  // Wraps at both ends: with 3 inputs, going back from index 0 gives (0 + 3 - 1) % 3 = 2. Adding n
  // first keeps the unsigned index from dropping below zero. If this input is not in the list
  // itself, for instance because it is read-only, Tab starts at the first one and Shift+Tab at the
  // last.
  size_t next = at == order.end() ? (back ? n - 1 : 0) : (back ? (i + n - 1) % n : (i + 1) % n);
  order[next]->setFocus();
  order[next]->selectRange(0, static_cast<int>(order[next]->text32_.size()));
}

// --- touches -------------------------------------------------------------------------------------------------

int TextInput::caretAt(const Touch& t) const {
  if (!field_) return caret_;
  Point p = t.getLocation(field_.get());
  int i = field_->getCaretIndexAtPoint(p.x, p.y);
  // The field may be showing a composition after the caret; indices past the caret shift back.
  const int comp = static_cast<int>(composition_.size());
  // With the caret at 3 and 2 composed characters, a displayed index of 6 means 4 in the text,
  // while 4 lies inside the composition and becomes 3.
  if (comp > 0 && i > caret_) i = std::max(caret_, i - comp);
  return std::clamp(i, 0, static_cast<int>(text32_.size()));
}

void TextInput::onTouch(Event& e) {
  if (!isEnabled()) return;
  auto& te = static_cast<TouchEvent&>(e);
  if (touchId_ < 0) {
    const Touch* t = te.getTouch(this, TouchPhase::Began);
    if (!t) return;
    touchId_ = t->id;
    // A focused input places the caret on touch down and selects while dragging. An unfocused one
    // waits for the release, so that a touch which turns into a scroll does not open it.
    if (hasFocus()) {
      moveCaret(caretAt(*t), false);
      dragSelecting_ = true;
    }
    return;
  }
  const Touch* t = te.getTouch(this, std::nullopt, touchId_);
  if (!t) return;
  if (t->phase == TouchPhase::Moved && dragSelecting_) {
    moveCaret(caretAt(*t), true);
  } else if (t->phase == TouchPhase::Ended) {
    const int id = touchId_;
    touchId_ = -1;
    dragSelecting_ = false;
    // Another control may have claimed the touch while it moved; then its release does not count
    // as a tap here.
    if (TouchClaims::getInstance().isClaimedByOther(id, this) || hasFocus()) return;
    Stage* s = stage();
    // The release point is tested against the whole stage, so lifting the finger outside the
    // input, or where something else covers it, does not give focus.
    DisplayObject* hit = s ? s->hitTest(s->globalToLocal({t->globalX, t->globalY})) : nullptr;
    if (!hit || !contains(hit)) return;
    // Read before setFocus(), whose layout may scroll the field under the finger.
    const int at = caretAt(*t);
    setFocus();
    moveCaret(at, false);
  }
}

void TextInput::onStageTouch(Event& e) {
  if (!hasFocus()) return;
  auto& te = static_cast<TouchEvent&>(e);
  // Any new touch outside the input ends its focus; touches on the input are left to onTouch().
  for (const Touch* t : te.getTouches(nullptr, TouchPhase::Began))
    if (!t->isTouching(this)) {
      clearFocus();
      return;
    }
}

// --- drawing -------------------------------------------------------------------------------------------------

void TextInput::initialize() {
  field_ = std::make_shared<TextField>(0, 0, "", format_);
  // Neither the field nor its clipping view takes touches, so they land on the input itself.
  field_->setTouchable(false);
  view_->setTouchable(false);
  view_->addChild(field_);
  addChild(view_);
}

void TextInput::refreshField() {
  // One star per code point keeps displayed indices equal to those of text32_.
  std::u32string shown = password_ ? std::u32string(text32_.size(), U'*') : text32_;
  const int comp = static_cast<int>(composition_.size());
  // With "abc", the caret at 1 and "xy" being composed, the field shows "axybc" with 1..3 marked
  // as its selection.
  if (comp > 0) shown.insert(caret_, composition_);
  if (!(field_->format() == format_)) field_->setFormat(format_);
  std::string utf8 = text::encodeUtf8(shown);
  // Unchanged text is not set again, which spares the field needless work on redraws.
  if (field_->text() != utf8) field_->setText(utf8);
  const bool focused = hasFocus();
  if (comp > 0) {
    field_->setSelection(caret_, caret_ + comp);
    field_->setCaretIndex(caret_ + compositionCursor_);
  } else {
    // Without focus the selection is hidden but anchor_ and caret_ are kept.
    field_->setSelection(focused ? selectionBeginIndex() : 0, focused ? selectionEndIndex() : 0);
    field_->setCaretIndex(caret_);
  }
  field_->setShowCaret(focused && blinkOn_ && (comp > 0 || selectionBeginIndex() == selectionEndIndex()));
}

void TextInput::draw() {
  DisplayObjectPtr bg = bg_;
  if (!isEnabled() && bgDisabled_)
    bg = bgDisabled_;
  else if (hasFocus() && bgFocused_)
    bg = bgFocused_;
  if (bg != bgShown_) {
    // setBackground() may have detached the old skin already, hence the parent check.
    if (bgShown_ && bgShown_->parent() == this) removeChild(bgShown_.get());
    bgShown_ = bg;
    // Index 0 puts the background behind the text.
    if (bg) addChildAt(bg, 0);
  }
  if (multiline_) {
    field_->setWordWrap(true);
    field_->setAutoSize(TextFieldAutoSize::Vertical);
  } else {
    field_->setWordWrap(false);
    field_->setAutoSize(TextFieldAutoSize::BothDirections);
  }
  refreshField();

  double bw = 0, bh = 0;
  if (bgShown_) std::tie(bw, bh) = bgSizes_[bgShown_.get()];
  const double lineH = field_->boxHeight();
  // Without an explicit size the input is as wide as its background but at least 160, and tall
  // enough for the text and paddings: a box of 20 with paddings of 4 needs 28, even over a
  // background of 24.
  setSizeInternal(std::max(bw, 160.0), std::max(bh, lineH + padTop_ + padBottom_), false);
  const double w = actualWidth(), h = actualHeight();
  if (bgShown_) {
    bgShown_->setPosition(0, 0);
    resizeSkin(*bgShown_, w, h);
  }
  const double innerW = std::max(0.0, w - padLeft_ - padRight_), innerH = std::max(0.0, h - padTop_ - padBottom_);
  if (multiline_ && field_->boxWidth() != innerW) field_->setWidth(innerW);
  view_->setPosition(padLeft_, padTop_);
  // Set before scrollToCaret(), which reads the visible size back from this rectangle.
  view_->setClipRect(Rectangle{0, 0, innerW, innerH});
  // A line taller than the view is centred too: pinned to the top, its glyphs' lower half was cut off.
  if (!multiline_) field_->setY((innerH - field_->boxHeight()) / 2);
  scrollToCaret();
}

void TextInput::scrollToCaret() {
  const Rectangle view = *view_->clipRect();
  // While composing, the caret to keep in view is the one inside the composition.
  const int at = caret_ + (composition_.empty() ? 0 : compositionCursor_);
  Rectangle c = field_->getCaretRect(at);
  if (multiline_) {
    double y = field_->y();
    // The bottom is fitted before the top, so the top wins when the caret is taller than the view.
    if (c.bottom() + y > view.height) y = view.height - c.bottom();
    if (c.y + y < 0) y = -c.y;
    field_->setY(std::min(0.0, y));
  } else {
    double x = field_->x();
    // In a view 100 wide, a caret whose right edge is at 130 moves the field to x -30, just far
    // enough to show it.
    if (c.right() + x > view.width) x = view.width - c.right();
    if (c.x + x < 0) x = -c.x;
    // No empty room at the end while the text is longer than the view.
    x = std::max(x, std::min(0.0, view.width - field_->boxWidth()));
    field_->setX(std::min(0.0, x));
  }
}

void TextInput::dispose() {
  clearFocus();
  stopBlink();
  // The set holds a skin used for several states just once, so it is disposed once. A skin that is
  // currently a child is left to the base class.
  for (DisplayObject* s : std::set<DisplayObject*>{bg_.get(), bgFocused_.get(), bgDisabled_.get()})
    if (s && s->parent() != this) s->dispose();
  Control::dispose();
}

}  // namespace platform
