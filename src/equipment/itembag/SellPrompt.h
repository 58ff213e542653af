#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "equipment/itembag/ItemPrompt.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The sale prompt: how many of the item to sell and the gold they bring.
class SellPrompt : public ItemPrompt {
 public:
  struct Request {
    int32_t itemId = 0;
    int32_t maxNum = 0;
    int32_t goldNum = 0;
    std::function<void(int32_t itemId, int32_t count)> downFunction;
  };

  SellPrompt();
  void alertData(Request request);
  const std::shared_ptr<MyLabel>& goldLabel() const { return gold_; }

 protected:
  void refreshLines() override;
  void onOk() override;

 private:
  Request request_;
  std::shared_ptr<MyLabel> gold_;
};

}  // namespace game
