/*
 * Gives the goddess views common helpers for pictures, text and table reads. The row helpers build
 * on rowInt, which turns a missing row into 0, so a view can ask for stats or colours without
 * checking first. Pictures come either at once through skin or later through bigPicture, whose
 * callback fills an image the caller has already placed.
 */
#include "goddess/GoddessParts.h"

#include "battle/play/SkillManager.h"
#include "goddess/GoddessModel.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/GoddessInfo.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace goddessparts {

GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }

void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }

std::shared_ptr<platform::Image> skin(const std::string& name, double x, double y) {
  auto img = ComponentsFactory::skinImage(name, "goddness_head");
  // The second search, without an atlas name, runs only when the goddess atlas gave no texture. If
  // that fails too, the caller still gets an image, placed but without a texture.
  if (!img->texture()) img = ComponentsFactory::skinImage(name);
  if (img->texture()) img->readjustSize();
  img->setPosition(x, y);
  return img;
}

void addCover(platform::Sprite& owner) {
  if (auto cover = ComponentsFactory::createCommonInstance9Img("scale9BgBox6", GameConfig::GAME_WIDTH,
                                                               GameConfig::GAME_HEIGHT)) {
    cover->setAlpha(0);
    owner.addChild(cover);
  }
}

void bigPicture(const void* requester, const std::string& name, const std::shared_ptr<platform::Image>& image,
                double width, double height) {
  // The callback may run after the view has gone. A weak pointer keeps a pending request from
  // holding the image alive, and the lock below tells whether it still exists.
  std::weak_ptr<platform::Image> weak = image;
  CacheMgr::getInstance().requestAtlas(requester, name, GameConfig::CHACHE_BIG_IMG,
                                       [weak, width, height](const platform::TexturePtr& texture, const std::any&) {
                                         auto img = weak.lock();
                                         if (!img || !texture) return;
                                         img->setTexture(texture);
                                         img->setWidth(width);
                                         img->setHeight(height);
                                       });
}

std::string font(const std::string& colour, const std::string& text) {
  return "<font color='" + colour + "'>" + text + "</font>";
}

int32_t rowInt(const CsvRowPtr& row, const char* column) { return row ? row->getInt32(column) : 0; }

// 1234 becomes 1234 - 4 + 1 = 1231, and 1230 becomes 1231 as well.
int32_t baseId(int32_t cardId) { return cardId - cardId % 10 + 1; }

CsvRowPtr configOf(const Card& goddess) {
  // The table row's id goes first; the card's own id serves when it has no row. Either is reduced
  // to the base form before the config is read, and a base form without a record gives null.
  const int32_t id = goddess.pCsv ? goddess.pCsv->getInt32("Csv_Id") : goddess.Card_Id;
  auto base = Card::getRecord(baseId(id));
  return base ? GoddessInfo::readConfig(base->getInt32("Csv_Id")) : nullptr;
}

CsvRowPtr coef(const char* key) {
  return CsvManager::Instance().isCsvInit() ? CsvManager::Instance().coefCsv().getRecord(std::string(key)) : nullptr;
}

std::string qualityColour(const CsvRowPtr& row) {
  return std::string(ColorUtil::getGodColorByQuality(rowInt(row, "Csv_Quality")));
}

namespace {
// The order is the index that statAt takes. Entry 0 must stay the physical attack, since that is
// the one statAt exchanges for kSpellAttack.
constexpr Stat kStats[kStatCount] = {
    {"Csv_PhysicalAttack", "Csv_GrowPhysicalAttack", "card.AttackIcon"},
    {"Csv_Present", "Csv_GrowPresent", "card.HitIcon"},
    {"Csv_Fatal", "Csv_GrowFatal", "card.CritIcon"},
    {"Csv_MaxHP", "Csv_GrowMaxHP", "card.hp"},
    {"Csv_PhysicalDefense", "Csv_GrowPhysicalDefense", "card.DefIcon"},
    {"Csv_SpellDefense", "Csv_GrowSpellDefense", "card.SpellDefenseIcon"},
    {"Csv_Dodge", "Csv_GrowDodge", "card.DodgeIcon"},
};
constexpr Stat kSpellAttack = {"Csv_SpellAttack", "Csv_GrowSpellAttack", "card.MagicIcon"};
}  // namespace

// The index isn't checked, so i must stay below kStatCount.
const Stat& statAt(size_t i, bool physical) { return i == 0 && !physical ? kSpellAttack : kStats[i]; }

bool physicalAttack(const CsvRowPtr& row) {
  const auto skill = SkillManager::getInstance().getSkillInfoById(rowInt(row, "Csv_ActiveSkill"));
  // A missing skill counts as not physical, which makes the first stat the spell attack.
  return skill && skill->getInt32("Csv_Attribute") == 0;
}

int64_t statValue(const CsvRowPtr& row, const Stat& stat, int32_t level) {
  // Growth starts above level 1 and is divided before the base is added: base 100 and growth 250
  // at level 5 give 100 + 250 * 4 / 100 = 110. Widening to 64 bits before the product keeps large
  // growths from overflowing.
  return rowInt(row, stat.base) + int64_t{rowInt(row, stat.grow)} * (level - 1) / 100;
}

}  // namespace goddessparts

}  // namespace game
