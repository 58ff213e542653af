/*
 * Declares a sprite that holds an expanded flag and shows a player list one page at a time, with
 * fixed positions and widths for the two states. toggle() takes no target state, so a caller that
 * wants a particular one checks expanded() first.
 */
#pragma once
#include <memory>
#include <vector>

#include "campwar/campwar/PlayerInfo.h"
#include "platform/controls/List.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The forward declaration is enough because a shared_ptr member may point to an incomplete type;
// code that calls into the pager needs the full class.
class CustomPages;

// The chat screen's same-level players panel: a pull tab at the right edge; expanded, pages of four players.
class SamePlayerView : public platform::Sprite {
 public:
  static constexpr int PAGE_SIZE = 4;
  // Position and width belong together in pairs: between the two states x differs by 800 and the
  // width by 760.
  static constexpr double COLLAPSED_X = 820, EXPANDED_X = 20, COLLAPSED_W = 110, EXPANDED_W = 870;
  static constexpr double TOP = 90, HEIGHT = 500, TAB_W = 40, SLIDE_SECONDS = 0.5;

  SamePlayerView();
  ~SamePlayerView() override;

  // Shows the current page of the model's list.
  void setSameItemData();
  void toggle();
  bool expanded() const { return expanded_; }
  int32_t page() const;
  int32_t pages() const;
  std::vector<PlayerInfoPtr> shownPlayers() const;
  const std::shared_ptr<CustomPages>& pager() const { return pages_; }
  const std::shared_ptr<platform::Sprite>& content() const { return content_; }
  const std::shared_ptr<MyLabel>& title() const { return title_; }
  double backgroundWidth() const;

  void dispose() override;

 private:
  void onTouch(platform::Event& event);
  void onPage(platform::Event& event);

  bool expanded_ = false;
  std::shared_ptr<platform::Sprite> content_;
  std::shared_ptr<platform::Scale9Image> bg_;
  std::shared_ptr<platform::DisplayObject> tab_;
  std::shared_ptr<MyLabel> title_;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<CustomPages> pages_;
};

}  // namespace game
