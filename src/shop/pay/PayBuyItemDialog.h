#pragma once
#include <memory>

#include "login/loginsdk/ILoginSDK.h"
#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The first-recharge dialog: the doubled bonus of the chosen option (blue button) and, when the top option
// gives more, the top option above it (red button). Any of its three buttons closes it.
class PayBuyItemDialog : public platform::Sprite {
 public:
  static constexpr double UPPER_Y = 120, LOWER_Y = 200;

  PayBuyItemDialog();
  // One option's line: price, diamonds gained and "(coin + plus X 2)".
  static std::string lineText(const PayProduct& p);

  void updateData(const PayProduct& data);

  const MyLabelPtr& topLine() const { return topLine_; }
  const MyLabelPtr& chosenLine() const { return chosenLine_; }
  const std::shared_ptr<platform::Button>& redButton() const { return red_; }
  const std::shared_ptr<platform::Button>& blueButton() const { return blue_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  bool closed() const { return closed_; }

 private:
  void onRed(platform::Event&);
  void onBlue(platform::Event&);
  void onClose(platform::Event&);
  void close();

  std::shared_ptr<platform::Sprite> panel_;
  MyLabelPtr topLine_, chosenLine_;
  std::shared_ptr<platform::Button> red_, blue_, close_;
  PayProduct top_, chosen_;
  bool closed_ = false;
};

}  // namespace game
