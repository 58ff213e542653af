#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "social/mail/MailInfo.h"

namespace game {

// The mails of the run: the list newest first, the mail last opened, the list screen's marks and select-all
// state, the unread count last published, and the open-required mails the shops offer to claim.
class MailModel : public platform::EventDispatcher, public IModenDispose {
 public:
  // The model's list itself, as a const std::vector<MailInfoPtr>*: a flood of pushes copies nothing.
  static constexpr const char* UPDATE_MAIL_LIST = "update_mail_list";
  static constexpr const char* OPEN_MAIL_CONTENT = "open_mail_content";  // MailInfoPtr
  static constexpr const char* MAIL_ALLCHOOSE = "mail_allchoose";        // bool
  static constexpr const char* SEND_MAIL_SUCCESS = "send_mail_success";  // int32_t result

  static MailModel& getInstance();

  const std::vector<MailInfoPtr>& dataProvider() const { return list_; }
  // Replaces the list, sorts it and raises "update_mail_list".
  void setDataProvider(std::vector<MailInfoPtr> list);
  // Puts the mail at its place in the sorted list (behind those of its time) and raises "update_mail_list".
  void addItem(MailInfoPtr mail);
  // The first row with the id, or nullptr.
  MailInfoPtr find(int32_t mailId) const;
  // Every row with the id read; false when none has it.
  bool openMail(int32_t mailId);
  // Removes the first row with the id and raises "update_mail_list" when one went.
  bool delMail(int32_t mailId);
  // Every row with the id has its attachments claimed.
  void updateItem(int32_t mailId);
  void reportSuccess(int32_t result);

  MailInfoPtr mailDesList;
  void setMailDesList(MailInfoPtr mail);

  const std::vector<int32_t>& allDeleteMail() const { return marks_; }
  void keepDeleteArr(int32_t mailId, bool marked);
  void setNullDeleteMail() { marks_.clear(); }
  bool isMarked(int32_t mailId) const;

  bool _isAll = false;
  void setChoose(bool all);

  int32_t getmailFinsh() const { return finsh_; }
  void setmailFinsh(int32_t count) { finsh_ = count; }
  // Unread mails of the list (state below 2), kept as the list changes.
  int32_t unreadCount() const { return unread_; }

  std::vector<int32_t> mailNeedOpen;
  void forgetNeedOpen(int32_t mailId);

  void dispose() override {}

 private:
  void publish();

  std::vector<MailInfoPtr> list_;
  int32_t unread_ = 0;
  std::vector<int32_t> marks_;
  int32_t finsh_ = 0;
};

}  // namespace game
