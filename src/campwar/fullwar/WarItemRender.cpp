/*
 * Shows one WarNode per list row. initialize builds the fixed parts once, with blank texts and
 * hidden marks, and commitData refills them from whatever record the row holds at that moment. The
 * refill splits in two: a barrier shows a borrowed face and question marks, a player shows real
 * figures. Since one row can take a barrier after a player or the reverse, what one branch shows
 * has to be undone by the other.
 */
#include "campwar/fullwar/WarItemRender.h"

#include "arena/ArenaModel.h"
#include "campwar/fullwar/FullWarCtrl.h"
#include "campwar/fullwar/FullWarModel.h"
#include "cards/CardPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/BitmapNumberUtil.h"

namespace game {

namespace {
constexpr uint32_t TEXT = 0xFFE9B5;
constexpr const char* DIGIT_ATLAS = "sys_com_spritesheet";
constexpr double LEVEL_X = 150, LEVEL_Y = 32;
}  // namespace

// Children are added back to front: the background goes in first and the perfect mark after the
// portrait, so the mark is drawn over it. Reordering the addChild calls changes what covers what.
void WarItemRender::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.itemBg", 0, 0, WIDTH, HEIGHT));
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(12, 14);
  addChild(avatar_);
  perfect_ = ComponentsFactory::skinImage("fullWarPrefect");
  perfect_->setPosition(10, 30);
  perfect_->setVisible(false);
  addChild(perfect_);
  name_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 26, 18);
  name_->setPosition(120, 6);
  addChild(name_);
  addChild(ComponentsFactory::createCommonInstanceImg("fullwarNumlv", 120, 30));
  level_ = std::make_shared<platform::Sprite>();
  level_->setPosition(LEVEL_X, LEVEL_Y);
  addChild(level_);
  rankIcon_ = ComponentsFactory::skinImage("");
  rankIcon_->setScale(0.8);
  rankIcon_->setPosition(220, 28);
  addChild(rankIcon_);
  rankName_ = std::make_shared<MyLabel>("", 100, TEXT, "left", 24, 16);
  rankName_->setPosition(260, 34);
  addChild(rankName_);
  auto icon = ComponentsFactory::skinImage("zdl_icon");
  icon->setScale(0.8);
  icon->setPosition(120, 56);
  addChild(icon);
  power_ = std::make_shared<MyLabel>("", 100, TEXT, "left", 24, 16);
  power_->setPosition(150, 58);
  addChild(power_);
  kills_ = std::make_shared<MyLabel>("", 120, TEXT, "left", 24, 16);
  kills_->setPosition(120, 82);
  defence_ = std::make_shared<MyLabel>("", 120, TEXT, "left", 24, 16);
  defence_->setPosition(120, 104);
  addChild(kills_);
  addChild(defence_);
  // The handler reads info when the button is pressed, not when it is built, so the one button
  // replays whichever record the row holds by then. The test covers a press while there is no
  // record.
  replay_ = ComponentsFactory::createButton("fullWar.replayBtn", "fullWar.replayBtnDown", "", REPLAY_TEXT,
                                            [this](platform::Event&) {
                                              if (info) FullWarCtrl::replay(info->actorId, info->barrieId);
                                            });
  replay_->setPosition(245, 80);
  replay_->setVisible(false);
  addChild(replay_);
}

void WarItemRender::commitData() {
  info = data().object<WarNode>();
  // The avatar test stands for "initialize has run": data that comes earlier is kept in info but
  // touches no part. Without a record the parts stay as they were.
  if (!info || !avatar_) return;
  // Cleared ahead of the branches because a barrier adds no digits; otherwise the level of an
  // earlier player would stay in the row.
  level_->removeChildren(0, -1, true);
  levelDigits_.clear();
  if (info->isBarrier()) {
    const auto face = FullWarModel::getCardbyBarrieId(info->barrieId);
    // Emptied before the card is looked at, so a barrier without a card shows no portrait instead
    // of the previous one.
    avatar_->clearAvatar();
    if (face.card) avatar_->updateData(FullWarModel::goldBoxCard(face.card));
    name_->setText("???  " + face.actorName);
    power_->setText("???");
    kills_->setText(lan(1438, "???"));
    defence_->setText(lan(1436, "???"));
    rankIcon_->setVisible(false);
    rankName_->setText("");
  } else {
    if (auto row = CardPartModen::getCardConfigById(info->cardId)) {
      avatar_->clearAvatar();
      avatar_->updateData(row);
    }
    name_->setText(info->actorName);
    power_->setText(std::to_string(info->fightPower));
    kills_->setText(lan(1438, info->attacts));
    defence_->setText(lan(1436, info->defense));
    const std::string icon = ArenaModel::rankHonourURLByLvCamp(info->militaryRank, info->camp);
    if (!icon.empty())
      if (auto t = Assets::getTexture(icon)) rankIcon_->setTexture(t);
    // Needed because a barrier shown earlier in this row has hidden the icon.
    rankIcon_->setVisible(true);
    rankName_->setText(
        ModenManager::getInstance().initArenaModel().rankHonourNameByLvCamp(info->militaryRank, info->camp));
    // The digits are drawn as a picture, so the text is kept beside them for levelDigits(): level
    // 37 stores "37".
    levelDigits_ = std::to_string(info->level);
    level_->addChild(
        BitmapNumberUtil::getInstance().createOne(BitmapNumberUtil::fullNum, levelDigits_, 0, DIGIT_ATLAS));
  }
  // Set for barriers and players alike, with false as well as true, so neither mark is carried
  // over from another record. Only a result of exactly 1 counts as perfect.
  perfect_->setVisible(info->result == 1);
  replay_->setVisible(info->isPass);
}

}  // namespace game
