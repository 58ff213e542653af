/*
 * Shows the pop-up menu for a player row and runs the entry picked from it. A menu is opened by
 * kind: a registered source supplies the entries, or friendEntries does if there is none, and they
 * are stored with the player's data under that kind. build then turns them into buttons and
 * listens on the stage for a touch that should dismiss the menu. At most one menu is open, because
 * opening always closes the previous one first. Closing keeps the stored entries and data, which
 * choose still needs afterwards.
 */
#include "social/menu/DownMenuManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "session/records/PlayerCtrl.h"
#include "shell/startup/StageManager.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/LookPlayerCtrl.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

constexpr const char* kBackground = "chat.menubg";
constexpr const char* kHover = "chat.hoverbg";

FriendCtrl& friends() { return FriendCtrl::getInstance(); }

// The action captures nothing and receives the player's data when it is chosen, so the same entry
// serves every kind of menu.
MenuEntry copyName() {
  // The confirmation appears only if the clipboard reports that it took the name.
  return {lan(DownMenuManager::COPY_NAME_TEXT), true, [](const MenuData& d) {
            if (platform::device::Device::getInstance().setClipboardText(d.Player_Name))
              MessageCtrl::getInstance().showMessage(DownMenuManager::COPIED);
          }};
}

MenuEntry viewCards() {
  return {lan(DownMenuManager::VIEW_CARDS_TEXT), true,
          [](const MenuData& d) { LookPlayerCtrl::getInstance().viewPlayer(d.Player_ActorId, d.Player_Name); }};
}

MenuEntry spar() {
  return {lan(DownMenuManager::SPAR_TEXT), true, [](const MenuData& d) { friends().fightFriend(d.Player_ActorId); }};
}

bool isSelf(int32_t actorId) {
  // An id of 0 never counts as oneself, even while the player's own id is 0. The cast widens the
  // own id, so it is compared as a signed 64-bit number.
  return actorId != 0 && static_cast<int64_t>(PlayerCtrl::getInstance().playerData.Player_ActorId) == actorId;
}

}  // namespace

DownMenuManager& DownMenuManager::getInstance() { return platform::Singleton<DownMenuManager>::getInstance(); }

DownMenuManager::DownMenuManager() = default;

DownMenuManager::~DownMenuManager() {
  // The stage's listener is bound to this object and would otherwise outlive it.
  removeStageListener();
  if (menu_) menu_->removeFromParent();
}

// A kind that matches none of the three gives an empty list, and so a menu without entries.
std::vector<MenuEntry> DownMenuManager::friendEntries(const std::string& kind, const MenuData& data) {
  std::vector<MenuEntry> out;
  if (kind == FRIEND_TYPE) {
    out.push_back(copyName());
    out.push_back({lan(DELETE_TEXT), true, [](const MenuData& d) { friends().removeFriend(d.Player_ActorId); }});
    if (data.CanSendStamina) {
      out.push_back({lan(SEND_STAMINA_TEXT), true, [](const MenuData& d) {
                       friends().sendStamina(d.Player_ActorId);
                       // Shown at once: the server's answer only updates the row.
                       MessageCtrl::getInstance().showMessage(lan(STAMINA_SENT_TEXT));
                     }});
    } else {
      // Enabled but without an action: a tap closes the menu and does nothing more.
      out.push_back({lan(SENT_ALREADY_TEXT), true, {}});
    }
    out.push_back(spar());
    out.push_back(viewCards());
  } else if (kind == FRIEND_APP_TYPE) {
    out.push_back(copyName());
    out.push_back({lan(ACCEPT_TEXT), true, [](const MenuData& d) { friends().agreeAddFriend(d.Player_ActorId); }});
    out.push_back({lan(REFUSE_TEXT), true, [](const MenuData& d) { friends().refuseAddFriend(d.Player_ActorId); }});
    out.push_back(spar());
    out.push_back(viewCards());
  } else if (kind == FRIEND_FIND_TYPE) {
    out.push_back(copyName());
    out.push_back({lan(APPLY_TEXT), true, [](const MenuData& d) { friends().requestAddFriend(d.Player_ActorId); }});
    out.push_back(spar());
    out.push_back(viewCards());
  }
  // Nothing to ask of oneself but one's own name and cards.
  if (isSelf(data.Player_ActorId)) {
    // Entries are recognised by label and disabled instead of removed, so the rows keep their
    // places. In one's own friend menu, copy and view stay active while delete, stamina and spar
    // are disabled.
    const auto copy = lan(COPY_NAME_TEXT), view = lan(VIEW_CARDS_TEXT);
    for (auto& e : out)
      if (e.label != copy && e.label != view) e.enabled = false;
  }
  return out;
}

// An empty source removes the registered one, and the kind falls back to friendEntries.
void DownMenuManager::setEntrySource(const std::string& kind, EntrySource source) {
  if (source)
    sources_[kind] = std::move(source);
  else
    sources_.erase(kind);
}

const std::vector<MenuEntry>& DownMenuManager::entries(const std::string& kind) const {
  // Static, so the reference returned for an unknown kind stays valid after the call.
  static const std::vector<MenuEntry> none;
  auto it = entries_.find(kind);
  return it == entries_.end() ? none : it->second;
}

const MenuData* DownMenuManager::data(const std::string& kind) const {
  auto it = data_.find(kind);
  return it == data_.end() ? nullptr : &it->second;
}

std::vector<std::string> DownMenuManager::labels() const {
  std::vector<std::string> out;
  for (const auto& b : buttons_) out.push_back(b->label());
  return out;
}

void DownMenuManager::createMenu(const platform::TouchEvent& event, const std::string& kind, MenuData data) {
  kind_ = kind;
  data_[kind] = data;
  // Comes before the search for a touch, so an open menu goes away even when no new one can be
  // shown.
  closeMenu();
  const platform::Touch* touch = nullptr;
  // Takes the first touch, then lets any ended one replace it: of moved, ended and began the
  // second is used, and of two ended touches the later.
  for (const auto& t : event.touches())
    if (t && (!touch || t->phase == platform::TouchPhase::Ended)) touch = t.get();
  platform::Stage* stage = nullptr;
  if (touch && touch->target) stage = touch->target->stage();
  // A touch whose target is missing or no longer on a stage still opens the menu, on the main
  // stage.
  if (!stage && touch) stage = StageManager::gpuStage.get();
  if (!touch || !stage) {
    platform::log::info("player menu: no touch on the stage, nothing shown");
    return;
  }
  createMenuAt(*stage, touch->globalX, touch->globalY, kind, std::move(data));
}

void DownMenuManager::createMenuAt(platform::Stage& stage, double x, double y, const std::string& kind, MenuData data) {
  kind_ = kind;
  closeMenu();
  auto src = sources_.find(kind);
  // Must run before data is moved into the map on the next line, since the entries depend on it.
  entries_[kind] = src != sources_.end() ? src->second(data) : friendEntries(kind, data);
  data_[kind] = std::move(data);
  build(stage, x, y);
}

void DownMenuManager::build(platform::Stage& stage, double x, double y) {
  const auto& list = entries_[kind_];
  // Kept inside the stage, its whole ground clear of the right and bottom edges however many entries it has.
  const double h = ENTRY_H * static_cast<double>(list.size());
  // A touch closer to the right edge than MENU_W moves the menu left to stageWidth - MENU_W. The
  // outer max wins on a stage narrower than the menu, which then starts at 0 and keeps its left
  // side visible.
  const double left = std::max(0.0, std::min(x, stage.stageWidth() - MENU_W));
  // At least EDGE_H is kept free below the top edge even for a short menu; a longer one reserves
  // its own height plus EDGE_GAP.
  const double top = std::max(0.0, std::min(y, stage.stageHeight() - std::max(EDGE_H, h + EDGE_GAP)));
  menu_ = std::make_shared<platform::Sprite>();
  menu_->setPosition(left, top);
  // Falls back to a plain stretched image when the nine-part background can't be created.
  if (auto bg = ComponentsFactory::createCommonInstance9Img(kBackground, MENU_W, h))
    menu_->addChild(bg);
  else
    menu_->addChild(ComponentsFactory::createCommonInstanceImg(kBackground, 0, 0, MENU_W, h));
  auto tf = ComponentsFactory::defaultTF();
  tf.size = LABEL_SIZE;
  tf.hAlign = platform::HAlign::Center;
  tf.vAlign = platform::VAlign::Center;
  auto disabledTf = ComponentsFactory::disableTF();
  disabledTf.size = LABEL_SIZE;
  for (size_t i = 0; i < list.size(); ++i) {
    // The button holds only its index; choose looks the entry up again in the stored list, so that
    // list must keep the order used here.
    auto b = ComponentsFactory::createButton(
        "", kHover, "", list[i].label, [this, i](platform::Event&) { choose(i); }, 0, 0, tf, tf, disabledTf);
    b->setWidth(BUTTON_W);
    b->setHeight(BUTTON_H);
    b->setPosition(BUTTON_X, BUTTON_Y + BUTTON_STEP * static_cast<double>(i));
    b->setIsEnabled(list[i].enabled);
    menu_->addChild(b);
    buttons_.push_back(std::move(b));
  }
  stage.addChild(menu_);
  // Held weakly, so this manager does not keep the stage alive just to be able to remove its
  // listener.
  stage_ = stage.weak_from_this();
  stage.addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &DownMenuManager::onStageTouch));
}

void DownMenuManager::onStageTouch(platform::Event& event) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te || !menu_) return;
  for (const auto& t : te->touches()) {
    if (!t) continue;
    const bool outsideBegin = t->phase == platform::TouchPhase::Began && !t->isTouching(menu_.get());
    // The touch that ends a drag of the friends list opens no menu.
    const bool afterScroll = t->phase == platform::TouchPhase::Ended && friends().listIsMove;
    if (outsideBegin || afterScroll) {
      // Cleared on either way of closing, so an old drag does not also dismiss the next menu.
      friends().listIsMove = false;
      closeMenu();
      // Stops at once because closeMenu has dropped menu_, which the check of the next touch would
      // dereference.
      return;
    }
  }
}

// Does nothing when the stage is gone or no menu was built, and the reset makes a repeated call
// harmless.
void DownMenuManager::removeStageListener() {
  if (auto s = stage_.lock())
    s->removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &DownMenuManager::onStageTouch));
  stage_.reset();
}

// May be called with no menu open, as each opening does. It is also what empties buttons_, so
// build always starts from an empty list.
void DownMenuManager::closeMenu() {
  removeStageListener();
  if (menu_) {
    menu_->removeFromParent();
    menu_.reset();
  }
  buttons_.clear();
}

void DownMenuManager::choose(size_t index) {
  // Closed before the action runs, so a menu opened by the action itself is not closed again here.
  closeMenu();
  const auto& list = entries(kind_);
  const MenuData* d = data(kind_);
  // The entries may have been replaced since the button was made, so the index is checked against
  // the present list.
  if (!d || index >= list.size()) return;
  const MenuEntry entry = list[index];  // the action may reopen a menu and replace the list
  if (entry.enabled && entry.action) entry.action(*d);
}

}  // namespace game
