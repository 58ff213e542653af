#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The feedback form over the chat screen: a type, a summary, a description and a contact go to customer
// service (115) through the chat controller. A backdrop keeps the chat screen from being touched meanwhile.
class GMView : public platform::Sprite {
 public:
  static constexpr int SUMMARY_MAX = 40, DESCRIPTION_MAX = 100, CONTACT_MAX = 40;
  // Radio order and the category each sends.
  static constexpr std::array<int32_t, 4> CATEGORIES{2, 1, 3, 4};
  static constexpr const char* CONTACT_KEY = "serviceContact";
  static constexpr const char* DEFAULT_CONTACT = "客服邮箱：support@quor.example";

  GMView();
  ~GMView() override;

  // The chosen type's code, 0 with none chosen.
  int32_t category() const;
  void chooseType(int index);
  void send();
  void close();
  // The customer-service line, from the packaged configuration when it names one.
  static std::string supportContact();

  const std::shared_ptr<platform::TextInput>& summary() const { return summary_; }
  const std::shared_ptr<platform::TextArea>& description() const { return description_; }
  const std::shared_ptr<platform::TextInput>& contact() const { return contact_; }
  const std::shared_ptr<platform::Button>& sendButton() const { return send_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<MyLabel>& contactLine() const { return contactLine_; }

 private:
  std::shared_ptr<platform::ToggleGroup> group_;
  std::array<std::shared_ptr<platform::Radio>, 4> radios_;
  std::shared_ptr<platform::TextInput> summary_;
  std::shared_ptr<platform::TextArea> description_;
  std::shared_ptr<platform::TextInput> contact_;
  std::shared_ptr<platform::Button> send_, close_;
  std::shared_ptr<MyLabel> contactLine_;
};

}  // namespace game
