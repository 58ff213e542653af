#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/core/FrameCall.h"
#include "platform/display/Sprite.h"

namespace game {

// The list part of the mail screen: the rows over the model's list, rebuilt after list updates (once a frame
// however many came), the select-all box and the quick action over the marked mails.
class MailItemView : public platform::Sprite {
 public:
  static constexpr double LIST_X = 60, LIST_Y = 130, LIST_H = 390;
  static constexpr const char* NO_MAIL_CHOSEN = "请先选择邮件";

  MailItemView();
  ~MailItemView() override;

  // The list as of the last update: a rebuild still due is done first.
  const std::shared_ptr<platform::List>& list() {
    rebuild_.flush();
    return list_;
  }
  const std::shared_ptr<platform::Check>& selectAll() const { return all_; }
  const std::shared_ptr<platform::Button>& quickButton() const { return quick_; }

  // The marked mails: those with attachments to claim are claimed, the others deleted; the marks go.
  void quickAction();

  void dispose() override;

 private:
  void buildList();
  void onListUpdate(platform::Event&);
  void onSelect(platform::Event&);
  void onAllChange(platform::Event&);
  void onQuick(platform::Event&);

  std::shared_ptr<platform::List> list_;
  std::shared_ptr<platform::Check> all_;
  std::shared_ptr<platform::Button> quick_;
  bool listening_ = false;
  bool settingAll_ = false;
  platform::FrameCall rebuild_{[this] { buildList(); }};
};

}  // namespace game
