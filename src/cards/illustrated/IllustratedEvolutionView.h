#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/cardmessage/CardMessageBuffIcon.h"
#include "cards/illustrated/IllustratedEvolitionItemBar.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A handbook card page: the card on the left page (portrait, name, description, attack, defence and HP gauges,
// skills, buff icons, up to three ways to obtain it) and the first six members of its evolution chain on the
// right page, snaking in three rows of two with an arrow between each two. Chains of seven and more go on through
// the next-page button.
class IllustratedEvolutionView : public platform::Sprite {
 public:
  static constexpr int AVENUES = 3;
  static constexpr int AVENUE_CODES = 35;
  static constexpr int HEADS = 6;
  static constexpr double BUFF_SPACING = 40;

  IllustratedEvolutionView();
  ~IllustratedEvolutionView() override;

  void setData(const CsvRowPtr& card);
  void dispose() override;

  // The avenue names of lan(790), code 1 first.
  static const std::vector<std::string>& ObtainAvenueArr();
  // Whether an avenue code shows as plain text (1 and 3) rather than a link.
  static bool plainAvenue(int code) { return code == 1 || code == 3; }

  const CsvRowPtr& card() const { return card_; }
  const std::vector<int32_t>& chain() const { return _arrId; }
  const std::vector<std::shared_ptr<Avatar>>& heads() const { return heads_; }
  const std::vector<std::shared_ptr<platform::Button>>& arrows() const { return arrows_; }
  const std::shared_ptr<platform::Button>& nextButton() const { return next_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& descLabel() const { return desc_; }
  const std::shared_ptr<MyLabel>& skillLabel() const { return skills_; }
  const std::array<std::shared_ptr<IllustratedEvolitionItemBar>, 3>& bars() const { return bars_; }
  const std::vector<std::shared_ptr<CardMessageBuffIcon>>& buffIcons() const { return buffIcons_; }
  const std::array<std::shared_ptr<MyLabel>, AVENUES>& avenues() const { return avenues_; }
  // The code each avenue label remembers (0 for none).
  const std::array<int, AVENUES>& avenueCodes() const { return codes_; }
  // Opens the avenue of a label as its touch does.
  void touchAvenue(int label);

 private:
  void drawChain();
  void fillAvenues();
  void onAvenueTouch(platform::Event& e);
  void onNext(platform::Event&);
  void onFlower(const platform::TexturePtr& texture);

  CsvRowPtr card_;
  std::vector<int32_t> _arrId;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, desc_, skills_;
  std::array<std::shared_ptr<IllustratedEvolitionItemBar>, 3> bars_{};
  std::shared_ptr<platform::Sprite> buffRow_;
  std::vector<std::shared_ptr<CardMessageBuffIcon>> buffIcons_;
  std::array<std::shared_ptr<MyLabel>, AVENUES> avenues_{};
  std::array<int, AVENUES> codes_{};
  std::shared_ptr<platform::Image> flower_;
  std::vector<std::shared_ptr<Avatar>> heads_;
  std::vector<std::shared_ptr<platform::Button>> arrows_;
  std::shared_ptr<platform::Button> next_;
  bool requested_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  char flowerReq_ = 0;
};

}  // namespace game
