#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform {
class Stage;
class TouchEvent;
struct Point;
}  // namespace platform

namespace game {

// The player a menu acts on.
struct MenuData {
  int32_t Player_ActorId = 0;
  std::string Player_Name;
  bool CanSendStamina = false;  // "friend_type" only
};

// One entry of a menu: its label, whether it can be chosen, and what it does with the menu's player.
struct MenuEntry {
  std::string label;
  bool enabled = true;
  std::function<void(const MenuData&)> action;
};

// The small pop-up menu of actions on a player, opened at a touch: the friend kinds with their fixed entries,
// and kinds whose entries the opener supplies (the chat's). One menu at most is shown; a touch that begins
// outside it, or ends after the friends list has scrolled, closes it.
class DownMenuManager {
 public:
  static constexpr const char* FRIEND_TYPE = "friend_type";
  static constexpr const char* FRIEND_APP_TYPE = "friend_app_type";
  static constexpr const char* FRIEND_FIND_TYPE = "friend_find_type";
  static constexpr const char* CHAT_TYPE = "chat_type";

  static constexpr double MENU_W = 116;
  static constexpr double ENTRY_H = 40;
  static constexpr double BUTTON_W = 110, BUTTON_H = 38;
  static constexpr double BUTTON_X = 3, BUTTON_Y = 3, BUTTON_STEP = 39;
  static constexpr double EDGE_H = 239;   // the menu's top stays this far above the stage's bottom
  static constexpr double EDGE_GAP = 10;  // and its ground at least this far
  static constexpr float LABEL_SIZE = 24;

  static constexpr int32_t COPY_NAME_TEXT = 493;
  static constexpr int32_t DELETE_TEXT = 638;
  static constexpr int32_t SEND_STAMINA_TEXT = 641;
  static constexpr int32_t SENT_ALREADY_TEXT = 627;
  static constexpr int32_t ACCEPT_TEXT = 635;
  static constexpr int32_t REFUSE_TEXT = 637;
  static constexpr int32_t APPLY_TEXT = 639;
  static constexpr int32_t SPAR_TEXT = 623;
  static constexpr int32_t VIEW_CARDS_TEXT = 497;
  static constexpr int32_t STAMINA_SENT_TEXT = 498;
  static constexpr const char* COPIED = "复制成功";

  // The entries of a kind for one player, built anew at each opening.
  using EntrySource = std::function<std::vector<MenuEntry>(const MenuData&)>;

  static DownMenuManager& getInstance();
  DownMenuManager();
  ~DownMenuManager();

  // Opens the menu of the kind for the player at the event's touch on the root; nothing without such a touch.
  // Callers call it from their own touch-ended handler with that event.
  void createMenu(const platform::TouchEvent& event, const std::string& kind, MenuData data);
  // The same at a point of the stage.
  void createMenuAt(platform::Stage& stage, double x, double y, const std::string& kind, MenuData data);
  // A kind whose entries the opener supplies; an empty source forgets the kind.
  void setEntrySource(const std::string& kind, EntrySource source);

  // Runs the entry at the index of the current kind's list, after closing the menu. Disabled entries and a kind
  // without stored data do nothing.
  void choose(size_t index);
  void closeMenu();

  bool isOpen() const { return static_cast<bool>(menu_); }
  const std::shared_ptr<platform::Sprite>& menu() const { return menu_; }
  const std::vector<std::shared_ptr<platform::Button>>& buttons() const { return buttons_; }
  const std::string& currentKind() const { return kind_; }
  const std::vector<MenuEntry>& entries(const std::string& kind) const;
  const MenuData* data(const std::string& kind) const;
  std::vector<std::string> labels() const;

  // The fixed entries of a friend kind (empty for other kinds). On the player's own name only copying the name
  // and viewing the cards can be chosen.
  static std::vector<MenuEntry> friendEntries(const std::string& kind, const MenuData& data);

 private:
  void build(platform::Stage& stage, double x, double y);
  void onStageTouch(platform::Event& event);
  void removeStageListener();

  std::string kind_;
  std::map<std::string, MenuData> data_;
  std::map<std::string, std::vector<MenuEntry>> entries_;
  std::map<std::string, EntrySource> sources_;
  std::shared_ptr<platform::Sprite> menu_;
  std::vector<std::shared_ptr<platform::Button>> buttons_;
  std::weak_ptr<platform::DisplayObject> stage_;
};

}  // namespace game
