/*
 * Draws a card portrait from a table row and takes it down again. updateData() reduces its
 * argument to a row and a rush level, clears the old drawing, builds the parts, then adds and
 * places them by the layout screen of the current size. clearAvatar() is the counterpart: it gives
 * back textures, stops the pulsing label and empties the part pointers, so a part added to one
 * must be added to the other. The tips settings are kept apart from the drawing and survive a
 * redraw.
 */
#include "uikit/icons/Avatar.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "shell/resources/TileTexture.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/TextureRelease.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {

// Every size except small shares the big layout screen.
const char* screenOf(const std::string& size) { return size == Avatar::SIZE_SMALL ? "smallavatar" : "bigavatar"; }

std::string styleBadge(int style) {
  switch (style) {
    case 1:
      return "T1";
    case 2:
      return "T2";
    case 3:
      return "T3";
    case 4:
      return "T4";
    case 11:
      return "S1";
    case 12:
      return "S2";
    default:
      return "";
  }
}

// The ranges are not in one run: 14 is purple and 15 blonde, but 17 is blue again. Qualities
// outside them give an empty name, which texture() turns into null.
std::string starColour(int q) {
  if (q == 2) return "star_white";
  if (q == 3 || q == 4) return "star_green";
  if ((q >= 5 && q <= 9) || q == 17 || q == 18) return "star_blue";
  if (q >= 10 && q <= 14) return "star_purple";
  if (q == 15 || q == 16) return "star_blonde";
  return "";
}

platform::TexturePtr texture(const std::string& name, const std::string& atlas = "") {
  return name.empty() ? nullptr : Assets::getTexture(name, atlas);
}

// Gives back the texture a part showed and takes the part away.
template <class T>
void dropPart(std::shared_ptr<T>& part) {
  if (!part) return;
  if constexpr (std::is_base_of_v<platform::Image, T> || std::is_same_v<T, platform::Scale9Image>) {
    // Pictures alone have a texture to give back; labels and plain sprites skip this branch. It
    // runs while the part still holds the texture, and TextureRelease leaves shared ones alone.
    TextureRelease::release(part->texture());
  }
  part->removeFromParent(true);
  part.reset();
}

}  // namespace

Avatar::Avatar(const std::string& size, bool showTips)
    : occupationSp(std::make_shared<platform::Sprite>()),
      _size(size),
      _screenName(screenOf(size)),
      _showTips(showTips) {
  setTipsNormal();
}

Avatar::~Avatar() {
  // The tween has to leave the juggler along with the avatar. Testing for the singleton first
  // keeps this independent of which of the two is destroyed earlier.
  if (_tween && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(_tween.get());
}

void Avatar::setSize(const std::string& size) {
  _size = size;
  _screenName = screenOf(size);
}

void Avatar::place(const platform::DisplayObjectPtr& part, const std::string& item) {
  if (part) Assets::positionDisplay(part.get(), _screenName, item);
}

std::shared_ptr<platform::Image> Avatar::partImage(const std::string& textureName, const std::string& atlas) {
  return std::make_shared<platform::Image>(texture(textureName, atlas));
}

void Avatar::updateData(const CsvRowPtr& row, int rushLevel) {
  // The level travels in a field because the std::any overload has no parameter for it. It is set
  // back to 0 afterwards so that a later plain row gets no rush label.
  _rowRush = rushLevel;
  updateData(std::any(row));
  _rowRush = 0;
}

void Avatar::updateData(const std::any& card) {
  if (_showTips) {
    auto bag = TipsBag::ensure(this);
    bag->set(TipsManager::PROP_TYPE, TipsManager::CARD_TIPS);
    bag->set(TipsManager::PROP_DATA, card);
    if (auto self = handle()) TipsManager::getIns().setUpTips(self, "top");
  }
  CsvRowPtr row;
  int rush = 0;
  std::shared_ptr<Card> instance;
  // The pointer form of any_cast gives null on another type instead of throwing, so the two
  // accepted types can be tried in turn.
  if (const auto* c = std::any_cast<std::shared_ptr<Card>>(&card)) {
    instance = *c;
    if (instance) {
      row = instance->pCsv;
      rush = instance->Card_RushLevel;
    }
  } else if (const auto* r = std::any_cast<CsvRowPtr>(&card)) {
    row = *r;
    rush = _rowRush;
  }
  // An empty argument, a null pointer or any other type ends here, before clearAvatar(), so the
  // portrait already drawn stays.
  if (!row) return;
  clearAvatar();
  _card = row;

  auto& hooks = UiKitHooks::instance();
  const bool small = isSmall();
  const int quality = row->getInt32("Csv_Quality");
  std::string career;
  if (small) {
    auto p = hooks.getHeadAvatarParam(row);
    // The frame is made even without parameters, then with a null texture, because the code below
    // adds and places it without a test.
    _avatarFrame = partImage(p ? p->cardBg : "");
    _avatarBg = partImage("smallAvatarBg");
    if (p && p->isGold) _avatarDragon = partImage("avatar_dragon");
    if (p) career = p->cardCareer;
  } else {
    auto p = hooks.getAvatarParam(row);
    _avatarFrame = partImage(p ? p->cardBg : "");
    if (p) career = p->cardCareer;
  }

  const std::string resourceId = row->getString("Csv_ResourceId");
  if (!resourceId.empty()) {
    const bool goldBox = row->getBool("isgoldBox");
    const std::string headName = goldBox ? "part_goldbox" : resourceId;
    if (small) {
      _avatarHead = std::make_shared<platform::Image>(Assets::getTileTextureSmall().defaultTexture());
      _avatarHead->setScale(1);
      _avatarHead->setQuadSize(99, 100);
      Assets::setSmallCardHead(*_avatarHead, headName);
    } else if (_size == SIZE_BIG) {
      _avatarHead = std::make_shared<platform::Image>(goldBox ? Assets::getTileTextureBig().defaultTexture() : nullptr);
      Assets::setBigCardHead(*_avatarHead, headName);
    } else {
      _avatarHead = std::make_shared<platform::Image>(nullptr);
      Assets::setBigCardHead(*_avatarHead, resourceId);
    }
  }

  if (!small) startNumTextBg = getCardAvatarStartSpr(quality, true);
  _occupationBg = partImage(small ? "small_occupation" : hooks.getCareerBg(quality));
  _occupation = partImage(career, "sys_com_spritesheet");
  _occupation->setScale(small ? 0.58 : 0.8);

  const std::string badge = styleBadge(row->getInt32("Csv_Style"));
  if (!badge.empty()) {
    _style = partImage((small ? "card." : "card.Big.") + badge);
    if (!small) {
      _style->setScaleX(0.54);
      _style->setScaleY(0.625);
    }
  }
  // A level of 3 reads "+3"; 0 makes no label and therefore no tween.
  if (rush != 0) {
    _qualityNum = small ? std::make_shared<MyLabel>("+" + std::to_string(rush), 80, 0xED02ED, "left", 40, 20, true)
                        : std::make_shared<MyLabel>("+" + std::to_string(rush), 100, 0xED02ED, "right", 40, 30, true);
  }

  // Children added later lie above earlier ones, so the order of these blocks is the stacking
  // order of the portrait.
  if (_avatarBg) {
    addChild(_avatarBg);
    place(_avatarBg, "avatarbg");
    _avatarBg->setVisible(false);
  }
  addChild(_avatarFrame);
  place(_avatarFrame, "avatar");
  if (_avatarHead) {
    addChild(_avatarHead);
    place(_avatarHead, "head");
  }
  if (_avatarDragon) {
    addChild(_avatarDragon);
    place(_avatarDragon, "avatar_dragon");
  }
  if (_style) {
    addChild(_style);
    place(_style, "style");
  }
  if (_qualityNum) {
    addChild(_qualityNum);
    place(_qualityNum, "quality");
    // The label fades out and back in half-second passes; a repeat count of 0 means without end.
    // The tween is kept in a field because clearAvatar() must take it out of the juggler.
    _tween = std::make_shared<platform::Tween>(_qualityNum, 0.5, platform::Ease::EaseInOut);
    _tween->fadeTo(0).setReverse(true).setRepeatCount(0).setRepeatDelay(0);
    platform::Juggler::main().add(_tween);
  }
  if (startNumTextBg) {
    addChild(startNumTextBg);
    place(startNumTextBg, "startNumTextBg");
  }
  if (small) {
    _occupationBg->setScale(1.5);
    addChild(_occupationBg);
    place(_occupationBg, "occupationbg");
    _occupationBg->setVisible(false);
    addChild(_occupation);
    place(_occupation, "occupation");
    _occupation->setVisible(false);
  } else {
    // The big sizes group the career badge in occupationSp, which is made once in the constructor
    // and is not dropped by clearAvatar(). Positions here are relative to that sprite, and its
    // scale multiplies the icon's own: 0.8 x 0.8 = 0.64.
    _occupationBg->setPosition(0, 0);
    occupationSp->addChild(_occupationBg);
    _occupation->setPosition(6, 25);
    occupationSp->addChild(_occupation);
    place(occupationSp, "occupationbg");
    occupationSp->setScale(0.8);
    addChild(occupationSp);
    // The frame goes behind all other children in the big sizes, while in the small size it stays
    // where it was added.
    setChildIndex(_avatarFrame.get(), 0);
  }

  // Only a Card carries a level; a bare table row gets no level label.
  if (small && instance) {
    const std::string levelText = "Lv" + std::to_string(instance->Card_Level);
    // The width grows by 9 for each character beyond three: "Lv5" gives 35 and "Lv12" gives 44,
    // with a background 10 wider.
    const double width = 35 + (static_cast<double>(levelText.size()) - 3) * 9;
    cardLevelText = std::make_shared<MyLabel>(levelText, width, 0xFFFFFF, "center", 23, 18, false, "top");
    cardLevelText->setPosition(6, 64);
    cardLevelBg = ComponentsFactory::createCommonInstance9Img("cardLevlBg", width + 10, 23, 6, 62);
    // The background goes in first so that the text lies on top of it.
    if (cardLevelBg) addChild(cardLevelBg);
    addChild(cardLevelText);
  }
  // The largest size reuses the big layout and enlarges the whole avatar.
  if (_size == SIZE_MAX_BIG) setScale(1.6);
}

void Avatar::clearAvatar() {
  dropPart(_avatarFrame);
  dropPart(_avatarBg);
  dropPart(_avatarHead);
  dropPart(_occupationBg);
  dropPart(_occupation);
  dropPart(_style);
  dropPart(_avatarDragon);
  dropPart(cardLevelBg);
  // The tween is stopped before the label it fades is dropped.
  if (_tween) {
    if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(_tween.get());
    _tween.reset();
  }
  dropPart(_qualityNum);
  dropPart(startNumTextBg);
  dropPart(cardLevelText);
}

void Avatar::setDefAvatar() {
  clearAvatar();
  // Only the small size has a default picture; the others are left empty.
  if (!isSmall()) return;
  _avatarBg = partImage("smallAvatarBg");
  addChild(_avatarBg);
  place(_avatarBg, "avatarbg");
  _avatarBg->setVisible(false);
  _avatarFrame = partImage("avatar.bai");
  addChild(_avatarFrame);
  place(_avatarFrame, "avatar");
}

std::shared_ptr<platform::Sprite> Avatar::getCardAvatarStartSpr(int quality, bool big) {
  auto box = std::make_shared<platform::Sprite>();
  const std::string colour = starColour(quality);
  const int n = UiKitHooks::instance().transformHeroListQuality(quality);
  if (big) {
    box->addChild(std::make_shared<platform::Image>(texture(colour)));
    box->addChild(std::make_shared<platform::Image>(texture("cardStarNum" + std::to_string(n))));
    return box;
  }
  // Five slots stand 30 apart. With n = 3, coloured stars sit at x 0, 30 and 60, and black ones at
  // 90 and 120.
  for (int i = 0; i < 5; ++i) {
    std::shared_ptr<platform::Image> star;
    if (i < n) {
      star = std::make_shared<platform::Image>(texture(colour));
    } else {
      star = std::make_shared<platform::Image>(texture("star_black"));
      // Without a texture the quad itself is given the size, so the slot still measures 33 x 33.
      if (star->texture()) {
        star->setWidth(33);
        star->setHeight(33);
      } else {
        star->setQuadSize(33, 33);
      }
    }
    star->setX(30.0 * i);
    box->addChild(star);
  }
  return box;
}

void Avatar::flip() {
  if (!_avatarHead) return;
  _avatarHead->setScaleX(-_avatarHead->scaleX());
  _avatarHead->setX(_avatarHead->x() + _avatarHead->width());
}

void Avatar::setTipsData(const std::shared_ptr<TipsBag>& bag) { TipsBag::merge(this, bag); }

void Avatar::setTipsNormal() {
  auto bag = std::make_shared<TipsBag>();
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
  bag->set(TipsManager::PROP_DELAY, 0);
  setTipsData(bag);
}

void Avatar::setTipsDelay(int time, bool isEndedClose) {
  auto bag = std::make_shared<TipsBag>();
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_BEGAN);
  // Zero and negative times mean the default of 500, while 200 stays 200.
  bag->set(TipsManager::PROP_DELAY, time <= 0 ? 500 : time);
  bag->set(TipsManager::PROP_PHASE_ENDED_TO_CLOSE, isEndedClose);
  setTipsData(bag);
}

bool Avatar::isTipsStopBubble() const { return TipsManager::isTipsStopBubble(this); }

bool Avatar::pulsing() const {
  // Holding a tween is not enough: it must still be in the juggler to count as pulsing.
  return _tween && platform::Singleton<platform::Juggler>::exists() && platform::Juggler::main().contains(_tween.get());
}

void Avatar::dispose() {
  // The parts go first, while they are still attached and their textures can be given back.
  clearAvatar();
  platform::Sprite::dispose();
  _size.clear();
  _screenName.clear();
  _card.reset();
}

}  // namespace game
