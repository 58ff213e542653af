#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Button.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The style and text of one tab cell; a field left unset takes the cell's default.
struct TabBtnItem {
  std::optional<std::string> label;
  std::optional<double> px, py;
  std::string item_bg_1, item_bg_2;
  bool islable = false;
  std::optional<double> labelX, labelY;

  bool operator==(const TabBtnItem&) const = default;
};

// A tab of a horizontal tab list: a button with its label on the button or on a label of its own. The selected
// tab's button is disabled with a white label, the others enabled with a grey one.
class TabBtnHorizontalItemRenderer : public ListItemRenderer {
 public:
  static constexpr double DEFAULT_W = 197, DEFAULT_H = 93;
  static constexpr uint32_t SELECTED_COLOUR = 0xFFFFFF;
  static constexpr uint32_t NORMAL_COLOUR = 0xBCB9B9;
  static constexpr const char* DEFAULT_UP = "default_btn_skin";
  static constexpr const char* DEFAULT_DOWN = "down_btn_skin";
  static constexpr const char* NO_LABEL = "testBtn";

  // When set, the style of every cell (the text stays each item's).
  static std::optional<TabBtnItem> btnComInfo;

  TabBtnHorizontalItemRenderer();
  ~TabBtnHorizontalItemRenderer() override;

  const std::shared_ptr<platform::Button>& button() const { return btn_; }
  // The label over the cell, null while the text is on the button.
  const std::shared_ptr<MyLabel>& label() const { return label_; }
  // The text shown, on the button or on the label.
  std::string text() const;

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void build(const TabBtnItem& style, const std::string& text);

  std::shared_ptr<platform::Button> btn_;
  std::shared_ptr<MyLabel> label_;
};

}  // namespace game
