#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "equipment/itembag/ItemPrompt.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The compound prompt: how many compounds to make, what they consume, yield and cost; the gold is checked
// for the whole quantity before anything is handed back.
class CompoundPrompt : public ItemPrompt {
 public:
  struct Request {
    int32_t itemId = 0;
    int32_t _itemId = 0;
    int32_t compoundNum = 1;
    int32_t getNum = 1;
    int32_t maxNum = 0;
    int32_t goldNum = 0;
    std::function<void(int32_t itemId, int32_t count)> downFunction;
  };

  CompoundPrompt();
  void alertData(Request request);
  const std::shared_ptr<MyLabel>& costLabel() const { return cost_; }
  const std::shared_ptr<MyLabel>& gainLabel() const { return gain_; }
  const std::shared_ptr<MyLabel>& goldLabel() const { return gold_; }

 protected:
  void refreshLines() override;
  void onOk() override;

 private:
  Request request_;
  std::shared_ptr<MyLabel> cost_, gain_, gold_;
};

}  // namespace game
