#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "shell/modulebase/BaseModuleView.h"

namespace game {

class MailItemView;
class MailReceiveView;

// "MAIL_SCREEN": the list part or the reader, never both. An opened mail shows the reader; back closes the
// reader first and leaves for the town only from the list.
class MailScreen : public BaseModuleView {
 public:
  static constexpr const char* SEND_OK = "发送成功！！";
  static constexpr const char* SEND_FAILED = "发送失败！";

  MailScreen();
  ~MailScreen() override;

  const std::shared_ptr<MailItemView>& listPart() const { return list_; }
  const std::shared_ptr<MailReceiveView>& reader() const { return reader_; }
  bool readerShown() const;

  void delMail();
  void rePre();
  void setMes(int32_t id, const std::string& name, const std::string& title);
  void onBack();

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void hideReader();
  void onListUpdate(platform::Event&);
  void onOpenMail(platform::Event&);
  void onSendResult(platform::Event&);

  bool built_ = false;
  bool listening_ = false;
  std::shared_ptr<MailItemView> list_;
  std::shared_ptr<MailReceiveView> reader_;
};

}  // namespace game
