#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// An icon with a number beside it: prices in shops, the figures of the card tip.
class CardInfoFrame : public platform::Sprite {
 public:
  static constexpr int NUM_TXT = -1;
  static constexpr const char* TYPE_HP = "card.hp";
  static constexpr const char* TYPE_ATTACK = "card.AttackIcon";
  static constexpr const char* TYPE_MAGIC_ICON = "card.MagicIcon";
  static constexpr const char* TYPE_LEADER = "lingdaoli_icon";
  static constexpr const char* TYPE_GOLD = "Gold";
  static constexpr const char* TYPE_MONEY = "Money";
  static constexpr const char* TYPE_LEVEL = "tips.LvImg";
  static constexpr const char* TYPE_EXP = "card.ExpIcon";
  static constexpr const char* TYPE_NEWLEVEL = "fullwarNumlv";
  static constexpr const char* TYPE_FIGHTING = "Friend.FightImg";
  static constexpr const char* TYPE_FIGHTLEVEL = "Friend_FightCoin";
  static constexpr const char* TYPE_DIAMOND = "stone_icon";
  static constexpr const char* TYPE_MINTICON = "burnboss.mintIcon";
  static constexpr const char* TYPE_GOLDNEW = "gold_icon";
  static constexpr const char* TYPE_REFRESHNEW = "refresh_icon";
  static constexpr const char* TYPE_GOODS_HUIZHANG_1 = "HuiZhang_1";
  static constexpr const char* TYPE_GOODS_HUIZHANG_2 = "HuiZhang_2";
  static constexpr const char* TYPE_GOODS_HUIZHANG_3 = "HuiZhang_3";
  static constexpr const char* TYPE_GOODS_HUIZHANG_4 = "HuiZhang_4";
  static constexpr const char* GOODS_T1 = "T1";
  static constexpr const char* GOODS_T2 = "T2";
  static constexpr const char* GOODS_T3 = "T3";
  static constexpr const char* GOODS_T4 = "T4";
  static constexpr const char* RONGYU = "RongYu";

  // showBg, bgWidth and bgHeight change nothing (no background is drawn); bool false right-aligns the number.
  explicit CardInfoFrame(const std::string& type, bool showBg = true, double bgX = 24, double bgY = 0,
                         double bgWidth = 69, double bgHeight = 18, bool bool_ = true);

  void setIconType(const std::string& type);
  // Values above 0 replace the label's x, y, width and height; others give the defaults.
  void setTxtNumParam(double x = 0, double y = 0, double w = 0, double h = 0);
  void setTxtColor(uint32_t color);
  void setText(const std::string& text);
  void setNum(double value);
  void setNum(const std::string& value) { setText(value); }
  std::string num() const;
  int numType = 0;

  std::shared_ptr<platform::Image> icon;
  // Made on first use.
  const std::shared_ptr<MyLabel>& label();

  void dispose() override;

 private:
  std::shared_ptr<MyLabel> _txtNum;
  double _bgX, _bgY;
  bool _bool;
};

using CardInfoFramePtr = std::shared_ptr<CardInfoFrame>;

}  // namespace game
