#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"

namespace game {

// The second page of a long chain: its members from the seventh on, six on the left picture (snaking like the
// card page) and two on the right, with the arrows that lead into each; the previous button returns to the card.
class IllustratedItemView : public platform::Sprite {
 public:
  static constexpr int FIRST_PAGE = 6;
  static constexpr int HEADS = 8;

  IllustratedItemView();
  ~IllustratedItemView() override;

  void setData(const std::vector<int32_t>& arr);
  void dispose() override;

  const std::vector<int32_t>& chain() const { return chain_; }
  const std::vector<std::shared_ptr<Avatar>>& heads() const { return heads_; }
  const std::vector<std::shared_ptr<platform::Button>>& arrows() const { return arrows_; }
  // The member whose step tip each arrow opens.
  const std::vector<int32_t>& arrowTips() const { return tips_; }
  const std::shared_ptr<platform::Button>& prevButton() const { return prev_; }

 private:
  void onPrev(platform::Event&);

  std::vector<int32_t> chain_;
  std::vector<std::shared_ptr<platform::Image>> flowers_;
  std::vector<std::shared_ptr<Avatar>> heads_;
  std::vector<std::shared_ptr<platform::Button>> arrows_;
  std::vector<int32_t> tips_;
  std::shared_ptr<platform::Button> prev_;
  bool requested_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  char flowerReq_ = 0;
};

}  // namespace game
