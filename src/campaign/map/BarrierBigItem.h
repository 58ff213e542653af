#pragma once
#include <memory>
#include <string>

#include "campaign/map/TapOrDrag.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// One dungeon of the campaign map's strip: its map and mirror, name, status flag, perfect-box button and the
// open-level text of a dungeon above the player's level. A tap raises an event on the game bus; a finger that
// moves 10 px or more is a drag and raises nothing.
class BarrierBigItem : public ListItemRenderer {
 public:
  static constexpr int ITEM_PAGE_SIZE = 6;
  static constexpr double ITEM_SPACE = 0;
  static constexpr double ITEM_WIDTH = 153, ITEM_HEIGHT = 518;
  static constexpr double BASE_ITEM_WIDTH = 128, BASE_ITEM_HEIGHT = 478;
  static constexpr double MOVE_OFFST_LIMIT = TapOrDrag::MOVE_OFFST_LIMIT;
  static constexpr const char* BIG_ITEM_SELECT_EVENT = "big_item_select_event";
  static constexpr const char* BIG_ITEM_SHOW_REWARDS = "big_item_show_rewards";

  BarrierBigItem();
  ~BarrierBigItem() override;

  CsvRowPtr row() const;
  void setRow(const CsvRowPtr& row) { setData(platform::DataItem(row)); }
  // Flag, box button, open-level text and grey from the models as they stand.
  void updateBox();
  void dispose() override;

  // Parts, for the screen's tutorial hooks and the tests.
  const std::shared_ptr<platform::Sprite>& base() const { return base_; }
  const std::shared_ptr<platform::Button>& boxBtn() const { return boxBtn_; }
  const std::shared_ptr<platform::Image>& flag() const { return flag_; }
  const std::shared_ptr<platform::TextField>& levelLabel() const { return levelLabel_; }
  const std::string& flagName() const { return flagName_; }
  const std::string& boxSkin() const { return boxSkin_; }
  bool isGrey() const { return filter() != nullptr; }

 protected:
  void initialize() override;
  void commitData() override;
  void touchHandler(platform::Event& event) override;

 private:
  void setBoxSkin(const std::string& name);

  std::shared_ptr<platform::Sprite> base_;
  std::shared_ptr<platform::Image> bg_, map_, mirror_, flag_, name_;
  std::shared_ptr<platform::Button> boxBtn_;
  std::shared_ptr<platform::TextField> levelLabel_;
  std::string flagName_, boxSkin_;
  TapOrDrag touch_;
  bool _logSelected = false, onBox_ = false;
};

}  // namespace game
