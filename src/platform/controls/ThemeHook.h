#pragma once
// Styles controls as they are added to a watched container (anywhere below it, also when a whole subtree
// arrives at once): each control of a registered kind is styled once, before its first validation. A kind is a
// class (exactly, or with its subclasses) and optionally a style name; initializers registered with a style name
// take precedence over the plain one for controls that carry that name.
//   ThemeHook theme(stage);
//   theme.setInitializer<Callout>([](Callout& c) { c.setBackgroundSkin(...); });
//   theme.setInitializer<ToggleButton>(styleTab, TabBar::TAB_STYLE_NAME);
//   theme.setInitializer<Screen>(styleScreen, {}, /*andSubclasses=*/true);
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

class ThemeHook {
 public:
  explicit ThemeHook(const std::shared_ptr<DisplayObjectContainer>& root);
  ~ThemeHook();
  ThemeHook(const ThemeHook&) = delete;
  ThemeHook& operator=(const ThemeHook&) = delete;

  template <class T>
  void setInitializer(std::function<void(T&)> init, const std::string& styleName = {}, bool andSubclasses = false) {
    Entry e;
    e.type = std::type_index(typeid(T));
    e.styleName = styleName;
    e.subclasses = andSubclasses;
    e.matches = [](Control& c) { return dynamic_cast<T*>(&c) != nullptr; };
    e.apply = [init = std::move(init)](Control& c) {
      if (auto* t = dynamic_cast<T*>(&c)) init(*t);
    };
    add(std::move(e));
  }
  template <class T>
  void clearInitializer(const std::string& styleName = {}) {
    clear(std::type_index(typeid(T)), styleName);
  }

  // Styles one control now if it has not been styled (also used for controls made outside the watched tree).
  void styleNow(Control& control);

 private:
  struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::string styleName;
    bool subclasses = false;
    std::function<bool(Control&)> matches;
    std::function<void(Control&)> apply;
  };
  void add(Entry e);
  void clear(std::type_index type, const std::string& styleName);
  void onAdded(Event& e);
  void processTree(DisplayObject* o);

  std::weak_ptr<DisplayObjectContainer> root_;
  std::vector<Entry> entries_;
};

}  // namespace platform
