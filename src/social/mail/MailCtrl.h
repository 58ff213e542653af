#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class MailScreen;

// The mail screen's controller ("MAIL_SCREEN") and the shops' way to claim the mails they bought.
class MailCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "MailCtrl";

  static MailCtrl& getInstance();
  MailCtrl();

  // The full list is asked for first, then the screen opens.
  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<MailScreen> screen() const { return screen_.lock(); }

  void openOneMail(int32_t nMailId, int32_t MailReadState);
  // Hides the reader, then 408 and 401.
  void delectOneMail(int32_t nMailId);
  void getMailPrize(int32_t nMailId);
  // A mail whose row still holds attachments is claimed (409); any other mail is deleted.
  void claimOrDelete(int32_t nMailId);
  void ctrlUpdateMail();
  // Hides the reader, then 401.
  void rePre();
  void getSendMes(int32_t id, const std::string& name, const std::string& title);
  void toSendMail(int32_t nRecverId, const std::string& strName, const std::string& strTitle,
                  const std::string& strMail);

 private:
  std::weak_ptr<MailScreen> screen_;
};

}  // namespace game
