#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/FrameCall.h"
#include "session/net/IProtocal.h"
#include "social/mail/MailInfo.h"

namespace game {

class MailModel;

// Mail's messages 401 to 409: the requests, and the answers and pushes that change the model. The system
// mails pushed by 404 are kept and merged into every later full list until a delete or a granted claim
// names them. After each message that changes the list the unread count is stored and shown on the town.
class ProtocalMailInfo : public IProtocal {
 public:
  static ProtocalMailInfo& getInstance();
  void init(MsgMap& map) override;

  void UpdateMail();
  void sendMail(int32_t nRecverId, const std::string& strName, const std::string& strTitle, const std::string& strMail);
  void DemandOpenMail(int32_t nMailId, int32_t MailReadState);
  void DelectMail(int32_t nMailId);
  void GetPrizeMail(int32_t nMailId);

  void backUpdateMail(Order& body);      // 401
  void backMailSend(Order& body);        // 402
  void backRecvPlayerMail(Order& body);  // 403
  void backRecvSysMail(Order& body);     // 404
  void backOpenPlayerMail(Order& body);  // 406
  void backOpenSysMail(Order& body);     // 407
  void backDeleteMail(Order& body);      // 408
  void backGetPrizeMail(Order& body);    // 409

  const std::vector<MailInfoPtr>& keptSysMails() const { return kept_; }
  // Stores the unread count of the list and shows it on the town's badge. A changed count is logged once a
  // frame: a burst of pushes writes one line.
  static void publishUnread();

 private:
  static MailModel& model();
  void opened(std::optional<MailInfo> mail);
  void forget(int32_t mailId);

  void logUnread();

  std::vector<MailInfoPtr> kept_;
  int32_t loggedUnread_ = 0;
  platform::FrameCall unreadLine_{[this] { logUnread(); }};
};

}  // namespace game
