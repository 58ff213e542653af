/*
 * Shows one rank of the chosen category and opens its gift. The constructor builds the fixed parts
 * once; draw reads the category from ActiviModel::InitId and the rank from its own index, first
 * setting the look of an unheld rank and then adding value and card head if the rank is held and
 * the phase is 2 or later. A press on the gift looks up the id that the last draw stored and hands
 * the popup to ActiviCtrl.
 */
#include "quests/activi/RankViewItem.h"

#include "platform/display/TouchEvent.h"
#include "quests/activi/ActiviCtrl.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "shop/gift/GiftItemShowView.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "town/TownHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"

namespace game {

namespace {

constexpr int32_t kFloorText = 949, kStageText = 951, kDiamondText = 952;
constexpr int64_t kStagesPerFloor = 50;

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// The index runs from 0 to 2: it picks the cup picture, numbered from 1, and later the entry in
// the category's array of three.
RankViewItem::RankViewItem(int32_t index) : index_(index) {
  if (auto bg = ComponentsFactory::createCommonInstanceImg("openActiviItemBg", 0, 0, WIDTH, HEIGHT)) {
    bg->setTouchable(false);
    addChild(bg);
  }
  if (auto cup = ComponentsFactory::createCommonInstanceImg("openActiviCup" + std::to_string(index + 1), 10, 10)) {
    cup->setTouchable(false);
    addChild(cup);
  }
  caption_ = std::make_shared<MyLabel>("", 180, 0xFFE070, "left", 30, 18, true);
  caption_->setPosition(80, 18);
  addChild(caption_);
  // This picture may be null, which is why draw tests it before each use.
  unknown_ = ComponentsFactory::createCommonInstanceImg("openActivitiunfind", 20, 70);
  if (unknown_) {
    unknown_->setTouchable(false);
    addChild(unknown_);
  }
  name_ = std::make_shared<MyLabel>("", 110, 0xFFFFFF, "left", 30, 18);
  name_->setPosition(150, 80);
  addChild(name_);
  value_ = std::make_shared<MyLabel>("", 110, 0xFFFFFF, "left", 60, 16);
  value_->setWordWrap(true);
  value_->setPosition(150, 115);
  addChild(value_);
  gift_ = std::make_shared<platform::Sprite>();
  gift_->setPosition(95, 215);
  if (auto frame = ComponentsFactory::createCommonInstanceImg("openActiviGiftBg", 0, 0, 80, 80)) gift_->addChild(frame);
  giftIcon_ = std::make_shared<platform::Image>();
  // Touches pass the icon by and count for the gift sprite, where the listener sits.
  giftIcon_->setTouchable(false);
  gift_->addChild(giftIcon_);
  gift_->addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &RankViewItem::onGiftTouch));
  addChild(gift_);
}

RankViewItem::~RankViewItem() = default;

std::string RankViewItem::valueText(const ActiviModel::Caption& caption, const ActiviModel::RankEntry& entry) {
  const std::string& prefix = caption.infostr;
  const int64_t data = entry.data;
  if (prefix == "层数：") {
    // Fifty stages make a floor, and a multiple of 50 is the last stage of its floor, not stage 0
    // of the next. So 120 gives floor 3, stage 20, and 100 gives floor 2, stage 50.
    const bool whole = data % kStagesPerFloor == 0;
    const int64_t floor = whole ? data / kStagesPerFloor : data / kStagesPerFloor + 1;
    const int64_t stage = whole ? kStagesPerFloor : data % kStagesPerFloor;
    return prefix + std::to_string(floor) + lan(kFloorText) + std::to_string(stage) + lan(kStageText);
  }
  if (prefix == "军衔：") {
    auto& hook = TownHooks::instance().rankHonourNameByLvCamp;
    // The hook's name is shown without the prefix, and the text is empty while no hook is set.
    return hook ? hook(static_cast<int32_t>(entry.data), static_cast<int32_t>(entry.data1)) : "";
  }
  if (prefix == "消费：") return prefix + std::to_string(data) + lan(kDiamondText);
  return prefix + std::to_string(data);
}

void RankViewItem::draw() {
  auto& model = ActiviModel::getInstance();
  // A category outside the season's list leaves the cell as it was last drawn.
  if (!model.rankData || model.InitId < 0 || model.InitId >= static_cast<int32_t>(model.rankData->size())) return;
  const auto& entry = (*model.rankData)[static_cast<size_t>(model.InitId)][static_cast<size_t>(index_)];
  const ActiviModel::Caption caption = static_cast<size_t>(model.InitId) < model.rankLocalData.size()
                                           ? model.rankLocalData[static_cast<size_t>(model.InitId)]
                                           : ActiviModel::Caption{};
  // Index 0 turns 冲级榜第{p0}名 into 冲级榜第1名.
  caption_->setText(replaceAll(caption.rankstr, "{p0}", std::to_string(index_ + 1)));
  // Another player's name: shown as text, never as mark-up.
  name_->setText(entry.name);
  value_->setText(ActiviModel::PLACEHOLDER_VALUE);
  giftId_ = entry.giftid;
  auto giftRow = CsvManager::Instance().giftCsv().getRecord(giftId_);
  // A gift without a table row clears the icon, so the previous category's gift does not stay on
  // show. The size is then refitted to the new texture.
  giftIcon_->setTexture(giftRow ? Assets::getTexture(giftRow->getString("Csv_Icon")) : nullptr);
  giftIcon_->readjustSize();
  giftIcon_->setPosition(8, 8);
  if (unknown_) unknown_->setVisible(true);
  // The head is built anew on each draw, so the old one has to go even when the new rank has no
  // holder.
  if (head_) {
    head_->removeFromParent(true);
    head_.reset();
  }
  if (model.activiState < 2 || entry.placeholder()) return;
  value_->setText(valueText(caption, entry));
  auto cardRow = Card::getRecord(entry.cardid);
  head_ = std::make_shared<Avatar>(Avatar::SIZE_MAX_BIG, false);
  head_->updateData(cardRow);
  head_->setScale(0.6);
  head_->setPosition(20, 70);
  head_->setTouchable(false);
  addChild(head_);
  // Without a card record the unknown picture stays visible.
  if (unknown_) unknown_->setVisible(!cardRow);
}

void RankViewItem::onGiftTouch(platform::Event& event) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  // Only the start of a touch counts, so one press opens one popup.
  if (!te || !te->getTouch(gift_.get(), platform::TouchPhase::Began)) return;
  showGift();
}

void RankViewItem::showGift() {
  auto row = CsvManager::Instance().giftCsv().getRecord(giftId_);
  if (!row) return;
  auto view = std::make_shared<GiftItemShowView>();
  view->setData({1, row});
  // The popup is added to the screen rather than to this cell, so it does not move or fade with
  // the sliding ranks. With no screen open it is dropped.
  ActiviCtrl::getInstance().addSingleGood(view);
}

void RankViewItem::dispose() {
  if (isDisposed()) return;
  if (gift_)
    gift_->removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &RankViewItem::onGiftTouch));
  platform::Sprite::dispose();
}

}  // namespace game
