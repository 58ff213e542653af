#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "goddess/ISeleGold.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class GoodsItem;
class SingleBuff;
class SingleSkill;

// The promotion view in place of the goddess screen's main view: the selected goddess (left) beside the evolve
// form she would become (right) at her level, the cards the promotion consumes, and the promote button (827).
// A goddess whose evolve form has no row shows the left side only and sends nothing.
class GoddUplever : public platform::Sprite, public ISeleGold {
 public:
  static constexpr const char* BACKGROUND = "bigBackGround";
  static constexpr double LEFT_X = 60, RIGHT_X = 560, SIDE_Y = 70, SIDE_W = 340;

  // One side: the form shown, its stats and icons.
  struct Side {
    std::shared_ptr<platform::Sprite> root;
    std::shared_ptr<platform::Image> mark;
    std::string markName;
    std::shared_ptr<MyLabel> name;
    std::shared_ptr<MyLabel> topLevel;
    std::array<std::shared_ptr<MyLabel>, 7> stats;
    std::array<std::shared_ptr<platform::Image>, 7> icons;
    std::array<std::string, 7> iconNames;
    std::shared_ptr<SingleBuff> halo;
    std::shared_ptr<SingleSkill> skill;
  };

  GoddUplever();
  ~GoddUplever() override;

  void updata() override;
  void removedata() override;
  void dispose() override;

  void promote();
  void back();

  const Side& left() const { return left_; }
  const Side& right() const { return right_; }
  const std::shared_ptr<Card>& next() const { return next_; }
  bool enough() const { return enough_; }
  const std::shared_ptr<MyLabel>& needsLabel() const { return needs_; }
  const std::vector<std::shared_ptr<GoodsItem>>& needCells() const { return cells_; }
  const std::shared_ptr<platform::Button>& promoteButton() const { return promote_; }
  const std::shared_ptr<platform::Button>& backButton() const { return back_; }
  const std::string& pictureName() const { return picName_; }

 private:
  void build();
  Side buildSide(double x);
  void fillSide(Side& side, const Card& form, const Card& shownLevel, const std::string& mark);
  void fillNeeds(const Card& goddess);
  void onUpLevel(platform::Event&);
  void listen(bool on);

  std::shared_ptr<Card> card_;
  std::shared_ptr<Card> next_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<platform::Image> pic_;
  std::string picName_;
  Side left_;
  Side right_;
  std::shared_ptr<platform::Image> arrow_;
  std::shared_ptr<MyLabel> needs_;
  std::vector<std::shared_ptr<GoodsItem>> cells_;
  std::shared_ptr<platform::Button> promote_;
  std::shared_ptr<platform::Button> back_;
  bool enough_ = true;
  bool built_ = false;
  bool fillPending_ = false;
  bool requested_ = false;
  bool listening_ = false;
};

}  // namespace game
