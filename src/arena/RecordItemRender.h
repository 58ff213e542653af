#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

struct RecordInfo;

// One ladder fight record: the win or loss picture, the fight's age and its sentence, and "查看" that replays it.
class RecordItemRender : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 545, HEIGHT = 100;
  static constexpr uint32_t PLAIN_COLOUR = 0xF5F0E1;
  static constexpr uint32_t LOST_COLOUR = 0xFFFF99;
  static constexpr int32_t REPLAY_KIND = 6;

  struct Line {
    std::string markup;
    uint32_t colour = PLAIN_COLOUR;
  };
  // "3个小时前，" ... "刚刚，".
  static std::string ageText(int32_t seconds);
  // The whole rich-text line of a record; the opponent's name is shown as text.
  static Line lineOf(const RecordInfo& r);

  const std::shared_ptr<platform::Image>& resultPicture() const { return result_; }
  const std::string& resultName() const { return resultName_; }
  const std::shared_ptr<MyLabel>& lineLabel() const { return line_; }
  const std::shared_ptr<platform::Button>& replayButton() const { return replay_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onReplay();

  std::shared_ptr<platform::Image> bg_, result_;
  std::shared_ptr<MyLabel> line_;
  std::shared_ptr<platform::Button> replay_;
  std::string resultName_;
};

}  // namespace game
