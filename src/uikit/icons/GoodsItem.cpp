/*
 * Draws one item, card or equipment icon into _itemContain and writes the count into a label lying
 * above it. setData runs the whole cycle: it clears the old drawing, builds the images for the
 * kind, fills the tip bag and hands the count to setNum or setGood. Items and equipment are drawn
 * through a GoodsBox, while cards are stacked from separate images. Card heads and card
 * backgrounds are borrowed resources, so clear and dispose give them back before the images go.
 */
#include "uikit/icons/GoodsItem.h"

#include "platform/core/Log.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/resources/TileTexture.h"
#include "tables/csv/CsvValue.h"
#include "tables/utils/Utils.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/TextureRelease.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {
ItemPartModen& bag() { return ModenManager::getInstance().initItemPartModen(); }
platform::TexturePtr texture(const std::string& name) { return name.empty() ? nullptr : Assets::getTexture(name); }
int32_t whole(double v) { return csv::toInt32(v); }
}  // namespace

int GoodsItem::kindOfGoodsType(int32_t type) {
  switch (type) {
    case 0:
      return IMG_GOODS;
    case 1:
      return IMG_CARD;
    case 2:
      return IMG_EQUIP;
    default:
      // No branch of setData matches 0, so such an icon stays empty apart from a count.
      return 0;
  }
}

GoodsItem::GoodsItem(int type, bool check) : _needCheckNum(check) {
  // A virtual call made in a constructor does not reach a subclass, and the qualified name makes
  // that plain. A subclass with its own init has to run it from its own constructor.
  GoodsItem::init(type);
  setTipsNormal();
}

GoodsItem::~GoodsItem() = default;

void GoodsItem::init(int grid_type) {
  _grid_type = grid_type;
  _itemContain = std::make_shared<platform::Sprite>();
  // The container goes in before the label, which keeps the count on top however often the drawing
  // inside is replaced.
  addChild(_itemContain);
  _countTxt = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "right", 30, 24);
  _countTxt->setPosition(0, 70);
  _countTxt->setTouchable(false);
  _countTxt->Glow();
  addChild(_countTxt);
}

void GoodsItem::setData(int img_type, int32_t img_id, double num, double guid, bool _type, bool isTips, int, bool unbg,
                        bool) {
  // Must run before anything is replaced: it needs the old cardConfig and itemIcon_ together to
  // cancel the old card head.
  clear();
  _img_type = img_type;
  _img_id = img_id;
  auto& hooks = UiKitHooks::instance();
  auto tips = TipsBag::ensure(this);
  if (img_type == IMG_GOODS) {
    auto row = bag().getItemConfigById(img_id);
    // A missing row is only logged; the box is still drawn, with an icon that has no texture.
    if (!row) platform::log::debug("item icon: no item row {}", img_id);
    const int quality = hooks.getItemParam(img_id);
    _goodsBox = std::make_shared<GoodsBox>();
    _itemContain->addChild(_goodsBox);
    // The border comes first, because showBoxIconTx can only hide a border that already exists.
    _goodsBox->showBoxBorder(quality);
    _goodsBox->showBoxIconTx(row ? row->getString("Csv_IconPack") : "", unbg, false);
    tips->set(TipsManager::PROP_TYPE, TipsManager::GOODS_TIPS);
    tips->set(TipsManager::PROP_DATA, img_id);
    if (isTips) TipsManager::getIns().setUpTips(handle(), "top");
  } else if (img_type == IMG_CARD) {
    cardConfig = hooks.getCardConfigById(img_id);
    if (!cardConfig) platform::log::debug("card icon: no card row {}", img_id);
    auto p = hooks.getHeadAvatarParam(cardConfig);
    if (!unbg && p) {
      itemBg_ = std::make_shared<platform::Image>(texture(p->cardBg));
      Assets::positionDisplay(itemBg_.get(), "smallavatar", "avatar");
      // The gold frame belongs to the background, so unbg leaves out both.
      if (p->isGold) {
        _avatarDragon = std::make_shared<platform::Image>(texture("avatar_dragon"));
        Assets::positionDisplay(_avatarDragon.get(), "smallavatar", "avatar_dragon");
      }
    }
    if (cardConfig) {
      // The head starts on the default tile texture at a fixed 99 x 100, then setSmallCardHead is
      // asked for the picture by resource id. releaseCardHead cancels with that same id.
      itemIcon_ = std::make_shared<platform::Image>(Assets::getTileTextureSmall().defaultTexture());
      itemIcon_->setQuadSize(99, 100);
      itemIcon_->setPosition(0, 0);
      Assets::setSmallCardHead(*itemIcon_, cardConfig->getString("Csv_ResourceId"));
    }
    tips->set(TipsManager::PROP_TYPE, TipsManager::CARD_TIPS);
    tips->set(TipsManager::PROP_DATA, cardConfig);
    if (isTips) TipsManager::getIns().setUpTips(handle(), "top");
    // The order of adding is the stacking order: background, head, then dragon frame on top.
    if (itemBg_) _itemContain->addChild(itemBg_);
    if (itemIcon_) _itemContain->addChild(itemIcon_);
    if (_avatarDragon) _itemContain->addChild(_avatarDragon);
  } else if (img_type == IMG_EQUIP) {
    EquipmentInfo info(img_id);
    _goodsBox = std::make_shared<GoodsBox>();
    _itemContain->addChild(_goodsBox);
    // Without a table row the border falls back to quality 0 and the icon name to an empty one.
    _goodsBox->showBoxBorder(info.pCsv ? info.pCsv->getInt32("Csv_Quality") : 0);
    _goodsBox->showBoxIconTx(info.pCsv ? info.pCsv->getString("Csv_ResourceId") : "", false, false);
  }
  // The default of -1 leaves the count blank, while 0 is written out. With _type set but no check
  // flag the count stays blank too, since setGood returns at once.
  if (num >= 0) {
    if (_type) {
      setGood(num, guid);
    } else {
      setNum(num);
    }
  }
}

void GoodsItem::setNum(double goodNum) {
  // Without the check flag the label keeps whatever colour it had; only the text changes.
  if (_needCheckNum) {
    bool owned = false;
    if (_img_type == IMG_GOODS) owned = bag().hasItemById(_img_id, whole(goodNum));
    if (_img_type == IMG_CARD) owned = UiKitHooks::instance().hasCardById(_img_id, whole(goodNum));
    _countTxt->setColor(owned ? OWNED_COLOR : MISSING_COLOR);
  }
  _countTxt->setText(Utils::getValueFormat(goodNum));
}

void GoodsItem::setGood(double goodNum, double guid) {
  if (!_needCheckNum) return;
  bool owned = false;
  std::string text;
  auto& hooks = UiKitHooks::instance();
  if (_img_type == IMG_GOODS && _img_id == ItemPartModen::ItemId_Honor) {
    const double honour = PlayerCtrl::getInstance().playerData.Player_Honour;
    // Honour is asked for in units of ten thousand: a goodNum of 3 needs 30000, so a player with
    // 25000 gets the missing colour.
    owned = honour >= goodNum * 10000;
    text = Utils::getValueFormat(honour) + "/" + Utils::getValueFormat(goodNum * 10000);
  } else if (_img_type == IMG_GOODS) {
    owned = bag().hasItemById(_img_id, whole(goodNum));
    // Owned comes before needed: 7 in the bag against 5 asked for reads 7/5.
    text = std::to_string(bag().getItemNumById(_img_id)) + "/" + csv::numberToText(goodNum);
  } else if (_img_type == IMG_CARD) {
    // The same guid goes to the check and to the count, so colour and figure are worked out for
    // the same request.
    owned = hooks.hasEvolueCardById(_img_id, whole(goodNum), guid);
    text = std::to_string(hooks.getCardNumById(_img_id, guid)) + "/" + csv::numberToText(goodNum);
  }
  _countTxt->setColor(owned ? GOOD_OWNED_COLOR : GOOD_MISSING_COLOR);
  _countTxt->setHtmltext(text);
}

void GoodsItem::releaseCardHead() {
  if (cardConfig && itemIcon_) CacheMgr::getInstance().cancelAtlas(itemIcon_, cardConfig->getString("Csv_ResourceId"));
}

// Resources are given back while the images and cardConfig still exist, and the pointers are reset
// afterwards, so a later dispose has nothing left to release twice. _img_type and _img_id keep
// their last values.
void GoodsItem::clear() {
  TipsManager::getIns().removeEvent(this);
  if (itemBg_) TextureRelease::release(itemBg_->texture());
  releaseCardHead();
  _itemContain->removeChildren(0, -1, true);
  _goodsBox.reset();
  itemBg_.reset();
  itemIcon_.reset();
  _avatarDragon.reset();
  cardConfig.reset();
  _countTxt->setText("");
}

void GoodsItem::setTipsData(const std::shared_ptr<TipsBag>& bag) { TipsBag::merge(this, bag); }

// Merged into the existing bag, so only the trigger mode and the delay are set here.
void GoodsItem::setTipsNormal() {
  auto bag = std::make_shared<TipsBag>();
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
  bag->set(TipsManager::PROP_DELAY, 0);
  setTipsData(bag);
}

void GoodsItem::setTipsDelay(int time, bool isEndedClose) {
  auto bag = std::make_shared<TipsBag>();
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_BEGAN);
  // Zero and negative times become 500; a time of 200 stays 200.
  bag->set(TipsManager::PROP_DELAY, time <= 0 ? 500 : time);
  bag->set(TipsManager::PROP_PHASE_ENDED_TO_CLOSE, isEndedClose);
  setTipsData(bag);
}

bool GoodsItem::isTipsStopBubble() const { return TipsManager::isTipsStopBubble(this); }

void GoodsItem::dispose() {
  releaseCardHead();
  if (itemBg_) TextureRelease::release(itemBg_->texture());
  platform::Sprite::dispose();
}

}  // namespace game
