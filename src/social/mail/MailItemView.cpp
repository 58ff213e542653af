/*
 * Shows the mail list with a select-all box and a button that handles the marked mails in one go.
 * Rows come from MailModel, and its list event requests a rebuild. Tapping a row opens the mail
 * through MailCtrl, while marks are gathered in the model, where quickAction() picks them up.
 * settingAll_ tells the box's changes made by code from those made by the player.
 */
#include "social/mail/MailItemView.h"

#include <vector>

#include "social/mail/MailCtrl.h"
#include "social/mail/MailItem.h"
#include "social/mail/MailModel.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

MailItemView::MailItemView() {
  auto& model = MailModel::getInstance();
  all_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "",
                                        Listener::bind(this, &MailItemView::onAllChange));
  all_->setPosition(560, 540);
  // Setting the box can fire its change callback; the flag keeps that from marking or unmarking
  // all mails while the view is only restoring its state.
  settingAll_ = true;
  all_->setIsSelected(model._isAll);
  settingAll_ = false;
  addChild(all_);
  addChild(ComponentsFactory::createCommonInstanceImg("cardSellAllIcon", 600, 543, 60, 30));
  quick_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", "快捷领取",
                                           Listener::bind(this, &MailItemView::onQuick));
  quick_->setPosition(700, 535);
  addChild(quick_);
  auto line = std::make_shared<platform::Quad>(MailItem::WIDTH, 2, 0x8A6A3A);
  line->setPosition(LIST_X, LIST_Y + LIST_H + 4);
  line->setTouchable(false);
  addChild(line);
  buildList();
  model.addEventListener(MailModel::UPDATE_MAIL_LIST, Listener::bind(this, &MailItemView::onListUpdate));
  listening_ = true;
}

MailItemView::~MailItemView() = default;

void MailItemView::buildList() {
  // The old list is taken out and disposed first, so that rebuilding never leaves two lists on the
  // view.
  if (list_) {
    list_->removeFromParent(true);
    list_.reset();
  }
  std::vector<platform::DataItem> rows;
  for (const auto& mail : MailModel::getInstance().dataProvider()) rows.emplace_back(mail);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(rows)), [] { return std::make_shared<MailItem>(); }, 2,
      Listener::bind(this, &MailItemView::onSelect), true, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(LIST_X, LIST_Y);
  list_->setSize(MailItem::WIDTH, LIST_H);
  // Index 0 puts the new list behind the other children, however often it is rebuilt.
  addChildAt(list_, 0);
  list_->validate();
}

void MailItemView::onListUpdate(platform::Event&) { rebuild_.request(); }

void MailItemView::onSelect(platform::Event&) {
  if (!list_) return;
  const int index = list_->selectedIndex();
  // Clearing the selection below can call this handler again; that call sees -1 and ends here.
  if (index < 0) return;
  auto mail = list_->dataProvider()->getItemAt(index).object<MailInfo>();
  // No row stays selected, so the next tap on the same row opens it again.
  list_->setSelectedIndex(-1);
  if (mail) MailCtrl::getInstance().openOneMail(mail->Mail_MailId, 1);
}

void MailItemView::onAllChange(platform::Event&) {
  if (settingAll_) return;
  auto& model = MailModel::getInstance();
  const bool all = all_->isSelected();
  // The model gets both the overall choice and a mark per mail, since quickAction() works from the
  // single marks.
  model.setChoose(all);
  for (const auto& mail : model.dataProvider()) model.keepDeleteArr(mail->Mail_MailId, all);
}

void MailItemView::onQuick(platform::Event&) { quickAction(); }

void MailItemView::quickAction() {
  auto& model = MailModel::getInstance();
  if (model.allDeleteMail().empty()) {
    MessageCtrl::getInstance().showMessage(NO_MAIL_CHOSEN);
    return;
  }
  // The loop runs over a copy, so changes to the model's marks during the calls cannot disturb it.
  // With 7 and 9 marked and only 7 holding attachments, 7 is claimed and 9 deleted.
  const std::vector<int32_t> marked = model.allDeleteMail();
  for (int32_t id : marked) MailCtrl::getInstance().claimOrDelete(id);
  // Marks, box and overall choice are cleared together, so a second press finds nothing marked and
  // only shows the message.
  model.setNullDeleteMail();
  settingAll_ = true;
  all_->setIsSelected(false);
  settingAll_ = false;
  model.setChoose(false);
}

void MailItemView::dispose() {
  if (isDisposed()) return;
  if (listening_)
    MailModel::getInstance().removeEventListener(MailModel::UPDATE_MAIL_LIST,
                                                 Listener::bind(this, &MailItemView::onListUpdate));
  listening_ = false;
  // A rebuild still pending must not run on a disposed view.
  rebuild_.cancel();
  platform::Sprite::dispose();
}

}  // namespace game
