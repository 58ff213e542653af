/*
 * Fills one row of the top list from the HeroesInfo held as the row's data. initialize builds the
 * background, the labels and an empty holder for the rank once; commitData then writes an entry
 * into them, taking the reward from ArenaModel by rank and the portrait from the card table by
 * card id. As commitData can run again with another entry, it takes away the pictures of the last
 * one before it adds new ones.
 */
#include "arena/ArenaRankItemRenderer.h"

#include "arena/ArenaModel.h"
#include "arena/HeroesInfo.h"
#include "arena/WarNode.h"
#include "cards/CardPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr uint32_t TEXT_COLOUR = 0xFFE9B5;
constexpr double RANK_X = 20, RANK_Y = 30;
}  // namespace

std::vector<std::string> ArenaRankItemRenderer::rankPictures(int32_t rank) {
  // Rank 2 gives rank_top2, then rank_2; the order matters, as commitData adds them in turn and
  // the later child lies on top.
  if (rank >= 1 && rank <= 3) return {"rank_top" + std::to_string(rank), "rank_" + std::to_string(rank)};
  std::vector<std::string> out;
  // Zero or a negative rank shows no picture at all, and no minus sign can end up in a picture
  // name.
  if (rank < 1) return out;
  // Rank 27 gives rank_2 and rank_7, in reading order.
  for (char d : std::to_string(rank)) out.push_back(std::string("rank_") + d);
  return out;
}

void ArenaRankItemRenderer::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  auto bg = ComponentsFactory::skinImage("arena_rankBg");
  bg->setWidth(WIDTH);
  bg->setHeight(HEIGHT);
  addChild(bg);
  rank_ = std::make_shared<platform::Sprite>();
  rank_->setPosition(RANK_X, RANK_Y);
  addChild(rank_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setPosition(110, 12);
  addChild(avatar_);
  name_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 28, 20);
  name_->setPosition(230, 14);
  addChild(name_);
  reward_ = std::make_shared<MyLabel>(lan(1239), 60, TEXT_COLOUR, "left", 26, 18);
  reward_->setPosition(230, 60);
  addChild(reward_);
  // An amount beside its icon.
  auto amount = [this](const char* icon, double x) {
    auto picture = ComponentsFactory::skinImage(icon);
    picture->setPosition(x, 58);
    addChild(picture);
    auto label = std::make_shared<MyLabel>("", 90, TEXT_COLOUR, "left", 26, 18);
    label->setPosition(x + 35, 60);
    addChild(label);
    return label;
  };
  gold_ = amount("arena_goldIcon", 285);
  honour_ = amount("arena_honourIcon", 410);
}

void ArenaRankItemRenderer::commitData() {
  auto h = data().object<HeroesInfo>();
  if (!h) return;
  name_->setText(h->actorName);
  gold_->setText(std::to_string(ArenaModel::getGoldByRank(h->order)));
  honour_->setText(std::to_string(ArenaModel::getHorourByRank(h->order)));

  avatar_->clearAvatar();
  // Removed before the card lookup, so an entry whose card id has no table row shows no stars
  // instead of those of the entry before.
  if (stars_) {
    stars_->removeFromParent();
    stars_->dispose();
    stars_.reset();
  }
  if (auto row = CardPartModen::getCardConfigById(h->cardId)) {
    const int32_t quality = row->getInt32("Csv_Quality");
    // The rush level belongs to the owner, so it is looked up by actor id; a card of any other
    // quality passes 0.
    const int32_t rush = quality == WarNode::RUSH_QUALITY
                             ? ModenManager::getInstance().initCardPartModel().actorIdRushLevel(h->actorId)
                             : 0;
    avatar_->updateData(row, rush);
    stars_ = Avatar::getCardAvatarStartSpr(quality);
    if (stars_) {
      stars_->setPosition(110, 100);
      addChild(stars_);
    }
  }

  rank_->removeChildren(0, -1, true);
  rankNames_ = rankPictures(h->order);
  double x = 0;
  const bool medal = h->order >= 1 && h->order <= 3;
  for (size_t i = 0; i < rankNames_.size(); ++i) {
    auto img = ComponentsFactory::skinImage(rankNames_[i]);
    // The medal itself (i == 0) takes the other branch at x 0. Without a medal the digits stand 30
    // apart: rank 27 has its 2 at 0 and its 7 at 30.
    if (medal && i == 1) {
      img->setPosition(22, 18);  // the digit on its medal
    } else {
      img->setX(x);
      x += 30;
    }
    rank_->addChild(img);
  }
}

}  // namespace game
