#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/GiftGoodItem.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// "If the recharge has not arrived, touch to refresh": sends 645 and shows the request as sent for ten
// seconds; a new touch sends again and restarts the count.
class RefreshLink : public platform::Sprite {
 public:
  static constexpr const char* IDLE = "<u>若充值未到帐，请点此刷新</u>";
  static constexpr const char* SENT = "<u>充值帐目刷新请求已发送</u>";
  static constexpr int TICKS = 10;
  RefreshLink();
  ~RefreshLink() override;
  void press();
  void stop();
  bool sent() const { return timer_ != 0; }
  int ticks() const { return ticks_; }
  const std::shared_ptr<platform::TextField>& label() const { return label_; }
  // Run at every tick (the spend tab rewrites its spend text).
  std::function<void()> onTick;

 private:
  void tick();
  void show(bool sent);
  std::shared_ptr<platform::TextField> label_;
  uint32_t timer_ = 0;
  int ticks_ = 0;
};

// The claim button's label and whether it takes touches.
struct GiftButton {
  std::string label;
  bool enabled = false;
};

class ColorfulTab : public platform::Sprite {
 public:
  ColorfulTab();
  void dispose() override;
  std::shared_ptr<RefreshLink> link;

 protected:
  std::shared_ptr<platform::TextField> addText(const std::string& t, double x, double y, double w, float size = 18,
                                               uint32_t color = 0xFFFFFF);
  void addPicture(const std::string& name, double x, double y);
  std::vector<GiftGoodItemPtr> addRewards(int32_t gift, GiftGoodItem::Use use, double x, double y, double step);
};

class OpenGiftView : public ColorfulTab {
 public:
  OpenGiftView();
  static GiftButton buttonOf(int32_t state);
  void setBtnState();
  std::shared_ptr<platform::Button> claim, pay;
  std::vector<GiftGoodItemPtr> rewards;
};

class SevenGiftView : public ColorfulTab {
 public:
  SevenGiftView();
  void setBtnState();
  std::shared_ptr<platform::Button> claim;
  std::shared_ptr<platform::TextField> left;
};

// One spend gift of the list.
class AccumulatedGiftItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 639, HEIGHT = 148;
  ~AccumulatedGiftItem() override;
  // The deadline in server seconds.
  static double deadline(const ColorfulModel::SpendGift& g);
  // The button of a record at server time now.
  static GiftButton buttonOf(const ColorfulModel::SpendGift& g, double now);
  // "剩余时间：" text, or "活动已结束" once the deadline is reached.
  static std::string timeText(const ColorfulModel::SpendGift& g, double now);
  // The remaining time as days or hours and minutes.
  static std::string remaining(double seconds);
  void press();
  void dispose() override;
  std::shared_ptr<platform::Button> btn;
  std::shared_ptr<platform::TextField> title, time;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void redraw();
  void onModel(platform::Event&);
  const ColorfulModel::SpendGift* record() const;
  std::vector<GiftGoodItemPtr> rewards_;
  bool listening_ = false;
};

class AccumulatedGiftView : public ColorfulTab {
 public:
  AccumulatedGiftView();
  // The records in list order: sort group, then deadline days.
  static std::vector<int> order(const std::vector<ColorfulModel::SpendGift>& gifts);
  void setBtnState();
  void dispose() override;
  std::shared_ptr<platform::List> list;
  std::shared_ptr<platform::TextField> spend;
  std::shared_ptr<platform::Button> pay;
};

class ExchangeView : public ColorfulTab {
 public:
  static constexpr int MAX_CHARS = 60;
  ExchangeView();
  // Sends the code (never an empty one) and empties the input.
  void send();
  std::shared_ptr<platform::TextInput> input;
  std::shared_ptr<platform::Button> btn;
};

}  // namespace game
