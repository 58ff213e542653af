#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/GoodsBox.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The one icon for anything handed out or asked for: an item, a card or an equipment piece, with an optional
// count under it and a tip on touch. Icons are reused: every setData clears the previous drawing first.
//   auto icon = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, /*check=*/true);
//   icon->setData(GoodsItem::IMG_GOODS, 20101, 5);
class GoodsItem : public platform::Sprite {
 public:
  static constexpr int IMG_GOODS = 1;
  static constexpr int IMG_CARD = 2;
  static constexpr int IMG_EQUIP = 3;
  static constexpr int SMALL_GRID = 1;
  static constexpr int METALS_GRID = 2;
  static constexpr uint32_t OWNED_COLOR = 0xFFFFFF;
  static constexpr uint32_t MISSING_COLOR = 0xFF0000;
  static constexpr uint32_t GOOD_OWNED_COLOR = 0x23B53B;
  static constexpr uint32_t GOOD_MISSING_COLOR = 0xD12525;

  // The icon kind of a table row's goods type (0 item, 1 card, 2 equipment); 0 for any other type.
  static int kindOfGoodsType(int32_t type);

  explicit GoodsItem(int type = SMALL_GRID, bool check = false);
  ~GoodsItem() override;

  // The item bag's cell extends it.
  virtual void init(int grid_type);

  // showMaxLv and isDes change nothing.
  void setData(int img_type, int32_t img_id, double num = -1, double guid = 0, bool _type = false, bool isTips = true,
               int showMaxLv = 0, bool unbg = false, bool isDes = false);
  void setNum(double goodNum);
  // Needed against owned, only with the check flag.
  void setGood(double goodNum, double guid);
  void clear();

  int32_t id() const { return _img_id; }
  int type() const { return _img_type; }

  void setTipsData(const std::shared_ptr<TipsBag>& bag);
  void setTipsNormal();
  void setTipsDelay(int time = 0, bool isEndedClose = false);
  bool isTipsStopBubble() const;

  const std::shared_ptr<MyLabel>& countText() const { return _countTxt; }
  const std::shared_ptr<platform::Sprite>& itemContain() const { return _itemContain; }
  const GoodsBoxPtr& goodsBox() const { return _goodsBox; }
  const std::shared_ptr<platform::Image>& itemBg() const { return itemBg_; }
  const std::shared_ptr<platform::Image>& itemIcon() const { return itemIcon_; }
  const std::shared_ptr<platform::Image>& avatarDragon() const { return _avatarDragon; }

  void dispose() override;

 protected:
  int _grid_type = SMALL_GRID;
  int32_t _img_id = 0;
  int _img_type = 0;
  bool _needCheckNum;
  std::shared_ptr<platform::Sprite> _itemContain;
  std::shared_ptr<MyLabel> _countTxt;

 private:
  void releaseCardHead();

  GoodsBoxPtr _goodsBox;
  std::shared_ptr<platform::Image> itemBg_;
  std::shared_ptr<platform::Image> itemIcon_;
  std::shared_ptr<platform::Image> _avatarDragon;
  CsvRowPtr cardConfig;
};

using GoodsItemPtr = std::shared_ptr<GoodsItem>;

}  // namespace game
