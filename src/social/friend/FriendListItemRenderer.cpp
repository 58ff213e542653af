/*
 * Draws one row of the friends list and offers the buttons that fit its record's state. The shared
 * parts are built once and refilled by show() and showCard(), because a row object can be given
 * another record; whatever the last record left must be cleared or overwritten. New data arrives
 * through commitData() or the model's item event, and both end in redraw(). Button presses go to
 * FriendCtrl, and other taps open a player menu. The model listener lives from initialize() until
 * dispose() or the destructor.
 */
#include "social/friend/FriendListItemRenderer.h"

#include <string>

#include "platform/core/Singleton.h"
#include "platform/display/Quad.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/FriendModel.h"
#include "social/menu/DownMenuManager.h"
#include "tables/managers/BuffMananger.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/BitmapNumberUtil.h"

namespace game {

namespace {

constexpr double kHeadSize = 80;

// Creates the button hidden, since redraw() decides by state which ones appear. It is centred
// vertically: (100 - 48) / 2 puts it at y 26.
std::shared_ptr<platform::Button> rowButton(platform::DisplayObjectContainer& row, const std::string& label, double x,
                                            std::function<void()> action) {
  auto b = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", label,
                                           [action = std::move(action)](platform::Event&) { action(); });
  b->setWidth(110);
  b->setHeight(48);
  b->setPosition(x, (FriendRowParts::ROW_H - 48) / 2);
  b->setVisible(false);
  row.addChild(b);
  return b;
}

// Null and hidden objects are skipped, so a button that belongs to another state does not swallow
// a tap at its place.
bool touchesAny(const platform::TouchEvent& e, std::initializer_list<const platform::DisplayObject*> objects) {
  for (const auto& t : e.touches())
    for (const auto* o : objects)
      if (t && o && o->visible() && t->isTouching(o)) return true;
  return false;
}

}  // namespace

// Must run once before show(), which uses the parts without null checks. Children are added back
// to front: the touch area, the background, then the contents.
void FriendRowParts::build(platform::DisplayObjectContainer& row, bool headTips) {
  auto place = [&row](auto child, double x, double y) {
    child->setPosition(x, y);
    row.addChild(child);
    return child;
  };
  auto text = [&place](double w, uint32_t color, double h, double size, double x, double y) {
    return place(std::make_shared<MyLabel>("", w, color, "left", h, size), x, y);
  };
  // The whole row answers a tap, whatever its skin leaves transparent.
  auto area = std::make_shared<platform::Quad>(ROW_W, ROW_H, 0x000000);
  area->setAlpha(0);
  row.addChild(area);
  // The background is optional; a null result leaves the row without a skin but still usable.
  if (auto bg = ComponentsFactory::createCommonInstance9Img(ROW_BG, ROW_W, ROW_H)) row.addChild(bg);
  head = place(std::make_shared<Avatar>(Avatar::SIZE_SMALL, headTips), 10, 10);
  stars = place(std::make_shared<platform::Sprite>(), 14, 72);
  name = text(180, 0xFFEEAA, 28, 20, 104, 14);
  camp = place(ComponentsFactory::createCommonInstanceImg(CAMP_ICON + std::string("1"), 0, 0, 32, 32), 284, 12);
  camp->setVisible(false);
  levelMark = place(ComponentsFactory::createCommonInstanceImg(LEVEL_MARK, 0, 0, 36, 26), 104, 54);
  level = place(std::make_shared<platform::Sprite>(), 144, 56);
  power = text(240, 0xFFFFFF, 26, 18, 330, 18);
  skill = text(240, 0xFEAA00, 26, 18, 330, 56);
}

void FriendRowParts::show(const CsvRowPtr& cardRow, const std::string& playerName, int32_t lv, int32_t fight,
                          int32_t skillId, int32_t campId) {
  name->setText(playerName);  // another player's text: plain, never mark-up
  levelDigits = std::to_string(lv);
  // The previous record's digits are removed first, or the new level would be drawn over them.
  level->removeChildren(0, -1, true);
  level->addChild(BitmapNumberUtil::getInstance().createOne(BitmapNumberUtil::ComNum, levelDigits, 0, DIGITS));
  power->setText("队长战力：" + std::to_string(fight));
  // Id 0 means no skill and skips the lookup; an id without a table entry ends in the same
  // fallback text.
  const auto buff = skillId ? BuffMananger::getInstance().getBuffInfoById(skillId) : nullptr;
  skill->setText("队长技能：" + (buff ? buff->getString("Csv_Name") : lan(NO_SKILL_TEXT)));
  // Ids 1 and 2 have an icon; any other value hides it, so an earlier record's camp does not
  // linger.
  camp->setVisible(campId == 1 || campId == 2);
  if (campId == 1 || campId == 2) {
    camp->setTexture(Assets::getTexture(CAMP_ICON + std::to_string(campId)));
    // The size is set again after the texture changes, so the icon stays 32 by 32 whatever the
    // picture measures.
    camp->setWidth(32);
    camp->setHeight(32);
  }
  // Stars are cleared before the early return below, so a record without a card row does not keep
  // the old ones.
  stars->removeChildren(0, -1, true);
  head->setVisible(static_cast<bool>(cardRow));
  if (!cardRow) return;
  if (auto s = Avatar::getCardAvatarStartSpr(cardRow->getInt32("Csv_Quality"))) stars->addChild(s);
}

void FriendRowParts::fitHead() {
  // The head's own size, whatever scale an earlier record left on it.
  head->setScale(1);
  // A head 160 wide gets scale 0.5. Without the reset to 1, a second call would measure 80 and set
  // the scale back to 1. A width of 0 is left alone to avoid dividing by it.
  if (const double w = head->width(); w > 0) head->setScale(kHeadSize / w);
}

void FriendRowParts::showCard(const std::shared_ptr<Card>& card) {
  // Without a card or its table row the head keeps its old content, which show() has hidden in
  // that case.
  if (!card || !card->pCsv) return;
  head->updateData(card);
  fitHead();
}

FriendListItemRenderer::FriendListItemRenderer() = default;

FriendListItemRenderer::~FriendListItemRenderer() { unlisten(); }

// Called from both dispose() and the destructor; the flag makes the second call do nothing.
void FriendListItemRenderer::unlisten() {
  // The model goes with the model registry at the end of a run.
  if (listening_ && platform::Singleton<ModenManager>::exists())
    ModenManager::getInstance().initFriendModel().removeEventListener(
        FriendModel::UPDATE_FRIEND_ITEM, platform::Listener::bind(this, &FriendListItemRenderer::onItemUpdate));
  listening_ = false;
}

// All three must hold: the player's daily count is below the limit, this friend's gift is not yet
// taken, and a send time shows that there is one.
bool FriendListItemRenderer::canReceive(const FriendInfo& f) {
  return PlayerCtrl::getInstance().playerData.Player_AcceptStamina < FriendModel::PER_DAY_RECEIVETIMES &&
         f.Friend_AcceptStamina < ACCEPT_STAMINA && f.Friend_SendStaminaTime != 0;
}

void FriendListItemRenderer::initialize() {
  setXlWidth(FriendRowParts::ROW_W);
  setXlHeight(FriendRowParts::ROW_H);
  parts_.build(*this, false);
  auto& ctrl = FriendCtrl::getInstance();
  // The actions read record_ when pressed, not when created, so a reused row acts on the player it
  // shows now. Three of the buttons share x 590, which works because their states exclude one
  // another.
  add_ = rowButton(*this, lan(ADD_TEXT), 590, [this, &ctrl] {
    if (record_) ctrl.requestAddFriend(record_->Common_ActorId);
    after();
  });
  receive_ = rowButton(*this, "接收体力", 590, [this, &ctrl] {
    // The day's limit: nothing goes out once ten have been taken.
    if (record_ && PlayerCtrl::getInstance().playerData.Player_AcceptStamina < FriendModel::PER_DAY_RECEIVETIMES)
      ctrl.acceptStamina(record_->Common_ActorId);
    after();
  });
  accept_ = rowButton(*this, "接受", 470, [this, &ctrl] {
    if (record_) ctrl.agreeAddFriend(record_->Common_ActorId);
    after();
  });
  refuse_ = rowButton(*this, "拒绝", 590, [this, &ctrl] {
    if (record_) ctrl.refuseAddFriend(record_->Common_ActorId);
    after();
  });
  ctrl.getModen().addEventListener(FriendModel::UPDATE_FRIEND_ITEM,
                                   platform::Listener::bind(this, &FriendListItemRenderer::onItemUpdate));
  listening_ = true;
}

// Stores the list position after each button press through the reader the screen supplied.
void FriendListItemRenderer::after() { FriendCtrl::getInstance().saveLogV(); }

void FriendListItemRenderer::commitData() {
  record_ = data().object<FriendInfo>();
  redraw();
}

void FriendListItemRenderer::redraw() {
  // Data may be committed before initialize() has built the parts; the null button tells so.
  if (!record_ || !add_) return;
  const auto& f = *record_;
  const auto& card = f.Common_Card;
  parts_.show(card ? card->pCsv : nullptr, f.Common_ActorName, f.Common_ActorLevel, f.Common_FightPower,
              card ? static_cast<int32_t>(card->Card_CaptainSkill) : 0, f.Common_Camp);
  parts_.showCard(card);
  add_->setVisible(f.Friend_State == FriendModel::FINDFRIEND);
  receive_->setVisible(f.Friend_State == FriendModel::FRIEND);
  // Visibility follows the state alone; a friend with nothing to take still shows the button,
  // greyed out.
  receive_->setIsEnabled(canReceive(f));
  accept_->setVisible(f.Friend_State == FriendModel::APPFRIEND);
  refuse_->setVisible(f.Friend_State == FriendModel::APPFRIEND);
}

void FriendListItemRenderer::onItemUpdate(platform::Event& e) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  const auto* updated = std::any_cast<FriendInfoPtr>(&e.data());
  if (!updated || !*updated || !record_ || (*updated)->Common_ActorId != record_->Common_ActorId) return;
  // The event may carry a new object for the same player, so the row switches to it rather than
  // redrawing the old one.
  record_ = *updated;
  redraw();
}

void FriendListItemRenderer::clickHandler(platform::TouchEvent& event) {
  if (!record_) return;
  // A visible but disabled button counts as well, so tapping it opens no menu.
  if (touchesAny(event, {add_.get(), receive_.get(), accept_.get(), refuse_.get()})) return;
  MenuData d{.Player_ActorId = record_->Common_ActorId, .Player_Name = record_->Common_ActorName};
  std::string kind = DownMenuManager::FRIEND_FIND_TYPE;
  if (record_->Friend_State == FriendModel::FRIEND) {
    kind = DownMenuManager::FRIEND_TYPE;
    // Set for friends alone; the other two kinds keep the field's default.
    d.CanSendStamina = record_->Friend_SendStamina < 1;
  } else if (record_->Friend_State == FriendModel::APPFRIEND) {
    kind = DownMenuManager::FRIEND_APP_TYPE;
  }
  DownMenuManager::getInstance().createMenu(event, kind, std::move(d));
}

void FriendListItemRenderer::dispose() {
  unlisten();
  ListItemRenderer::dispose();
}

}  // namespace game
