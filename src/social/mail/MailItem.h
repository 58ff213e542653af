#pragma once
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One row of the mail list: the bag picture, the title and the local time sent, grey once read, and the mark
// box in a strip at the right end whose taps flip the mark and never open the mail.
class MailItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 840, HEIGHT = 110;
  static constexpr double STRIP_W = 130;
  static constexpr uint32_t READ_COLOR = 0x7F7F7F;
  static constexpr uint32_t UNREAD_COLOR = 0x3A2516;

  MailItem();
  ~MailItem() override;

  // "MM-DD hh:mm" of Unix seconds in the local time zone.
  static std::string timeText(int64_t seconds);

  const std::shared_ptr<MyLabel>& title() const { return title_; }
  const std::shared_ptr<MyLabel>& time() const { return time_; }
  const std::shared_ptr<platform::Check>& markBox() const { return check_; }
  const std::shared_ptr<platform::Quad>& strip() const { return strip_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onStripTouch(platform::Event&);
  void onAllChoose(platform::Event&);

  std::shared_ptr<MyLabel> title_, time_;
  std::shared_ptr<platform::Check> check_;
  std::shared_ptr<platform::Quad> strip_;
  std::shared_ptr<platform::Sprite> stripBox_;
  int stripTouch_ = -1;
  bool listening_ = false;
};

}  // namespace game
