#pragma once
#include <functional>
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"
#include "login/loginsdk/PPWrapper.h"

namespace game {

// The PP store (platform 1) through its wrapper package: the first login() starts the wrapper, whose passed
// update verification opens the login view; the login holds while the wrapper's login state is "1".
class PPSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "PPSDK";
  static constexpr const char* TOKEN_SCRIPT = "token_PP.php";
  using MakeWrapper = std::function<std::shared_ptr<PPWrapper>()>;

  explicit PPSDK(MakeWrapper make = &PPWrapper::overExtension);

  std::string userID() const override { return userId_; }
  std::string userName() const override { return userName_; }
  std::string token() const override { return token_; }
  bool isLogin() const override { return wrapper_ && wrapper_->loginState() == "1"; }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

 private:
  void onWrapper(PPWrapper::Event event, const std::string& text);

  MakeWrapper make_;
  std::shared_ptr<PPWrapper> wrapper_;
  bool inited_ = false;
  std::string token_;
  std::string userId_;
  std::string userName_;
};

}  // namespace game
