#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Scale9Image.h"
#include "shop/auction/MarketModel.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One offer row of the auction house, drawn from the model's offer at the position of its data (an offer of a
// list; each list gives new ones, so every list redraws the rows): the goods, the buyout and current
// prices, the bids so far, the highest bidder, the time left (ticking each second until the offer ends) and the
// bid and buyout buttons. The offer with the highest buyout price lies on the highlighted ground.
class SingleGoods : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 690, HEIGHT = 124;
  static constexpr int64_t TICK_MS = 1000;
  static constexpr int INPUT_PROMPT_TEXT = 109;

  SingleGoods();
  ~SingleGoods() override;

  // The least raise over the current price: a tenth of the starting price, at least 1.
  static int64_t raiseOf(int64_t basePrice);
  // What a bid sends: the typed amount, or the buyout price once it is reached.
  static int64_t sentBid(int64_t bid, int64_t maxPrice);
  // The time left until endTime (seconds) at server time now: text 99 once it is over, else text 100.
  static std::string timeLeftText(int64_t endTime, double now);
  // The number dialog's prompt: text 109 after its placeholder.
  static std::string inputPrompt();

  // The offer this row shows now, or nothing.
  MarketOfferPtr offer() const;
  int32_t offerIndex() const;

  // The buttons' checks, dialogs and requests, for the offer at a position; the dialogs hold the position, not
  // the row, and find the offer again when answered.
  void bid() { bid(offerIndex()); }
  void buyout() { buyout(offerIndex()); }
  static void bid(int32_t index);
  static void buyout(int32_t index);
  // The number dialog's OK with the typed text.
  static void confirmBid(int32_t index, const std::string& typed);

  bool ticking() const;
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& maxPriceLabel() const { return maxPrice_; }
  const std::shared_ptr<MyLabel>& nowPriceLabel() const { return nowPrice_; }
  const std::shared_ptr<MyLabel>& countLabel() const { return count_; }
  const std::shared_ptr<MyLabel>& bidderLabel() const { return bidder_; }
  const std::shared_ptr<MyLabel>& timeLabel() const { return time_; }
  const std::shared_ptr<platform::Button>& bidButton() const { return bidBtn_; }
  const std::shared_ptr<platform::Button>& buyoutButton() const { return buyoutBtn_; }
  const std::string& groundName() const { return groundName_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void drawOffer(const MarketOffer& o);
  void drawBidders(const MarketOffer& o);
  void tick();
  void stopTicking();
  void onBid(platform::Event&);
  void onBuyout(platform::Event&);
  // 722 for the offer now at the position (a bid at or above the buyout price goes at that price), or the
  // offer-gone toast.
  static void send(int32_t index, int32_t kind, int64_t bid);
  // The offer at the position, or nothing after the offer-gone toast (also for a position 722 cannot name).
  static MarketOfferPtr present(int32_t index);

  std::shared_ptr<platform::Scale9Image> ground_;
  std::string groundName_;
  GoodsItemPtr icon_;
  std::shared_ptr<MyLabel> num_, name_, maxPrice_, nowPrice_, count_, bidder_, time_;
  std::shared_ptr<platform::Button> bidBtn_, buyoutBtn_;
};

}  // namespace game
