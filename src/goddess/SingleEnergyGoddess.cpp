/*
 * Shows one goddess with portrait, name and energy bar, and reports a tap on her through the
 * callback. "setData" builds the parts on the first card and refills them afterwards, so one cell
 * can be reused for other goddesses. A goddess whose inherit flag is not above 0 is greyed, marked
 * and not tappable.
 */
#include "goddess/SingleEnergyGoddess.h"

#include "goddess/GoddessModel.h"
#include "goddess/GoddessParts.h"
#include "platform/display/TouchEvent.h"
#include "session/records/Card.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/icons/Avatar.h"

namespace game {

SingleEnergyGoddess::Reading SingleEnergyGoddess::readingOf(const GodEnergy* energy, int32_t cap) {
  const int32_t count = energy ? energy->energyCount : 0;
  Reading r;
  // An overfull count is shown as full: 120 with a cap of 100 gives ratio 1 and the cap on both
  // sides of the slash.
  if (cap > 0 && count >= cap) {
    r.ratio = 1;
    r.text = Utils::getValueFormat(cap) + "/" + Utils::getValueFormat(cap);
  } else {
    // The cast avoids integer division, so 30 of 100 gives 0.3 and not 0. A cap of 0 or less gives
    // an empty bar, and a missing energy record counts as 0.
    r.ratio = cap > 0 ? static_cast<double>(count) / cap : 0;
    r.text = Utils::getValueFormat(count) + "/" + Utils::getValueFormat(cap);
  }
  return r;
}

SingleEnergyGoddess::SingleEnergyGoddess(Callback callback) : callback_(std::move(callback)) {
  if (auto back = ComponentsFactory::createCommonInstance9Img("scale9BgBox6", WIDTH, HEIGHT)) {
    // The backing is invisible and only gives the cell its full extent.
    back->setAlpha(0);
    addChild(back);
  }
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &SingleEnergyGoddess::onTouch));
}

SingleEnergyGoddess::~SingleEnergyGoddess() = default;

void SingleEnergyGoddess::setData(const std::shared_ptr<Card>& card) {
  card_ = card;
  if (!card) return;
  // The name label stands for all the parts: they are built together, once. A null card returns
  // before this, leaving the old contents on show but taps without effect.
  if (!name_) {
    name_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "center", 26, 16);
    name_->setPosition(0, -24);
    addChild(name_);
    avatar_ = std::make_shared<Avatar>("big", false);
    avatar_->setPosition(30, 26);
    addChild(avatar_);
    // The bar under the portrait's frame, its figure under the bar: over the bar's light fill the figure did not
    // read.
    gauge_ = ComponentsFactory::createGauge("Energy_Exp");
    if (gauge_) {
      gauge_->setPosition(10, 184);
      addChild(gauge_);
    }
    energyText_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "center", 24, 14);
    energyText_->setPosition(0, 198);
    addChild(energyText_);
  }
  name_->setHtmltext(goddessparts::font(goddessparts::qualityColour(card->pCsv),
                                        card->pCsv ? card->pCsv->getString("Csv_Name") : std::string()));
  avatar_->updateData(card);
  // Done after each refill, and only if the portrait has this part.
  if (avatar_->_occupationBg) avatar_->_occupationBg->setVisible(false);
  const auto reading = readingOf(goddessparts::model().getGodEnergyByGuid(card->Card_Guid),
                                 goddessparts::rowInt(goddessparts::configOf(*card), "Csv_EnergyMaxValue"));
  if (gauge_) gauge_->setRatio(reading.ratio);
  energyText_->setText(reading.text);

  grey_ = card->CardLockFlags_Inherit <= 0;
  // The mark is made when a greyed goddess first needs it, then only shown or hidden.
  if (grey_ && !mark_) {
    mark_ = goddessparts::skin("No_Activate", 40, 70);
    addChild(mark_);
  }
  if (mark_) mark_->setVisible(grey_);
  // The null filter matters when a greyed cell is refilled with an active goddess.
  setFilter(grey_ ? DisplayFilters::gray() : nullptr);
}

void SingleEnergyGoddess::onTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (!te.getTouch(this, platform::TouchPhase::Began)) return;
  if (!card_ || card_->CardLockFlags_Inherit <= 0 || !callback_) return;
  // The local copy keeps the card alive for the callback even if that call changes the cell's own
  // card.
  auto card = card_;
  callback_(card);
}

void SingleEnergyGoddess::dispose() {
  if (isDisposed()) return;
  removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &SingleEnergyGoddess::onTouch));
  card_.reset();
  // Dropping the callback also releases whatever it captured.
  callback_ = nullptr;
  platform::Sprite::dispose();
}

}  // namespace game
