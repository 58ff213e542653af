/*
 * Passes the mail screen's actions on to ProtocalMailInfo and reaches the open screen through a
 * weak pointer. That pointer is set once the view is built and cleared on dispose, so each use
 * tests it and the requests still go out with no screen open.
 */
#include "social/mail/MailCtrl.h"

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailScreen.h"
#include "social/mail/ProtocalMailInfo.h"

namespace game {

MailCtrl& MailCtrl::getInstance() { return platform::Singleton<MailCtrl>::getInstance(); }

MailCtrl::MailCtrl() { m_moduleName = ScreenManager::MAIL_SCREEN; }

void MailCtrl::openView(std::any data) {
  ctrlUpdateMail();
  AModuleCtrl::openView(std::move(data));
}

// A view of another type leaves the pointer empty, and the screen steps are then skipped.
void MailCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<MailScreen>(m_moduleview); }

void MailCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void MailCtrl::openOneMail(int32_t nMailId, int32_t MailReadState) {
  ProtocalMailInfo::getInstance().DemandOpenMail(nMailId, MailReadState);
}

void MailCtrl::delectOneMail(int32_t nMailId) {
  if (auto s = screen()) s->delMail();
  ProtocalMailInfo::getInstance().DelectMail(nMailId);
  // The list is asked for after the deletion, so that the answer can already reflect it.
  ProtocalMailInfo::getInstance().UpdateMail();
}

void MailCtrl::getMailPrize(int32_t nMailId) { ProtocalMailInfo::getInstance().GetPrizeMail(nMailId); }

void MailCtrl::claimOrDelete(int32_t nMailId) {
  // An id without a row in the model counts as holding no attachments and takes the delete path.
  auto row = MailModel::getInstance().find(nMailId);
  if (row && row->Mail_hasPrize != 0)
    getMailPrize(nMailId);
  else
    delectOneMail(nMailId);
}

void MailCtrl::ctrlUpdateMail() { ProtocalMailInfo::getInstance().UpdateMail(); }

void MailCtrl::rePre() {
  if (auto s = screen()) s->rePre();
  ctrlUpdateMail();
}

void MailCtrl::getSendMes(int32_t id, const std::string& name, const std::string& title) {
  if (auto s = screen()) s->setMes(id, name, title);
}

void MailCtrl::toSendMail(int32_t nRecverId, const std::string& strName, const std::string& strTitle,
                          const std::string& strMail) {
  ProtocalMailInfo::getInstance().sendMail(nRecverId, strName, strTitle, strMail);
}

}  // namespace game
