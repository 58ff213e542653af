#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/figures/CardActionManager.h"
#include "platform/render/Geom.h"
#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class ColorMatrixFilter;
}

namespace game {

class Avatar;
class BattleCardInfo;

// The moving picture of a card figure: the card's portrait, mirrored for the left side, larger for a boss,
// tinted on request, copied for the shadow trail, and animated by its own presets.
class Card2D : public FixedSizeSprite {
 public:
  Card2D(double width, double height);
  ~Card2D() override;

  // Draws the record's card (a card without a table row draws an empty portrait).
  void setCardAvatar(const std::shared_ptr<BattleCardInfo>& record);
  // Mirrors the art from the next draw on.
  void flipCard() { _isFlip = true; }
  void updateIsBoss(bool isBoss);
  void initPos(int32_t pos) { _pos = pos; }
  // Runs a preset for the figure of a position (below 9 is the left side); position -1 runs nothing.
  void execute(int32_t actionId, bool isLoop = false, int32_t pos = -1, std::function<void()> callback = {},
               const std::vector<std::any>& args = {});
  void stopAction();
  // A tint by name ("obj_blue", "obj_gold", "obj_kelly", "obj_red"); other names tint nothing.
  void shadeCard(const std::string& name);
  void nomralCard();
  // A copy of the same size, side, look and position, drawn from the same record; kept until dispose.
  std::shared_ptr<Card2D> clone();
  void dispose() override;

  CardActionManager* actionMgr() const { return actionMgr_.get(); }
  const std::shared_ptr<Avatar>& avatar() const { return _avatar; }
  const std::shared_ptr<BattleCardInfo>& cardInfo() const { return _cardInfo; }
  bool isBoss() const { return _isBoss; }
  bool isFlip() const { return _isFlip; }
  int32_t pos() const { return _pos; }
  const std::shared_ptr<platform::ColorMatrixFilter>& colorMatrix() const { return colorMatrix_; }
  const std::vector<std::shared_ptr<Card2D>>& clones() const { return _clonelist; }

 private:
  std::unique_ptr<CardActionManager> actionMgr_;
  std::shared_ptr<Avatar> _avatar;
  std::shared_ptr<BattleCardInfo> _cardInfo;
  bool _isBoss = false;
  bool _isFlip = false;
  std::vector<std::shared_ptr<Card2D>> _clonelist;
  int32_t _pos = -1;
  std::shared_ptr<platform::ColorMatrixFilter> colorMatrix_;
  platform::Point _avatarPos;
};

}  // namespace game
