/*
 * Draws one recommended player with the shared row parts and a button that sends a friend request.
 * Which players were already applied to is kept in one set for all rows, by actor id, so the mark
 * follows the player when a row is reused. apply() adds to that set and redraw() reads it.
 */
#include "social/friend/FriendListRecommendItem.h"

#include "cards/CardPartModen.h"
#include "platform/core/Singleton.h"
#include "social/friend/FriendCtrl.h"
#include "social/menu/DownMenuManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"

namespace game {

namespace {
// A type of its own gives the set its own Singleton instance, apart from any other set of ids.
struct AppliedIds {
  std::set<int32_t> ids;
};
}  // namespace

FriendListRecommendItem::FriendListRecommendItem() = default;
FriendListRecommendItem::~FriendListRecommendItem() = default;

std::set<int32_t>& FriendListRecommendItem::applied() { return platform::Singleton<AppliedIds>::getInstance().ids; }

void FriendListRecommendItem::initialize() {
  setXlWidth(FriendRowParts::ROW_W);
  setXlHeight(FriendRowParts::ROW_H);
  parts_.build(*this, true);
  add_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", lan(ADD_TEXT),
                                         [this](platform::Event&) { apply(); });
  add_->setWidth(110);
  add_->setHeight(48);
  add_->setPosition(590, (FriendRowParts::ROW_H - 48) / 2);
  addChild(add_);
}

void FriendListRecommendItem::commitData() {
  entry_ = data().object<RecommendInfo>();
  redraw();
}

void FriendListRecommendItem::redraw() {
  if (!entry_ || !add_) return;
  const auto& r = *entry_;
  const auto row = CardPartModen::getCardConfigById(r.cardId);
  // The leader card's level stands beside the mark; the player's own level is not shown.
  parts_.show(row, r.name, r.cardLv, r.power, r.skill, r.camp);
  // show() only hides or shows the head; its picture is filled here from the table row, then
  // scaled, as new content can change its width.
  if (row) {
    parts_.head->updateData(row);
    parts_.fitHead();
  }
  const bool done = applied().count(r.actorId) > 0;
  add_->setLabel(done ? APPLIED : lan(ADD_TEXT));
  add_->setIsEnabled(!done);
}

void FriendListRecommendItem::apply() {
  // Guards against a second request for the same player, including one made from another row.
  if (!entry_ || applied().count(entry_->actorId)) return;
  FriendCtrl::getInstance().requestAddFriend(entry_->actorId);
  // The id is recorded once the request call has returned, and before the redraw that turns the
  // label and disables the button.
  applied().insert(entry_->actorId);
  redraw();
}

void FriendListRecommendItem::clickHandler(platform::TouchEvent& event) {
  if (!entry_) return;
  // The button and the head handle their own taps; the button counts even when disabled.
  for (const auto& t : event.touches())
    if (t && (t->isTouching(add_.get()) || (parts_.head && t->isTouching(parts_.head.get())))) return;
  if (parts_.head && parts_.head->isTipsStopBubble()) return;
  DownMenuManager::getInstance().createMenu(
      event, DownMenuManager::FRIEND_FIND_TYPE,
      MenuData{.Player_ActorId = entry_->actorId, .Player_Name = entry_->name, .CanSendStamina = false});
}

}  // namespace game
