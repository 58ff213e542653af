/*
 * Lays out nine halo slots and fills them from a card. The constructor builds the slots and, if
 * wanted, the header; setData() then picks the nine buff ids, first from the card's saved layout
 * and otherwise from a halo skill's row, and gives each slot its id and text. It can be called
 * again for another card, since every slot is rewritten.
 */
#include "goddess/BuffInfoView.h"

#include <charconv>

#include "goddess/GoddessHalo.h"
#include "session/records/Card.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double kStoneGap = 120;
}  // namespace

BuffInfoView::BuffInfoView(double viewX, double viewY, double buffSpaceX, double buffSpaceY, bool onlyShowBuff,
                           bool showBuffDi) {
  if (!onlyShowBuff) {
    // Three stones in a row at x 40, 160 and 280; a fourth sits above the middle one, behind the
    // header.
    for (int i = 0; i < 3; ++i)
      addChild(ComponentsFactory::createCommonInstanceImg("stone_icon", 40 + kStoneGap * i, 22));
    addChild(ComponentsFactory::createCommonInstanceImg("stone_icon", 40 + kStoneGap, 0));
    header_ = std::make_shared<MyLabel>(lan(709), 200, 0xFFFFFF, "center", 26, 15);
    header_->Glow();
    header_->setPosition(40 + kStoneGap - 70, 0);
    addChild(header_);
  }
  for (int32_t n = 1; n <= 9; ++n) {
    auto slot = std::make_shared<SingleBuffSkillIcon>(false);
    slot->setIndex(n);
    slot->setShowDi(showBuffDi);
    // The column is subtracted, so higher columns lie further left, while higher rows lie further
    // down.
    slot->setPosition(viewX - goddesshalo::column(n) * buffSpaceX, viewY + goddesshalo::row(n) * buffSpaceY);
    addChild(slot);
    slots_[static_cast<size_t>(n - 1)] = slot;
  }
}

void BuffInfoView::setData(const std::shared_ptr<Card>& card) {
  if (!card) return;
  const int32_t id = card->pCsv ? card->pCsv->getInt32("Csv_Id") : card->Card_Id;
  if (header_) {
    if (goddesshalo::weakensEnemy(id))
      header_->setHtmltext("<font color='#FF0000'>" + lan(742) + "</font>");
    else
      header_->setText(lan(753));
  }
  auto ids = goddesshalo::savedIds(*card);
  int64_t sum = 0;
  for (int32_t v : ids) sum += v;
  // The sum is 64 bits wide, so nine large ids cannot overflow it.
  if (sum <= 0) {
    // No saved layout: the default one of the halo her next pair brings, or of her own once none follows.
    ids.fill(0);
    int32_t skillId = goddesshalo::nextSkill(*card);
    if (skillId <= 0) skillId = goddesshalo::currentSkill(*card);
    auto skill =
        CsvManager::Instance().isCsvInit() ? CsvManager::Instance().buffSkillCsv().getRecord(skillId) : nullptr;
    // Without loaded tables or a matching row the ids stay 0.
    if (skill) {
      size_t i = 0;
      for (const auto& v : skill->getList("Csv_MatrixBuffId")) {
        if (i >= ids.size()) break;
        const std::string s(v);
        // An entry that is no number leaves its 0 and still uses up its place, so later ids keep
        // their slots. Entries beyond the last slot are ignored.
        std::from_chars(s.data(), s.data() + s.size(), ids[i++]);
      }
    }
  }
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->showBuff(ids[i], goddesshalo::buffText(ids[i]));
}

void BuffInfoView::dispose() {
  if (isDisposed()) return;
  for (auto& s : slots_)
    if (s) s->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
