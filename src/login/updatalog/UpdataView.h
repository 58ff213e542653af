#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The change-log pop-up: a full-screen mask that takes the touches and a panel with the log's background,
// a close button, the text in a dragged scroll area and a figure. The panel opens once its background has
// arrived; closing shrinks it and takes the pop-up off its owner, who keeps it until it disposes it.
class UpdataView : public platform::Sprite {
 public:
  static constexpr double PANEL_WIDTH = 854;
  static constexpr double PANEL_HEIGHT = 612;
  static constexpr double PANEL_X = 53;  // (960 - 854) / 2, rounded down
  static constexpr double PANEL_Y = 14;  // (640 - 612) / 2
  static constexpr double OPEN_SECONDS = 0.3;
  static constexpr const char* BACKGROUND = "logViewBg";
  static constexpr const char* FIGURE = "logViewNpc";

  explicit UpdataView(std::optional<std::string> text);
  ~UpdataView() override;

  const std::string& text() const { return text_; }
  const std::shared_ptr<platform::Sprite>& panel() const { return panel_; }
  const platform::DisplayObjectPtr& mask() const { return mask_; }
  // nullptr until the background has arrived.
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }
  const std::shared_ptr<MyLabel>& textLabel() const { return label_; }
  const std::shared_ptr<platform::ScrollContainer>& textArea() const { return area_; }
  const std::shared_ptr<platform::Image>& figure() const { return figure_; }
  bool isOpened() const { return opened_; }

  void dispose() override;

 private:
  void onBackground(const platform::TexturePtr& texture);
  void onFigure(const platform::TexturePtr& texture);
  void onClose(platform::Event& e);
  void releasePictures();

  std::string text_;
  platform::DisplayObjectPtr mask_;
  std::shared_ptr<platform::Sprite> panel_;
  std::shared_ptr<platform::Image> bg_, figure_;
  std::shared_ptr<platform::Button> close_;
  std::shared_ptr<platform::ScrollContainer> area_;
  std::shared_ptr<MyLabel> label_;
  bool bgRequested_ = false, figureRequested_ = false;
  bool opened_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
