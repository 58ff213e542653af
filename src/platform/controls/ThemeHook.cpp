/*
 * Runs registered initializers on controls found below a weakly held root, walking the whole
 * subtree of each object that is added. Registering an entry walks the existing tree too, but a
 * control is marked once an initializer has run on it, so later entries reach only controls still
 * unmarked.
 */
#include "platform/controls/ThemeHook.h"

#include "platform/core/Log.h"

namespace platform {

ThemeHook::ThemeHook(const std::shared_ptr<DisplayObjectContainer>& root) : root_(root) {
  if (!root) {
    log::warn("controls: theme without a container to watch");
    return;
  }
  root->addEventListener(DisplayEvents::ADDED, Listener::bind(this, &ThemeHook::onAdded));
}

ThemeHook::~ThemeHook() {
  if (auto r = root_.lock()) r->removeEventListener(DisplayEvents::ADDED, Listener::bind(this, &ThemeHook::onAdded));
}

void ThemeHook::add(Entry e) {
  // Keeps one entry per type and style name: registering the same pair again replaces the earlier
  // one.
  clear(e.type, e.styleName);
  entries_.push_back(std::move(e));
  // What is there already gets the new styling too.
  if (auto r = root_.lock()) processTree(r.get());
}

void ThemeHook::clear(std::type_index type, const std::string& styleName) {
  std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.styleName == styleName; });
}

void ThemeHook::styleNow(Control& c) {
  if (c.isStyled()) return;
  const std::type_index t(typeid(c));
  auto kind = [&](const Entry& e) { return e.subclasses ? e.matches(c) : e.type == t; };
  // A first pass looks for a fitting named entry; if there is one, the unnamed entries are skipped
  // for this control.
  bool named = false;
  for (const auto& e : entries_)
    if (!e.styleName.empty() && c.hasStyleName(e.styleName) && kind(e)) named = true;
  bool any = false;
  // Copies: an initializer may register more.
  std::vector<Entry> entries = entries_;
  for (const auto& e : entries) {
    if (!kind(e)) continue;
    if (named ? (!e.styleName.empty() && c.hasStyleName(e.styleName)) : e.styleName.empty()) {
      e.apply(c);
      any = true;
    }
  }
  // Stays unmarked when nothing fitted, so a later add() can still style it.
  if (any) c.markStyled();
}

void ThemeHook::processTree(DisplayObject* o) {
  if (!o) return;
  if (auto* c = dynamic_cast<Control*>(o)) styleNow(*c);
  if (auto* box = dynamic_cast<DisplayObjectContainer*>(o)) {
    // Walks a copy, since an initializer may change the child list.
    std::vector<DisplayObjectPtr> kids = box->children();
    for (auto& k : kids) processTree(k.get());
  }
}

void ThemeHook::onAdded(Event& e) {
  auto* o = dynamic_cast<DisplayObject*>(e.target());
  processTree(o);
}

}  // namespace platform
