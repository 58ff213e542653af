/*
 * Sends the mail requests and applies the server's answers and pushes to MailModel. An incoming
 * body is checked or parsed first, and one that is too short is dropped before the model changes.
 * Handlers that change the list or a mail's read state then publish the unread count, which goes
 * to the model, the town button and a log line. System mails pushed singly are also held in kept_,
 * so that a later full list without them does not lose them.
 */
#include "social/mail/ProtocalMailInfo.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "platform/core/App.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "social/mail/MailModel.h"
#include "tables/text/KeyWord.h"
#include "town/DidaInfo.h"
#include "town/DidaModel.h"
#include "town/MainUICtrl.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

void sendId(int32_t msgId, int32_t mailId) {
  Order body;
  body.writeInt(mailId);
  Connection::getInstance().sendOrder(msgId, body);
}

// The int32 an answer leads with, or nullopt (logged) when the body is shorter.
std::optional<int32_t> leadingId(const char* what, Order& body) {
  if (body.bytesAvailable() < 4) {
    log::warn("mail: {} without its mail id; dropped", what);
    return std::nullopt;
  }
  return body.readInt();
}

}  // namespace

ProtocalMailInfo& ProtocalMailInfo::getInstance() { return platform::Singleton<ProtocalMailInfo>::getInstance(); }

MailModel& ProtocalMailInfo::model() { return MailModel::getInstance(); }

void ProtocalMailInfo::init(MsgMap& map) {
  // The handlers capture this, so the object must outlive the map; getInstance supplies a
  // singleton.
  map[K::MsgId_Mail_Update] = [this](Order& o) { backUpdateMail(o); };
  map[K::MsgId_Mail_Send] = [this](Order& o) { backMailSend(o); };
  map[K::MsgId_Mail_RecvPlayer] = [this](Order& o) { backRecvPlayerMail(o); };
  map[K::MsgId_Mail_RecvSys] = [this](Order& o) { backRecvSysMail(o); };
  map[K::MsgId_Mail_OpenPlayer] = [this](Order& o) { backOpenPlayerMail(o); };
  map[K::MsgId_Mail_OpenSys] = [this](Order& o) { backOpenSysMail(o); };
  map[K::MsgId_Mail_Delete] = [this](Order& o) { backDeleteMail(o); };
  map[K::MsgId_Mail_GetPrize] = [this](Order& o) { backGetPrizeMail(o); };
}

void ProtocalMailInfo::UpdateMail() { Connection::getInstance().sendOrder(K::MsgId_Mail_Update, Order()); }

void ProtocalMailInfo::sendMail(int32_t nRecverId, const std::string& strName, const std::string& strTitle,
                                const std::string& strMail) {
  Order body;
  body.writeInt(nRecverId);
  // The size is in bytes, not characters: a Chinese character in UTF-8 usually counts as 3.
  body.writeLength(strName, strName.size());
  body.writeLength(strTitle, strTitle.size());
  body.writeLength(strMail, strMail.size());
  Connection::getInstance().sendOrder(K::MsgId_Mail_Send, body);
}

void ProtocalMailInfo::DemandOpenMail(int32_t nMailId, int32_t MailReadState) {
  Order body;
  body.writeInt(nMailId);
  body.writeByte(MailReadState);
  Connection::getInstance().sendOrder(K::MsgId_Mail_Open, body);
}

void ProtocalMailInfo::DelectMail(int32_t nMailId) { sendId(K::MsgId_Mail_Delete, nMailId); }

void ProtocalMailInfo::GetPrizeMail(int32_t nMailId) { sendId(K::MsgId_Mail_GetPrize, nMailId); }

void ProtocalMailInfo::publishUnread() {
  auto& m = model();
  const int32_t count = m.unreadCount();
  // Stored before the log line is requested, because logUnread reads the stored count later and
  // not this local one.
  m.setmailFinsh(count);
  MainUICtrl::getInstance().mailPrompbtn(count);
  getInstance().unreadLine_.request();
}

void ProtocalMailInfo::logUnread() {
  const int32_t count = model().getmailFinsh();
  // Compares with the last count seen here, so a count that goes from 3 to 5 and back to 3 before
  // the line is due writes nothing. The starting value is 0, so a first count of 0 is silent too.
  if (count != loggedUnread_) log::info("mail: {} unread", count);
  loggedUnread_ = count;
}

void ProtocalMailInfo::backUpdateMail(Order& body) {
  if (body.bytesAvailable() < 4) {
    log::warn("mail: 401 without its leading int32; dropped");
    return;
  }
  // Read only to step over it; the rows start right behind.
  body.readInt();
  std::vector<MailInfoPtr> list;
  while (body.bytesAvailable() > 0) {
    auto row = MailInfo::readForMailInfo(body);
    if (!row) return;  // a cut row drops the whole list: the old one stays
    list.push_back(std::make_shared<MailInfo>(std::move(*row)));
  }
  std::unordered_set<int32_t> listed;
  for (const auto& m : list) listed.insert(m->Mail_MailId);
  // insert reports true only for an id not seen yet, so the server's row wins over the kept one.
  // Server rows 7 and 9 with kept mails 9 and 12 give 7, 9 and 12. Appending at the end is fine,
  // since setDataProvider sorts the list.
  for (const auto& kept : kept_)
    if (listed.insert(kept->Mail_MailId).second) list.push_back(kept);
  model().setDataProvider(std::move(list));
  publishUnread();
}

void ProtocalMailInfo::backMailSend(Order& body) {
  if (body.bytesAvailable() < 1) {
    log::warn("mail: 402 without its result; dropped");
    return;
  }
  model().reportSuccess(body.readByte());
}

void ProtocalMailInfo::backRecvPlayerMail(Order& body) {
  auto mail = MailInfo::readForNewMailInfo(body);
  if (!mail) return;
  // Copied out first, because the next line moves the mail's content away and the notice still
  // needs the name.
  const std::string sender = mail->Mail_SenderName;
  model().addItem(std::make_shared<MailInfo>(std::move(*mail)));
  publishUnread();
  DidaInfo notice;
  const double now = static_cast<double>(platform::App::instance().wallNow() / 1000);
  notice.setDate(DidaModel::DIDA_NEW_MAIL, sender, now);
  DidaModel::getInstance().memoryData(notice);
}

void ProtocalMailInfo::backRecvSysMail(Order& body) {
  auto mail = MailInfo::readForGMMailInfo(body);
  if (!mail) return;
  mail->Mail_SenderName.clear();
  // Has to run while mail still holds its content, before it is moved into the shared record.
  if (mail->prize_needOpen == 1) model().mailNeedOpen.push_back(mail->Mail_MailId);
  auto record = std::make_shared<MailInfo>(std::move(*mail));
  model().addItem(record);
  // The list and kept_ share one record, so a read mark or a claim made through the list shows in
  // the kept mail as well.
  kept_.push_back(record);
  publishUnread();
  UpdateMail();
}

// Common end of both open answers. The row is marked read and the count published before the
// content event, so its listeners find the model up to date. The mail is shown even if no row in
// the list has its id.
void ProtocalMailInfo::opened(std::optional<MailInfo> mail) {
  if (!mail) return;
  auto record = std::make_shared<MailInfo>(std::move(*mail));
  auto& m = model();
  m.setMailDesList(record);
  m.openMail(record->Mail_MailId);
  publishUnread();
  m.dispatchEventWith(MailModel::OPEN_MAIL_CONTENT, false, record);
}

void ProtocalMailInfo::backOpenPlayerMail(Order& body) { opened(MailInfo::openPlayerMailInfo(body)); }

void ProtocalMailInfo::backOpenSysMail(Order& body) { opened(MailInfo::openSysMailInfo(body)); }

// Without this, backUpdateMail would put a deleted mail back into the next full list, and its id
// would stay among those that need opening.
void ProtocalMailInfo::forget(int32_t mailId) {
  std::erase_if(kept_, [mailId](const MailInfoPtr& m) { return m->Mail_MailId == mailId; });
  model().forgetNeedOpen(mailId);
}

void ProtocalMailInfo::backDeleteMail(Order& body) {
  auto id = leadingId("408", body);
  if (!id) return;
  model().delMail(*id);
  // Runs even when no row had the id; the count is then simply published again unchanged.
  publishUnread();
  forget(*id);
  UpdateMail();
}

void ProtocalMailInfo::backGetPrizeMail(Order& body) {
  // Four bytes of mail id plus one of result; both are checked together so that no half answer is
  // acted on.
  if (body.bytesAvailable() < 5) {
    log::warn("mail: 409 without its mail id and result; dropped");
    return;
  }
  const int32_t id = body.readInt();
  const int32_t result = body.readByte();
  const bool granted = result == 1;
  MessageCtrl::getInstance().showMessage(lan(granted ? 690 : 691), MessageCtrl::MESSAGE_UP_ROLL);
  // Only a granted claim empties the attachments; a refused one can be claimed again.
  if (granted) {
    model().updateItem(id);
    forget(id);
  }
  // Sent for a refused claim as well as a granted one.
  DemandOpenMail(id, 1);
}

}  // namespace game
