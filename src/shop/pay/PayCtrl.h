#pragma once
#include <memory>
#include <vector>

#include "login/loginsdk/ILoginSDK.h"

namespace game {

class PayView;

// The recharge list's entry: the nine recharge options, the list shown over the active screen and the
// hand-off of a chosen option to the channel adapter. The client credits nothing: diamonds and the total
// change only by the server's updates.
class PayCtrl {
 public:
  static const std::vector<PayProduct> PAY_OPTIONS;

  static PayCtrl& getInstance();
  PayCtrl();  // a second live instance throws "mult instance"
  ~PayCtrl();

  // Builds the list if none is open, fills it and puts it on top of the active screen.
  void showPay();
  // The first-recharge dialog while nothing has been paid, else the hand-off; nothing without an open list.
  void showBuyItem(const PayProduct& data);
  // The adapter's payment; nothing without an adapter.
  void buyItem(const PayProduct& product);

  // The open list, or nullptr once it has left the stage.
  std::shared_ptr<PayView> view() const;

 private:
  std::weak_ptr<PayView> view_;
};

}  // namespace game
