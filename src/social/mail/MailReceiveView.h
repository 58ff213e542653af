/*
 * Declares the reader that shows one mail at a time: showMail swaps the content, and the accessors
 * expose the parts it fills. The widgets live as long as the view, while the icons are thrown away
 * and made anew for each mail.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "social/mail/MailInfo.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// Naming the class is enough for the shared_ptr vector below; its full definition is needed only
// where icons are made.
class MailObjectItem;

// The mail reader: title, body, the system mark or the reply button by sender, the attachments (currencies
// first, then the shown triples, eight to a row) and the claim and back buttons.
class MailReceiveView : public platform::Sprite {
 public:
  static constexpr const char* BACKGROUND = "mail_receiveBg";
  static constexpr int ROW_ICONS = 8;
  static constexpr double ICON_SCALE = 0.8;
  static constexpr double ICONS_X = 110, ICONS_Y = 400;

  MailReceiveView();
  ~MailReceiveView() override;

  void showMail(const MailInfoPtr& mail);
  // Null before the first showMail and after one that was given no mail.
  const MailInfoPtr& mail() const { return mail_; }

  const std::shared_ptr<MyLabel>& titleLabel() const { return title_; }
  const std::shared_ptr<MyLabel>& bodyLabel() const { return body_; }
  // Null when the image could not be created, so test it before use.
  const std::shared_ptr<platform::Image>& systemMark() const { return system_; }
  const std::shared_ptr<platform::Button>& replyButton() const { return reply_; }
  const std::shared_ptr<platform::Button>& claimButton() const { return claim_; }
  const std::shared_ptr<platform::Button>& backButton() const { return back_; }
  const std::vector<std::shared_ptr<MailObjectItem>>& icons() const { return icons_; }

  void dispose() override;

 private:
  void clearIcons();
  void addIcon(int32_t type, int32_t id, int32_t num, int symbol);
  void onReply(platform::Event&);
  void onClaim(platform::Event&);
  void onBack(platform::Event&);

  std::shared_ptr<platform::Image> bg_;
  bool bgRequested_ = false;
  std::shared_ptr<MyLabel> title_, body_;
  std::shared_ptr<platform::Image> system_;
  std::shared_ptr<platform::Button> reply_, claim_, back_;
  std::shared_ptr<platform::Sprite> iconBox_;
  // In slot order, currencies first; the size is the slot of the next icon.
  std::vector<std::shared_ptr<MailObjectItem>> icons_;
  MailInfoPtr mail_;
};

}  // namespace game
