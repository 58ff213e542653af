/*
 * Feeds the icon widgets with cards, table rows and item ids and checks the parts they build:
 * portraits, goods icons, boxes, number frames and played effects. Many tests refill the same
 * widget, because a refill must remove the old parts, tips and tweens without destroying textures
 * that others share. Textures are compared by identity with what Assets hands out under a name.
 * The effect tests also depend on loading: a sheet that is not held yet arrives only after further
 * updates, and it stays in Assets until its last user is disposed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiKitFixture.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/TileTexture.h"
#include "uikit/icons/Avatar.h"
#include "uikit/icons/CardInfoFrame.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/icons/GoodsBox.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/tips/TipsManager.h"

namespace {

using game::Assets;
using game::Avatar;
using game::GoodsItem;
using game::TipsManager;

// Level and rush belong to the card itself and the rest comes from its table row. Passing only the
// row to a portrait therefore shows neither label.
std::shared_ptr<game::Card> cardOf(int32_t id, int32_t level, int32_t rush) {
  auto card = std::make_shared<game::Card>();
  card->Card_Id = id;
  card->pCsv = game::Card::getRecord(id);
  card->Card_Level = level;
  card->Card_RushLevel = rush;
  return card;
}

// The texture must be present before it is compared, so a missing image cannot pass by matching a
// name that is missing as well.
bool shows(const std::shared_ptr<platform::Image>& img, const std::string& texture) {
  return img && img->texture() && img->texture() == Assets::getTexture(texture);
}

class AvatarTest : public uikittest::UiKitFixture {
 protected:
  std::shared_ptr<Avatar> portrait(const char* size, bool tips = true) {
    auto a = std::make_shared<Avatar>(size, tips);
    stage().addChild(a);
    return a;
  }
};

TEST_F(AvatarTest, SmallPortraitOfAnOwnedCard) {
  auto a = portrait(Avatar::SIZE_SMALL);
  a->updateData(cardOf(1904, 35, 2));
  EXPECT_TRUE(shows(a->frame(), "avatar.lanJin"));
  ASSERT_TRUE(a->dragon());
  EXPECT_EQ(a->dragon()->x(), -8);
  EXPECT_EQ(a->dragon()->y(), 0);
  ASSERT_TRUE(a->_qualityNum);
  EXPECT_EQ(a->_qualityNum->text(), "+2");
  EXPECT_EQ(a->_qualityNum->x(), 60);
  EXPECT_EQ(a->_qualityNum->y(), 5);
  EXPECT_TRUE(a->pulsing());
  ASSERT_TRUE(a->cardLevelText);
  // The label widens with the number: 44 for two digits here and 53 for "Lv100" in a later test.
  // The plate behind it is 10 wider each time, 54 and 63.
  EXPECT_EQ(a->cardLevelText->text(), "Lv35");
  EXPECT_EQ(a->cardLevelText->width(), 44);
  EXPECT_EQ(a->cardLevelText->x(), 6);
  EXPECT_EQ(a->cardLevelText->y(), 64);
  ASSERT_TRUE(a->cardLevelBg);
  EXPECT_EQ(a->cardLevelBg->width(), 54);
  EXPECT_EQ(a->cardLevelBg->x(), 6);
  EXPECT_EQ(a->cardLevelBg->y(), 62);
  // A lower index is drawn first, so the plate must come before the text or it would cover it.
  EXPECT_LT(a->getChildIndex(a->cardLevelBg.get()), a->getChildIndex(a->cardLevelText.get()));
  // On the small size these parts are built but hidden. Callers may rely on them not being null,
  // and their position and scale are still set, as checked below.
  for (auto* hidden : {a->_avatarBg.get(), a->_occupationBg.get(), a->_occupation.get()}) {
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->visible());
  }
  EXPECT_EQ(a->_occupationBg->x(), 63);
  EXPECT_EQ(a->_occupationBg->scaleX(), 1.5);
  EXPECT_EQ(a->_occupation->scaleX(), 0.58);
  EXPECT_FALSE(a->startNumTextBg) << "no stars on the small size";
  EXPECT_TRUE(shows(a->style(), "card.T1"));
  EXPECT_EQ(a->style()->width(), 30);
  ASSERT_TRUE(a->head());
  // The head is a tile of the shared small sheet and not a texture of its own, which is why a
  // portrait must not destroy it.
  EXPECT_TRUE(Assets::getTileTextureSmall().owns(a->head()->texture().get()));
}

TEST_F(AvatarTest, TheSameCardAsItsRowHasNoRushOrLevelLabel) {
  auto a = portrait(Avatar::SIZE_SMALL);
  // A bare table row has no level and no rush, so the labels must be absent and not show zeros,
  // and no pulse may run.
  a->updateData(game::Card::getRecord(1904));
  EXPECT_FALSE(a->_qualityNum);
  EXPECT_FALSE(a->cardLevelText);
  EXPECT_FALSE(a->cardLevelBg);
  EXPECT_FALSE(a->pulsing());
}

TEST_F(AvatarTest, BigPortraitOfAGoldQuality) {
  auto a = portrait(Avatar::SIZE_BIG);
  a->updateData(game::Card::getRecord(1107));
  EXPECT_TRUE(shows(a->frame(), "card.BGsec_chengjin"));
  EXPECT_EQ(a->getChildIndex(a->frame().get()), 0) << "the frame goes to the bottom";
  EXPECT_TRUE(shows(a->_occupationBg, "avatar.chengJin_career"));
  EXPECT_EQ(a->_occupation->x(), 6);
  EXPECT_EQ(a->_occupation->y(), 25);
  EXPECT_EQ(a->occupationSp->x(), 2);
  EXPECT_EQ(a->occupationSp->y(), 100);
  EXPECT_EQ(a->occupationSp->scaleX(), 0.8);
  // The occupation group has to be the last child, above the frame and the head, just as the frame
  // has to be the first.
  EXPECT_EQ(a->getChildIndex(a->occupationSp.get()), a->numChildren() - 1);
  ASSERT_TRUE(a->startNumTextBg);
  EXPECT_EQ(a->startNumTextBg->x(), 100);
  EXPECT_EQ(a->startNumTextBg->y(), -5);
  // The star badge holds two images in a fixed order: the colour at 0 and the number at 1.
  auto colour = std::dynamic_pointer_cast<platform::Image>(a->startNumTextBg->getChildAt(0));
  auto count = std::dynamic_pointer_cast<platform::Image>(a->startNumTextBg->getChildAt(1));
  EXPECT_TRUE(shows(colour, "star_blonde"));
  EXPECT_TRUE(shows(count, "cardStarNum2"));
  EXPECT_EQ(a->head()->x(), -13);
  EXPECT_EQ(a->head()->y(), -18);
}

TEST_F(AvatarTest, StyleBadgesAndLevelWidths) {
  auto small = portrait(Avatar::SIZE_SMALL);
  small->updateData(game::Card::getRecord(1909));
  EXPECT_TRUE(shows(small->style(), "card.S1"));
  auto big = portrait(Avatar::SIZE_BIG);
  big->updateData(game::Card::getRecord(1909));
  EXPECT_TRUE(shows(big->style(), "card.Big.S1"));
  EXPECT_EQ(big->style()->scaleX(), 0.54);
  EXPECT_EQ(big->style()->scaleY(), 0.625);
  // This portrait showed the S1 badge a moment ago, so the refill has to take the old badge away
  // and not merely skip drawing a new one.
  small->updateData(game::Card::getRecord(1101));
  EXPECT_FALSE(small->style()) << "style 0 has no badge";
  small->updateData(cardOf(1101, 100, 0));
  EXPECT_EQ(small->cardLevelText->text(), "Lv100");
  EXPECT_EQ(small->cardLevelText->width(), 53);
  EXPECT_EQ(small->cardLevelBg->width(), 63);
}

TEST_F(AvatarTest, TipBagsFollowTheSettersAndANullCardKeepsTheDrawing) {
  auto a = portrait(Avatar::SIZE_SMALL);
  // A delay of 0 is not taken literally: the bag ends up with 500. The setter also creates the
  // bag, before any card has been given.
  a->setTipsDelay(0);
  auto bag = game::TipsBag::of(a.get());
  EXPECT_EQ(TipsManager::delayOf(bag.get()), 500);
  EXPECT_EQ(TipsManager::triggerModeOf(bag.get()), "began");
  auto card = cardOf(1904, 35, 2);
  // Set before the card arrives, to show that updateData adds its type and data to the bag and
  // keeps the delay and the closing flag.
  a->setTipsDelayAndClose(300);
  a->updateData(card);
  EXPECT_EQ(TipsManager::delayOf(bag.get()), 300);
  EXPECT_TRUE(TipsManager::flagOf(bag.get(), TipsManager::PROP_PHASE_ENDED_TO_CLOSE));
  EXPECT_EQ(bag->intOr(TipsManager::PROP_TYPE, 0), TipsManager::CARD_TIPS);
  // Compares pointers, so the tip must hold this very card and not a copy.
  EXPECT_EQ(*std::any_cast<std::shared_ptr<game::Card>>(bag->get(TipsManager::PROP_DATA)), card);
  EXPECT_TRUE(a->hasEventListener(platform::TouchEvent::TOUCH));

  auto frame = a->frame();
  // An empty any stands for no card. Only the data of the tip is cleared; the picture is left
  // alone, and clearing that takes setDefAvatar.
  a->updateData(std::any{});
  EXPECT_FALSE(bag->get(TipsManager::PROP_DATA)->has_value()) << "the bag's data becomes none";
  EXPECT_EQ(a->frame(), frame) << "the drawing stays as it was";

  // The given bag carries nothing but a delay. After the merge the delay is 800, while the closing
  // flag set earlier is still there.
  auto given = std::make_shared<game::TipsBag>();
  given->set(TipsManager::PROP_DELAY, 800);
  a->setTipsData(given);
  EXPECT_EQ(game::TipsBag::of(a.get()), bag) << "a given bag is merged into the one held";
  EXPECT_EQ(TipsManager::delayOf(bag.get()), 800);
  EXPECT_TRUE(TipsManager::flagOf(bag.get(), TipsManager::PROP_PHASE_ENDED_TO_CLOSE));
  // Null is the one argument that removes the bag altogether instead of merging into it.
  a->setTipsData(nullptr);
  EXPECT_FALSE(game::TipsBag::of(a.get()));
}

TEST_F(AvatarTest, StarRows) {
  struct Case {
    int quality;
    const char* lit;
    int litCount;
  };
  // Quality 7, for example, lights stars 0 to 2 in blue and leaves 3 and 4 black; quality 1 lights
  // none.
  for (const Case& c : {Case{18, "star_blue", 5}, Case{1, "star_black", 0}, Case{7, "star_blue", 3}}) {
    SCOPED_TRACE(c.quality);
    auto row = Avatar::getCardAvatarStartSpr(c.quality);
    // There are five images whatever the quality. They stand 30 apart while an unlit star is 33
    // wide, so neighbours overlap slightly.
    ASSERT_EQ(row->numChildren(), 5);
    for (int i = 0; i < 5; ++i) {
      auto star = std::dynamic_pointer_cast<platform::Image>(row->getChildAt(i));
      EXPECT_EQ(star->x(), 30 * i);
      EXPECT_TRUE(shows(star, i < c.litCount ? c.lit : "star_black"));
      if (i >= c.litCount) {
        EXPECT_EQ(star->width(), 33);
      }
    }
  }
  // With the second argument the result is the badge form, colour and number, instead of a row. An
  // unknown quality gives a colour image without texture and the number 0, not a null.
  auto unknown = Avatar::getCardAvatarStartSpr(40, true);
  EXPECT_FALSE(std::dynamic_pointer_cast<platform::Image>(unknown->getChildAt(0))->texture());
  EXPECT_TRUE(shows(std::dynamic_pointer_cast<platform::Image>(unknown->getChildAt(1)), "cardStarNum0"));
}

TEST_F(AvatarTest, MaxBigIsABigPortraitScaledAndFlipMirrorsTheHead) {
  auto a = portrait(Avatar::SIZE_MAX_BIG);
  a->updateData(game::Card::getRecord(1107));
  EXPECT_EQ(a->scaleX(), 1.6);
  EXPECT_EQ(a->frame()->x(), 0);
  EXPECT_EQ(a->head()->x(), -13);
  // The width is read before the flip. A scale of -1 mirrors the head around its left edge, so it
  // must move right by its whole width to cover the same place again.
  const double w = a->head()->width();
  a->flip();
  EXPECT_EQ(a->head()->scaleX(), -1);
  EXPECT_EQ(a->head()->x(), -13 + w);
}

TEST_F(AvatarTest, ReusedPortraitsRedrawCleanlyAndShareTheirTextures) {
  auto a = portrait(Avatar::SIZE_SMALL);
  a->updateData(cardOf(1904, 35, 2));
  // The child and tween counts of the first drawing are the baseline. The loop below ends with the
  // same card id and again with a rush level, so the same parts must exist at the end.
  const int children = a->numChildren();
  const size_t tweens = platform::Juggler::main().size();
  auto firstFrame = a->frame();
  for (int32_t id : {1101, 1909, 1107, 1904}) a->updateData(cardOf(id, 20, 1));
  EXPECT_EQ(a->numChildren(), children);
  EXPECT_EQ(platform::Juggler::main().size(), tweens) << "one pulse, not one per redraw";
  // The replaced frame image is disposed, but the texture it showed must live on, as the checks
  // below require.
  EXPECT_FALSE(firstFrame->parent());
  EXPECT_TRUE(firstFrame->isDisposed());
  // Frames are regions of a shared sheet and heads are shared tiles: none of them is destroyed.
  auto sheet = Assets::getTextureAtlas("avatar_spritesheet");
  ASSERT_TRUE(sheet);
  EXPECT_FALSE(sheet->texture()->disposed());
  EXPECT_FALSE(Assets::getTexture("avatar.lanJin")->disposed());
  auto other = portrait(Avatar::SIZE_SMALL);
  other->updateData(cardOf(1904, 35, 2));
  // The second portrait shows the same card, so it would lose its head or frame if disposing the
  // first one destroyed a texture.
  a->dispose();
  EXPECT_TRUE(other->head()->texture());
  EXPECT_FALSE(other->head()->texture()->disposed());
  EXPECT_FALSE(other->frame()->texture()->disposed());
}

TEST_F(AvatarTest, DefaultPortraitIsTheEmptyWhiteFrame) {
  auto a = portrait(Avatar::SIZE_SMALL);
  // A full drawing comes first, so that the empty portrait has a head and a level label to remove.
  a->updateData(cardOf(1904, 35, 2));
  a->setDefAvatar();
  EXPECT_TRUE(shows(a->frame(), "avatar.bai"));
  ASSERT_TRUE(a->_avatarBg);
  EXPECT_FALSE(a->_avatarBg->visible());
  EXPECT_FALSE(a->head());
  EXPECT_FALSE(a->cardLevelText);
}

class GoodsItemTest : public uikittest::UiKitFixture {
 protected:
  std::shared_ptr<GoodsItem> icon(bool check = false) {
    auto g = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID, check);
    stage().addChild(g);
    return g;
  }
  // Replaces the whole item list of the player, so an item that is not named here is not owned.
  static void ownItems(std::vector<std::pair<int32_t, int32_t>> stacks) {
    game::ItemPartModen::ItemList list;
    for (auto [id, n] : stacks) list.push_back(std::make_shared<game::Item>(id, n));
    game::ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
  }
};

TEST_F(GoodsItemTest, AnItemShowsItsBoxIconTipAndCount) {
  auto g = icon();
  // Without a count argument the label stays empty. A count of 0 further down is written as "0",
  // so no count and a count of zero are different things.
  g->setData(GoodsItem::IMG_GOODS, 20101);
  ASSERT_TRUE(g->goodsBox());
  EXPECT_TRUE(shows(g->goodsBox()->border(), "Item.Box2"));
  EXPECT_TRUE(g->goodsBox()->border()->visible());
  EXPECT_TRUE(shows(g->goodsBox()->icon(), "icon_evolve_1"));
  EXPECT_EQ(g->goodsBox()->icon()->width(), 99);
  EXPECT_EQ(g->countText()->text(), "");
  auto bag = game::TipsBag::of(g.get());
  EXPECT_EQ(bag->intOr(TipsManager::PROP_TYPE, 0), TipsManager::GOODS_TIPS);
  EXPECT_EQ(bag->intOr(TipsManager::PROP_DATA, 0), 20101);
  EXPECT_TRUE(g->hasEventListener(platform::TouchEvent::TOUCH));
  EXPECT_EQ(g->countText()->x(), 0);
  EXPECT_EQ(g->countText()->y(), 70);

  // The sixth argument turns the tip off, so the touch listener left by the first fill must be
  // removed and not just left unrenewed.
  g->setData(GoodsItem::IMG_GOODS, 20101, 5, 0, false, false);
  EXPECT_EQ(g->countText()->text(), "5");
  EXPECT_FALSE(g->hasEventListener(platform::TouchEvent::TOUCH)) << "the refill dropped the first tip";
  g->setData(GoodsItem::IMG_GOODS, 20101, 0);
  EXPECT_EQ(g->countText()->text(), "0");
  g->setData(GoodsItem::IMG_GOODS, 20101, 5, 0, true);
  EXPECT_EQ(g->countText()->text(), "") << "needed-against-owned needs the check flag";
}

TEST_F(GoodsItemTest, CountsAreWrittenForThePlayer) {
  auto g = icon();
  g->setData(GoodsItem::IMG_GOODS, 20101);
  // Above 10000 the number is given in 万, ten thousands, cut to one decimal and not rounded: 10999
  // is 1.0999 and gives 1万, 20500 is 2.05 and gives 2万. Exactly 10000 is still written in full.
  const std::pair<double, const char*> cases[] = {{12345, "1.2万"}, {10000, "10000"}, {10999, "1万"}, {20500, "2万"}};
  for (auto [n, text] : cases) {
    g->setNum(n);
    EXPECT_EQ(g->countText()->text(), text);
  }
}

TEST_F(GoodsItemTest, TheCheckFlagColoursWhatThePlayerLacks) {
  ownItems({{20101, 3}});
  auto g = icon(true);
  g->setData(GoodsItem::IMG_GOODS, 20101);
  // The player owns 3, so needing 5 turns the number red and needing 3 is enough for white.
  // setGood then writes owned against needed and has its own red and green.
  g->setNum(5);
  EXPECT_EQ(g->countText()->color(), 0xFF0000u);
  g->setNum(3);
  EXPECT_EQ(g->countText()->color(), 0xFFFFFFu);
  g->setGood(5, 0);
  EXPECT_EQ(g->countText()->text(), "3/5");
  EXPECT_EQ(g->countText()->color(), 0xD12525u);
  g->setGood(3, 0);
  EXPECT_EQ(g->countText()->text(), "3/3");
  EXPECT_EQ(g->countText()->color(), 0x23B53Bu);

  // Honour is read from the player's record and not from the item list, which holds only item
  // 20101 here.
  game::PlayerCtrl::getInstance().playerData.Player_Honour = 25000;
  g->setData(GoodsItem::IMG_GOODS, game::ItemPartModen::ItemId_Honor);
  // For honour the needed number already counts ten thousands: 2 means 2万. The 25000 owned cover
  // that, but not the 3万 asked for next.
  g->setGood(2, 0);
  EXPECT_EQ(g->countText()->text(), "2.5万/2万");
  EXPECT_EQ(g->countText()->color(), 0x23B53Bu);
  g->setGood(3, 0);
  EXPECT_EQ(g->countText()->text(), "2.5万/3万");
  EXPECT_EQ(g->countText()->color(), 0xD12525u);
}

TEST_F(GoodsItemTest, CardsAndEquipmentAndUnframedIcons) {
  auto g = icon();
  g->setData(GoodsItem::IMG_CARD, 1104);
  EXPECT_TRUE(shows(g->itemBg(), "avatar.lanJin"));
  ASSERT_TRUE(g->avatarDragon()) << "quality 6 is a gold quality";
  EXPECT_EQ(g->avatarDragon()->x(), -8);
  ASSERT_TRUE(g->itemIcon());
  EXPECT_TRUE(Assets::getTileTextureSmall().owns(g->itemIcon()->texture().get()));
  EXPECT_EQ(g->itemContain()->getChildIndex(g->itemBg().get()), 0);
  EXPECT_EQ(game::TipsBag::of(g.get())->intOr(TipsManager::PROP_TYPE, 0), TipsManager::CARD_TIPS);

  // The last argument drops the background, and with it the dragon, so the head is the only child
  // left.
  g->setData(GoodsItem::IMG_CARD, 1104, -1, 0, false, true, 0, true);
  EXPECT_FALSE(g->itemBg());
  EXPECT_FALSE(g->avatarDragon());
  EXPECT_TRUE(g->itemIcon());
  EXPECT_EQ(g->itemContain()->numChildren(), 1);

  g->setData(GoodsItem::IMG_GOODS, 20101, -1, 0, false, true, 0, true);
  EXPECT_FALSE(g->goodsBox()->border()->visible()) << "unbg drops the border";

  // The fill before this one had a tip and a hidden border. Equipment must show its border again
  // and must lose the touch listener.
  g->setData(GoodsItem::IMG_EQUIP, 30101);
  EXPECT_TRUE(shows(g->goodsBox()->border(), "Item.Box1"));
  EXPECT_TRUE(shows(g->goodsBox()->icon(), "equip_0_1"));
  EXPECT_FALSE(g->hasEventListener(platform::TouchEvent::TOUCH)) << "equipment gets no tip";
  EXPECT_EQ(g->itemContain()->numChildren(), 1) << "every refill starts from an empty picture";
}

TEST_F(GoodsItemTest, RefillingAnyIconClosesAnOpenTip) {
  auto a = icon();
  a->setData(GoodsItem::IMG_GOODS, 20101);
  auto b = icon();
  // Moved aside so that the tap below lands on the first icon and not on this one.
  b->setPosition(400, 300);
  b->setData(GoodsItem::IMG_GOODS, 20102);
  tapOn(*a);
  ASSERT_TRUE(TipsManager::getIns().isTipOpen());
  // The open tip belongs to the other icon. It closes anyway, because the tip is shared and any
  // refill shuts it.
  b->setData(GoodsItem::IMG_GOODS, 20103);
  EXPECT_FALSE(TipsManager::getIns().isTipOpen());
}

TEST_F(GoodsItemTest, BoxesAndNumberFrames) {
  game::GoodsBox box;
  // A height of 0 stands for the default of 100, while the width of 80 is used as given.
  box.showBoxBorderTx("Item.Box3", 80, 0);
  EXPECT_EQ(box.boxWidth(), 80);
  EXPECT_EQ(box.boxHeight(), 100);
  EXPECT_EQ(box.border()->width(), 80);
  // The flag hides the border only for this icon; the next call without it must show the border
  // again.
  box.showBoxIconTx("icon_gold", true);
  EXPECT_FALSE(box.border()->visible());
  box.showBoxIconTx("icon_gold");
  EXPECT_TRUE(box.border()->visible());
  // The values are offsets in pixels and not factors: a box width of 80 with -5 gives an icon 75
  // wide.
  box.setBoxScale(-5, -5);
  EXPECT_EQ(box.icon()->width(), 75);
  EXPECT_EQ(box.getChildIndex(box.border().get()), 0);

  game::CardInfoFrame price(game::CardInfoFrame::TYPE_DIAMOND, true, 25, 0);
  EXPECT_TRUE(shows(price.icon, "stone_icon"));
  price.setNum(1500);
  EXPECT_EQ(price.num(), "1500");
  EXPECT_EQ(price.label()->x(), 45);
  EXPECT_EQ(price.label()->y(), 10);
  price.setTxtNumParam(60, 3, 80, 20);
  EXPECT_EQ(price.label()->x(), 60);
  // Zeros put the label back to its defaults of 45, 10, 125 and 30; they are not used as a
  // position or a size.
  price.setTxtNumParam(0, 0, 0, 0);
  EXPECT_EQ(price.label()->x(), 45);
  EXPECT_EQ(price.label()->y(), 10);
  EXPECT_EQ(price.label()->width(), 125);
  EXPECT_EQ(price.label()->height(), 30);
  // Holds on to the old icon so that it can still be examined after the swap.
  auto old = price.icon;
  price.setIconType(game::CardInfoFrame::TYPE_GOLDNEW);
  EXPECT_FALSE(old->parent());
  EXPECT_FALSE(old->isDisposed()) << "the old icon is taken out, not disposed";
}

class EffectObjectTest : public uikittest::UiKitFixture {
 protected:
  std::shared_ptr<game::EffectObject> effect(const char* file = "reward.RewardBoxSelectMC.png") {
    auto e = std::make_shared<game::EffectObject>(file);
    stage().addChild(e);
    return e;
  }
  // Many small steps give a pending load the updates it needs while the clock hardly moves, so a
  // one-pass effect is still playing when this returns.
  void loadAll() {
    for (int i = 0; i < 200; ++i) advance(1, 1);
  }
};

TEST_F(EffectObjectTest, FileNamesGiveTheAtlasAndItsDescription) {
  game::EffectObject atf("GoddesSkillBackground.atf");
  EXPECT_EQ(atf.atlasName(), "GoddesSkillBackground");
  EXPECT_EQ(atf.xmlName(), "GoddesSkillBackground.xml");
  // Only the last extension is cut off; the dot inside the name belongs to the atlas name and must
  // stay.
  game::EffectObject png("reward.RewardBoxSelectMC.png");
  EXPECT_EQ(png.atlasName(), "reward.RewardBoxSelectMC");
  // NaN is not equal even to itself, so the unset width has to be asked for with isnan and not by
  // comparison.
  EXPECT_TRUE(std::isnan(png.width())) << "a fixed-size container, not sized until set";
  EXPECT_FALSE(png.touchable());
}

TEST_F(EffectObjectTest, AOnePassEffectDetachesAndCallsBackOnce) {
  auto fx = effect();
  int calls = 0;
  fx->_completeCallback = [&] { ++calls; };
  fx->play();
  loadAll();
  ASSERT_TRUE(fx->clip());
  EXPECT_EQ(fx->clip()->numFrames(), 8);
  EXPECT_TRUE(fx->isPlaying());
  advance(1000);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(fx->clip()->parent()) << "stopped: detached, not disposed";
  EXPECT_FALSE(fx->clip()->isDisposed());

  // The callback is set again so that a count staying at 1 shows that the pass count ran out, and
  // not that no callback was there.
  fx->_completeCallback = [&] { ++calls; };
  fx->reset();
  fx->play();
  advance(1000);
  EXPECT_EQ(calls, 1) << "the pass count has run out";
  EXPECT_TRUE(fx->clip()->parent());
}

TEST_F(EffectObjectTest, BlankFramesMakeTheSamePauseHoweverOftenItPlays) {
  auto fx = effect();
  // 0 loop times means endless play, so the clip loops and the effect does not end by itself.
  fx->setLoopTimes(0);
  // Adds 4 blank frames to the 8 of the sheet, which makes 12. An interval of 2 later replaces
  // them and does not add to them, which makes 10.
  fx->interval(4);
  fx->play();
  loadAll();
  ASSERT_TRUE(fx->clip());
  EXPECT_EQ(fx->clip()->numFrames(), 12);
  EXPECT_TRUE(fx->clip()->loop());
  fx->stop();
  fx->play();
  fx->stop();
  fx->play();
  EXPECT_EQ(fx->clip()->numFrames(), 12) << "blank frames do not pile up";
  fx->interval(2);
  EXPECT_EQ(fx->clip()->numFrames(), 10);
  // Index 9 is the last of the 10 frames and so a blank one; its texture is only a placeholder 1
  // wide.
  EXPECT_EQ(fx->clip()->getFrameTexture(9)->width(), 1);
}

TEST_F(EffectObjectTest, LoadMcCallsBackOnlyWhenItHadToLoad) {
  auto fx = effect();
  int loaded = 0;
  fx->loadMC([&] { ++loaded; });
  loadAll();
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(fx->isLoaded());
  // The sheet is already loaded, so this callback is not run, neither at once nor later. A caller
  // must not wait for it without asking isLoaded first.
  fx->loadMC([&] { ++loaded; });
  loadAll();
  EXPECT_EQ(loaded, 1);
}

TEST_F(EffectObjectTest, ASheetStaysWhileAnotherEffectShowsIt) {
  auto a = effect();
  auto b = effect();
  a->play();
  b->play();
  loadAll();
  ASSERT_TRUE(a->clip() && b->clip());
  // Keeps its own pointer to the atlas, so the texture can still be examined after Assets has let
  // go of it.
  auto atlas = Assets::getTextureAtlas("reward.RewardBoxSelectMC");
  ASSERT_TRUE(atlas);
  a->dispose();
  EXPECT_TRUE(Assets::getTextureAtlas("reward.RewardBoxSelectMC")) << "b still shows it";
  EXPECT_FALSE(atlas->texture()->disposed());
  // Users are counted per file name, with the extension, while Assets looks the sheet up by its
  // atlas name without it.
  EXPECT_EQ(game::EffectObject::usersOf("reward.RewardBoxSelectMC.png"), 1);
  b->dispose();
  EXPECT_FALSE(Assets::getTextureAtlas("reward.RewardBoxSelectMC")) << "the last one unloads it";
  EXPECT_TRUE(atlas->texture()->disposed());
}

TEST_F(EffectObjectTest, AHeldSheetPlaysAtOnceUnlessRefreshed) {
  auto a = effect();
  a->play();
  loadAll();
  ASSERT_TRUE(a->clip());
  auto b = effect();
  b->play();
  ASSERT_TRUE(b->clip()) << "the sheet is held: no load to wait for";
  EXPECT_EQ(b->clip()->numFrames(), 8);
  EXPECT_TRUE(b->isPlaying());
  auto c = effect();
  // Asks for the sheet to be read again although two other effects still hold it, so the clip is
  // missing until the load ends.
  c->isrefresh(true);
  c->play();
  EXPECT_FALSE(c->clip()) << "a refreshed sheet is read again";
  loadAll();
  ASSERT_TRUE(c->clip());
  EXPECT_EQ(c->clip()->numFrames(), 8);
  // All three have to go, since one remaining user would keep the sheet and the next effect would
  // start at once.
  a->dispose();
  b->dispose();
  c->dispose();
  auto d = effect();
  d->play();
  EXPECT_FALSE(d->clip()) << "the last user unloaded it: read again";
  loadAll();
  EXPECT_TRUE(d->isPlaying());
}

TEST_F(EffectObjectTest, ALoadThatEndsAfterDisposeLeavesTheEffectAlone) {
  auto fx = effect();
  int calls = 0;
  fx->_completeCallback = [&] { ++calls; };
  fx->play();
  // Disposed while the load is still pending. When the load ends it must neither build a clip in
  // the dead effect nor report completion.
  fx->dispose();
  loadAll();
  EXPECT_FALSE(fx->clip());
  EXPECT_EQ(fx->numChildren(), 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(EffectObjectTest, MissingFilesCompleteAtOnceAndShowNothing) {
  auto fx = effect("noSuchEffect.png");
  int calls = 0;
  fx->_completeCallback = [&] { ++calls; };
  fx->play();
  loadAll();
  EXPECT_EQ(calls, 1);
  // Loaded here means that the attempt is over, not that there is something to show, so clip()
  // still has to be checked for null.
  EXPECT_TRUE(fx->isLoaded());
  EXPECT_FALSE(fx->clip());
  fx->_completeCallback = [&] { ++calls; };
  fx->play();
  // Counted directly after play() with no time passed: once the file is known to be missing,
  // completion is reported inside the call itself.
  EXPECT_EQ(calls, 2) << "each later play tries again";
}

}  // namespace
