#pragma once
#include <memory>
#include <string>

#include "platform/controls/Scroller.h"
#include "platform/text/TextField.h"

namespace platform {

// A scroller over one text field that wraps at the view's width and grows downwards.
class ScrollText : public Scroller {
 public:
  ScrollText();
  const std::string& text() const { return field_->text(); }
  void setText(std::string text);
  // Rich text (see TextField).
  void setHtmlText(std::string markup);
  void setTextFormat(const TextFormat& format);
  TextField* textField() const { return field_.get(); }

 protected:
  void refreshViewPort(double viewW, double viewH, double& contentW, double& contentH) override;

 private:
  std::shared_ptr<TextField> field_;
};

}  // namespace platform
