/*
 * Keeps the session's mails sorted newest first and tells listeners when the rows change.
 * Replacing, inserting and deleting each adjust the unread count before the update event goes out,
 * so a listener that asks for the count gets the new one. Marking a mail read or emptying its
 * attachments changes the shared record in place and raises no event.
 */
#include "social/mail/MailModel.h"

#include <algorithm>

#include "session/models/ModenManager.h"

namespace game {

MailModel& MailModel::getInstance() { return ModenManager::getInstance().initMailModel(); }

namespace {
// Strictly greater, so mails of the same time compare as equal and the stable sort keeps their
// incoming order.
bool newer(const MailInfoPtr& a, const MailInfoPtr& b) { return a->Mail_nTime > b->Mail_nTime; }
}  // namespace

void MailModel::setDataProvider(std::vector<MailInfoPtr> list) {
  list_ = std::move(list);
  // Must come before the sort and the count, which both dereference every entry.
  std::erase(list_, nullptr);
  std::stable_sort(list_.begin(), list_.end(), newer);
  unread_ = static_cast<int32_t>(
      std::count_if(list_.begin(), list_.end(), [](const MailInfoPtr& m) { return !m->isRead(); }));
  publish();
}

void MailModel::addItem(MailInfoPtr mail) {
  if (!mail) return;
  unread_ += !mail->isRead();
  // With times 30, 20, 20, 10 a new mail of time 20 goes in just before the 10.
  list_.insert(std::upper_bound(list_.begin(), list_.end(), mail, newer), std::move(mail));
  publish();
}

void MailModel::publish() {
  const std::vector<MailInfoPtr>* list = &list_;
  dispatchEventWith(UPDATE_MAIL_LIST, false, list);
}

MailInfoPtr MailModel::find(int32_t mailId) const {
  auto it =
      std::find_if(list_.begin(), list_.end(), [mailId](const MailInfoPtr& m) { return m->Mail_MailId == mailId; });
  return it == list_.end() ? nullptr : *it;
}

bool MailModel::openMail(int32_t mailId) {
  bool any = false;
  for (auto& m : list_)
    if (m->Mail_MailId == mailId) {
      // Taken before the state changes: opening a mail already read subtracts 0, so the count
      // can't drop twice.
      unread_ -= !m->isRead();
      m->Mail_MailState = MailInfo::READ;
      any = true;
    }
  return any;
}

bool MailModel::delMail(int32_t mailId) {
  auto it =
      std::find_if(list_.begin(), list_.end(), [mailId](const MailInfoPtr& m) { return m->Mail_MailId == mailId; });
  if (it == list_.end()) return false;
  unread_ -= !(*it)->isRead();
  // What is left stays in order.
  list_.erase(it);
  publish();
  return true;
}

void MailModel::updateItem(int32_t mailId) {
  for (auto& m : list_)
    if (m->Mail_MailId == mailId) m->Mail_hasPrize = 0;
}

void MailModel::reportSuccess(int32_t result) { dispatchEventWith(SEND_MAIL_SUCCESS, false, result); }

void MailModel::setMailDesList(MailInfoPtr mail) { mailDesList = std::move(mail); }

void MailModel::keepDeleteArr(int32_t mailId, bool marked) {
  // Checked first so that an id is held at most once, however often its box is ticked.
  const bool has = isMarked(mailId);
  if (marked && !has) marks_.push_back(mailId);
  if (!marked && has) std::erase(marks_, mailId);
}

bool MailModel::isMarked(int32_t mailId) const {
  return std::find(marks_.begin(), marks_.end(), mailId) != marks_.end();
}

void MailModel::setChoose(bool all) {
  _isAll = all;
  dispatchEventWith(MAIL_ALLCHOOSE, false, all);
}

void MailModel::forgetNeedOpen(int32_t mailId) { std::erase(mailNeedOpen, mailId); }

}  // namespace game
