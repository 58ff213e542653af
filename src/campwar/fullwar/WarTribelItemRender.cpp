/*
 * Draws one ranked warrior, with campRank choosing both the background and the place mark.
 * initialize lays out empty holders for stars and mark, and commitData swaps their contents for
 * each record. The place itself is not computed here: WarriorRankView::fill writes it into the
 * record before the row gets it.
 */
#include "campwar/fullwar/WarTribelItemRender.h"

#include "cards/CardPartModen.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/BitmapNumberUtil.h"

namespace game {

namespace {
constexpr uint32_t TEXT = 0xFFE9B5;
}  // namespace

std::string WarTribelItemRender::backgroundOf(int32_t campRank) {
  // Places 1 to 3 have a picture each and everything else shares the fourth: 2 gives
  // "fullwarRankBg2", while 0, 5 or a negative place gives "fullwarRankBg4".
  return "fullwarRankBg" + std::to_string(campRank >= 1 && campRank <= 3 ? campRank : 4);
}

void WarTribelItemRender::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  bg_ = ComponentsFactory::skinImage(backgroundOf(4));
  bg_->setWidth(WIDTH);
  bg_->setHeight(HEIGHT);
  addChild(bg_);
  mark_ = std::make_shared<platform::Sprite>();
  mark_->setPosition(10, 40);
  addChild(mark_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(70, 14);
  addChild(avatar_);
  stars_ = std::make_shared<platform::Sprite>();
  stars_->setPosition(70, 104);
  addChild(stars_);
  name_ = std::make_shared<MyLabel>("", 130, 0xFFFFFF, "left", 26, 18);
  name_->setPosition(180, 16);
  kills_ = std::make_shared<MyLabel>("", 130, TEXT, "left", 24, 16);
  kills_->setPosition(180, 52);
  defence_ = std::make_shared<MyLabel>("", 130, TEXT, "left", 24, 16);
  defence_->setPosition(180, 82);
  for (const auto& l : {name_, kills_, defence_}) addChild(l);
}

void WarTribelItemRender::commitData() {
  info = data().object<RankInfo>();
  // bg_ is the first part initialize makes, so a null one means the row is not built yet.
  if (!info || !bg_) return;
  bgName_ = backgroundOf(info->campRank);
  if (auto t = Assets::getTexture(bgName_)) bg_->setTexture(t);
  if (auto row = CardPartModen::getCardConfigById(info->cardId)) {
    avatar_->clearAvatar();
    avatar_->updateData(row);
    stars_->removeChildren(0, -1, true);
    // The star sprite may be null; the holder, emptied just above, then stays empty.
    if (auto s = Avatar::getCardAvatarStartSpr(row->getInt32("Csv_Quality"))) stars_->addChild(s);
  }
  name_->setText(info->actorName);
  kills_->setText(lan(1438, info->nAttactWins));
  defence_->setText(lan(1436, info->nDefenseWins));
  // The mark is a picture for some places and digits for others, so the old child is removed and a
  // new one made, not updated.
  mark_->removeChildren(0, -1, true);
  const int32_t place = info->campRank;
  if (place >= 1 && place <= 3) {
    markName_ = "fullWar.rank" + std::to_string(place);
    mark_->addChild(ComponentsFactory::skinImage(markName_));
  } else {
    // On the warrior board this branch serves places 4 and 5, shown as "4" and "5" over the shared
    // background.
    markName_ = std::to_string(place);
    mark_->addChild(BitmapNumberUtil::getInstance().createOne(BitmapNumberUtil::myellowNum, markName_));
  }
}

}  // namespace game
