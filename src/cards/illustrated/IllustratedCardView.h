#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"

namespace game {

// The handbook's grid: twelve cells as an open book (two pages of three rows and two columns), the page buttons,
// the kind row along the bottom and the colour column on the right. The selected button of a row is grey and
// stands 10 px out of its row; the colour buttons that cannot match the kind are hidden.
class IllustratedCardView : public platform::Sprite {
 public:
  static constexpr int CELLS = 12;
  static constexpr int KINDS = 4;
  static constexpr int COLOURS = 6;
  static constexpr const char* FRAME = "illustratedcardbg";
  static constexpr const char* FRAME_SELECTED = "illustratedcardselectbg";
  static constexpr double KIND_Y = 590, KIND_SELECTED_Y = 580;
  static constexpr double COLOUR_X = 890, COLOUR_SELECTED_X = 880;
  static constexpr double MOVE_SECONDS = 0.5;

  IllustratedCardView();
  ~IllustratedCardView() override;

  // The colour state of colour button i (all 9, white 4 ... orange 8).
  static int colourState(int button);
  // Whether colour button i stays shown under kind k.
  static bool colourShown(int kind, int button);

  void selectKind(int kind);
  void selectColour(int button);
  void prevPage();
  void nextPage();
  void dispose() override;

  int page() const { return page_; }
  const std::vector<std::vector<int32_t>>& pages() const { return pages_; }
  int selectedKind() const { return kind_; }
  int selectedColour() const { return colour_; }
  const std::array<std::shared_ptr<Avatar>, CELLS>& avatars() const { return avatars_; }
  const std::array<std::shared_ptr<platform::Image>, CELLS>& frames() const { return frames_; }
  const std::array<std::shared_ptr<platform::Button>, KINDS>& kindButtons() const { return kinds_; }
  const std::array<std::shared_ptr<platform::Button>, COLOURS>& colourButtons() const { return colours_; }
  const std::shared_ptr<platform::Button>& prevButton() const { return prev_; }
  const std::shared_ptr<platform::Button>& nextButton() const { return next_; }
  // The name of each frame's picture.
  const std::array<const char*, CELLS>& frameLooks() const { return looks_; }

 private:
  void showPage(int p);
  void placeKinds(bool animate);
  void placeColours(bool animate);
  void onAvatarTouch(platform::Event& e);
  void onKind(platform::Event& e);
  void onColour(platform::Event& e);
  void setFrame(int cell, const char* look);

  std::array<std::shared_ptr<platform::Image>, CELLS> frames_{};
  std::array<std::shared_ptr<Avatar>, CELLS> avatars_{};
  std::array<const char*, CELLS> looks_{};
  std::array<std::shared_ptr<platform::Button>, KINDS> kinds_{};
  std::array<std::shared_ptr<platform::Button>, COLOURS> colours_{};
  std::shared_ptr<platform::Button> prev_, next_;
  std::vector<std::vector<int32_t>> pages_;
  int page_ = 0, kind_ = 0, colour_ = 0;
};

}  // namespace game
