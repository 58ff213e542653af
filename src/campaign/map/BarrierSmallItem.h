#pragma once
#include <memory>
#include <string>
#include <vector>

#include "campaign/map/FubenAvatar2.h"
#include "campaign/map/TapOrDrag.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// One stage of the campaign map's strip: head picture, name, status flag, entries left today, the view button
// with its detail pane of experience, gold and drops, and the stamina cost. A tap on the card starts the stage
// (or says why it cannot); a finger that moves 10 px or more is a drag and does nothing.
class BarrierSmallItem : public ListItemRenderer {
 public:
  static constexpr int ITEM_PAGE_SIZE = 6;
  static constexpr double ITEM_SPACE = 0;
  static constexpr double ITEM_WIDTH = 153, ITEM_HEIGHT = 518;
  static constexpr double ITEM_DETAIL_WIDTH = 165, ITEM_DETAIL_HEIGHT = 502;
  static constexpr double MOVE_OFFST_LIMIT = TapOrDrag::MOVE_OFFST_LIMIT;
  static constexpr const char* SMALL_ITEM_SELECT_EVENT = "small_item_select_event";
  static constexpr const char* SMALL_ITEM_OPT_EVENT = "small_item_opt_event";
  static constexpr const char* LEVEL_TOAST = "等级未达到,请努力提升等级";
  static constexpr const char* ENTRIES_TOAST = "今天的次数已用完,请明天再来";

  // A drop of a stage: a card (type 2) or an item (type 1).
  struct Drop {
    int32_t itemId = 0;
    int type = 1;
    bool operator==(const Drop&) const = default;
  };
  // The distinct monsters of the stage's three groups, then their card drops (type-5 monsters only) and item
  // drops; ids of 10000 or less and repeated ids are skipped.
  static std::vector<Drop> dropList(const CsvRowPtr& stage, std::vector<int32_t>* monsters = nullptr);

  BarrierSmallItem();
  ~BarrierSmallItem() override;

  CsvRowPtr row() const;
  // Another row closes the pane at once, so the width read right after is the closed one.
  void setData(const platform::DataItem& data) override;
  void setRow(const CsvRowPtr& row) { setData(platform::DataItem(row)); }
  void showDetail(bool value);
  bool paneOpen() const { return _xlWidth > ITEM_WIDTH; }
  void dispose() override;

  bool isLimitLevel() const { return _isLimitLevel; }
  bool isLimitLast() const { return _isLimitLast; }
  const std::vector<Drop>& drops() const { return _dropGoodsInfoList; }
  const std::shared_ptr<platform::Sprite>& card() const { return base_; }
  const std::shared_ptr<platform::Button>& viewBtn() const { return viewBtn_; }
  const std::shared_ptr<platform::Sprite>& dropIcons() const { return dropBox_; }
  const std::shared_ptr<platform::TextField>& entriesLabel() const { return entries_; }
  const std::shared_ptr<platform::TextField>& staminaLabel() const { return stamina_; }
  const std::shared_ptr<platform::TextField>& nameLabel() const { return name_; }
  const std::string& flagName() const { return flagName_; }
  bool isGrey() const { return filter() != nullptr; }

 protected:
  void commitData() override;
  void touchHandler(platform::Event& event) override;

 private:
  void clearDropIcons();

  std::shared_ptr<platform::Sprite> pane_, dropBox_, base_;
  std::shared_ptr<platform::Image> bg_, flag_, border_;
  std::shared_ptr<FubenAvatar2> avatar_;
  std::shared_ptr<platform::TextField> name_, entries_, stamina_, exp_, gold_;
  std::shared_ptr<platform::Button> viewBtn_;
  std::vector<std::shared_ptr<GoodsItem>> _dropGoodsItemCache;
  std::vector<Drop> _dropGoodsInfoList;
  std::vector<int32_t> _dropCardIdsList;
  std::string flagName_;
  bool _isLimitLevel = false, _isLimitLast = false;
  TapOrDrag touch_;
  bool _logSelected = false;
  enum class Down { Card, View, Drops } down_ = Down::Card;
};

}  // namespace game
