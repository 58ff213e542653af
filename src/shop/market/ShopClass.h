#pragma once
#include <memory>

namespace game {

class SecretShopView;

// Holds the secret-shop view of the open shop frame, so that a purchase from any hosted list can save the
// list's scroll position before its request goes out.
class ShopClass {
 public:
  static ShopClass& getInstance();

  void setThen(std::shared_ptr<SecretShopView> view);
  // Copies the held view's scroll position into SecretShopCtrl's logV; nothing without a view.
  void getLogVs();
  void dispose();
  const std::shared_ptr<SecretShopView>& view() const { return view_; }

 private:
  std::shared_ptr<SecretShopView> view_;
};

}  // namespace game
