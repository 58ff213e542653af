#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "login/loginsdk/ILoginSDK.h"
#include "platform/controls/List.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class PayBuyItemDialog;

// The recharge list over the active screen: the total recharged, the refresh link, the banner and the nine
// options in a scrolling list. After the adapter reports back, the total is re-read every 2 s, seven times.
class PayView : public BaseModuleView {
 public:
  static constexpr int64_t REREAD_MS = 2000;
  static constexpr int REREADS = 7;
  static constexpr int64_t LINK_RESET_MS = 5000;
  static constexpr uint32_t GREEN = 0x12E91C, RED = 0xE9121C;
  static constexpr const char* LINK_TEXT = "<u>若充值未到帐，请点此刷新</u>";
  static constexpr const char* LINK_SENT_TEXT = "<u>充值帐目刷新请求已发送</u>";

  PayView();
  ~PayView() override;

  // "您已累积充值：" and the total in yuan, without trailing zeros.
  static std::string totalText(int64_t pay);

  void configUI() override;
  void updateData();
  void showBuyItem(const PayProduct& data);
  // One tick of the re-read series.
  void refreshPayNum();
  void dispose() override;

  const MyLabelPtr& totalLine() const { return total_; }
  const MyLabelPtr& link() const { return link_; }
  const std::shared_ptr<platform::List>& list() const { return list_; }
  std::shared_ptr<PayBuyItemDialog> dialog() const;
  bool rereading() const { return rereadTimer_ != 0; }
  int rereadCount() const { return rereadCount_; }
  // Rewrites of the total line since the view was built (tests follow the series by it).
  int totalWrites() const { return totalWrites_; }

 private:
  void writeTotal();
  void onAdapterReturned(platform::Event&);
  void onLinkTouch(platform::Event&);
  void onClose();
  void stopReread();
  void stopLinkReset();
  void unlisten();

  MyLabelPtr total_, link_;
  std::shared_ptr<platform::List> list_;
  std::weak_ptr<PayBuyItemDialog> dialog_;
  std::shared_ptr<ILoginSDK> sdk_;
  uint32_t rereadTimer_ = 0, linkTimer_ = 0;
  int rereadCount_ = 0;
  int totalWrites_ = 0;
  bool built_ = false;
};

}  // namespace game
