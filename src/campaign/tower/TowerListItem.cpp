/*
 * Renders one layer of the tower list with its skin, progress text, drop icons and highlight.
 * commitData does the full redraw from a TowerLayerEntry and then registers with the entry's
 * model, so that a later Tower_Layer_change only redoes the highlight. Greying applies to the
 * whole item and the highlight to the skin image alone, so the two filters do not replace each
 * other.
 */
#include "campaign/tower/TowerListItem.h"

#include "campaign/TowerModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "tables/utils/EffectsInfo.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

TowerListItem::TowerListItem() = default;

TowerListItem::~TowerListItem() { listen(nullptr); }

// Keeps at most one registration: the same model is a no-op, another one replaces the old, and
// null just unregisters. This lets both dispose and the destructor call it. The old model is
// touched only while ModenManager exists.
void TowerListItem::listen(TowerModel* model) {
  if (listening_ == model) return;
  if (listening_ && platform::Singleton<ModenManager>::exists())
    listening_->removeEventListener(TowerModel::Tower_Layer_change,
                                    platform::Listener::bind(this, &TowerListItem::onLayerChange));
  listening_ = model;
  if (model)
    model->addEventListener(TowerModel::Tower_Layer_change,
                            platform::Listener::bind(this, &TowerListItem::onLayerChange));
}

void TowerListItem::initialize() {
  defaultSkin = std::make_shared<platform::Image>();
  addChild(defaultSkin);
  progress_ = std::make_shared<MyLabel>("", 330, TEXT_COLOR, "left", 30, 20);
  progress_->Glow(GLOW_COLOR);
  caption_ = std::make_shared<MyLabel>(DROP_CAPTION, 200, TEXT_COLOR, "left", 30, 18);
  caption_->Glow(GLOW_COLOR);
  layerPicture_ = std::make_shared<platform::Image>();
  addChild(progress_);
  addChild(caption_);
  addChild(layerPicture_);
}

void TowerListItem::commitData() {
  entry_ = data().object<TowerLayerEntry>();
  // An entry without a model leaves the drawn content alone, and redoHighlight makes the same
  // check.
  if (!entry_ || !entry_->model) return;
  if (!progress_) initialize();
  TowerModel& model = *entry_->model;
  const bool top = entry_->layer == TowerModel::TotalLayer;
  const bool trial = model.towerType == TowerModel::Tower_Easy;
  // Skins 1 and 2 belong to the trial tower, 3 and 4 to the other; the odd ones are for the top
  // layer, whose picture is taller.
  const int skin = top ? (trial ? 1 : 3) : (trial ? 2 : 4);
  skin_ = std::to_string(skin);
  defaultSkinTexture = Assets::getTexture("towerNormal" + skin_);
  defaultSelectedSkinTexture = Assets::getTexture("towerHover" + skin_);
  disabledSkinTexture = Assets::getTexture("towerPush" + skin_);
  _xlWidth = 510;
  _xlHeight = top ? 309 : 234;
  setSize(_xlWidth, _xlHeight);
  defaultSkin->setTexture(isEnabled() || !disabledSkinTexture ? defaultSkinTexture : disabledSkinTexture);
  defaultSkin->setWidth(_xlWidth);
  defaultSkin->setHeight(_xlHeight);
  // The parts hang from base: the top layer has its text at y 100 and icons at 190, the others at
  // 20 and 110.
  const double base = top ? 100 : 20;
  progress_->setPosition(170, base);
  caption_->setPosition(230, base + 50);
  layerPicture_->setTexture(Assets::getTexture("towerLayer" + std::to_string(entry_->layer)));
  layerPicture_->readjustSize();
  layerPicture_->setPosition(55, base + 65);
  progress_->setText(std::to_string(entry_->layer) + "层    当前关卡：" + entry_->curBarrier);

  // Outside the trial tower, layers 1 to 3 stay closed even when isPass is set.
  const bool open = entry_->isPass && (trial || entry_->layer > 3);
  setIsEnabled(open);
  greyed_ = !open;
  setFilter(open ? nullptr : DisplayFilters::gray());

  // Items are committed again with other data, so the icons of the last commit must go before new
  // ones are added.
  clearIcons();
  // The drops are looked up once and kept in the entry, which spares the table search on later
  // commits.
  if (!entry_->dropList) entry_->dropList = TowerListCtrl::getInstance().getDropList(entry_->layer);
  const double iconY = base + 90;
  for (size_t i = 0; i < entry_->dropList->size(); ++i) {
    const TowerDrop& drop = (*entry_->dropList)[i];
    auto icon = std::make_shared<GoodsItem>(GoodsItem::METALS_GRID);
    icon->setData(drop.type == TowerListCtrl::CARD_DROP ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, drop.itemId);
    icon->setScale(0.8);
    // Icons run to the right in steps of 95: x 170, 265, 360 and so on.
    icon->setPosition(170 + 95 * static_cast<double>(i), iconY);
    addChild(icon);
    icons_.push_back(icon);
  }
  listen(&model);
  redoHighlight();
}

void TowerListItem::redoHighlight() {
  if (!entry_ || !entry_->model || !defaultSkin) return;
  const TowerModel& model = *entry_->model;
  // Each tower keeps its own selected layer, so the tower type decides which one is compared.
  const int32_t chosen = model.towerType == TowerModel::Tower_Dif ? model.selectLevel_1() : model.selectLevel();
  highlighted_ = entry_->layer == chosen;
  defaultSkin->setFilter(highlighted_ ? DisplayFilters::toFilter(*EffectsInfo::gray_colormatrixfilter_baw1())
                                      : nullptr);
}

void TowerListItem::onLayerChange(platform::Event&) { redoHighlight(); }

void TowerListItem::setIsSelected(bool selected) {
  // While an icon reports isTipsStopBubble, the change is dropped, whether it selects or
  // deselects, so that a touch meant for the icon's tip does not also pick the layer.
  for (const auto& icon : icons_)
    if (icon->isTipsStopBubble()) return;
  ListItemRenderer::setIsSelected(selected);
}

void TowerListItem::clearIcons() {
  for (auto& icon : icons_) icon->removeFromParent(true);
  icons_.clear();
}

void TowerListItem::dispose() {
  // Unregisters first, so no layer change reaches the item while it is taken apart.
  listen(nullptr);
  clearIcons();
  ListItemRenderer::dispose();
}

}  // namespace game
