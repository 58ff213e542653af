#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

// What the callers of a feature controller may ask of it besides opening its view. Every call has a default
// that does nothing, so a controller implements only the ones it has.
class IViewCtrl {
 public:
  virtual ~IViewCtrl() = default;
  virtual void openView(std::any data) = 0;
  // The screen id the view returns to (CardListCtrl.preScreen, CardStrengthCtrl.preScreen ...); "" for none.
  virtual void preScreen(const std::string& screenId) { (void)screenId; }
  // The card the view opens on (CardStrengthCtrl.setSelectCardId ...).
  virtual void setSelectCardId(int32_t cardId) { (void)cardId; }
};

// The one way up to a feature's view: controllers are registered under their names ("ArenaCtrl", "MailCtrl"
// ...) by their subsystem's wiring, and callers below them open them by name. A name nobody registered opens
// the placeholder of its screen id through the shell's stand-in controller.
//   CtrlRegistry::add("MailCtrl", std::make_shared<MailViewCtrl>());
//   CtrlRegistry::open("ArenaCtrl", int32_t(2));
class CtrlRegistry {
 public:
  using OpenFn = std::function<void(const std::any& data)>;

  // Replaces an earlier registration of the name; a null controller removes it.
  static void add(const std::string& name, std::shared_ptr<IViewCtrl> ctrl);
  // A controller that only opens; an empty function removes the name.
  static void add(const std::string& name, OpenFn open);
  static void remove(const std::string& name);
  // The registered controller, or null.
  static IViewCtrl* find(const std::string& name);
  static bool has(const std::string& name) { return find(name) != nullptr; }

  // Opens the named controller's view, or the stand-in of its screen id.
  static void open(const std::string& name, std::any data = {});
  static void preScreen(const std::string& name, const std::string& screenId);
  static void setSelectCardId(const std::string& name, int32_t cardId);

  // The screen id a controller opens ("" for a name the shell does not know).
  static std::string screenOf(const std::string& name);
};

}  // namespace game
