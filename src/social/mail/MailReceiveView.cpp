/*
 * Builds the mail reader's fixed parts once, in the constructor, and refills them for each mail
 * given to showMail. Currencies and attachment triples both end in addIcon, which lays them out in
 * one running grid. The buttons pass the shown mail's data to MailCtrl and change nothing here
 * themselves. The background atlas requested at construction is cancelled in dispose.
 */
#include "social/mail/MailReceiveView.h"

#include <algorithm>

#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "social/mail/MailCtrl.h"
#include "social/mail/MailObjectItem.h"
#include "social/mail/MailText.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t ItemId_Money = 10004;
constexpr int32_t ItemId_Gold = 10001;
constexpr int32_t ItemId_Stamina = 10005;
constexpr int32_t ItemId_Honor = 10025;
constexpr int32_t ItemId_Exp = 10003;
// Attachments of this kind get no icon, yet they still use up one of the Prize_itemNum places.
constexpr int32_t HIDDEN_KIND = 3;
}  // namespace

MailReceiveView::MailReceiveView() {
  bg_ = std::make_shared<platform::Image>(nullptr);
  bg_->setPosition(40, 110);
  bg_->setTouchable(false);
  addChild(bg_);
  // Set together with the request so that dispose knows there is one to cancel.
  bgRequested_ = true;
  CacheMgr::getInstance().requestAtlas(bg_, BACKGROUND, GameConfig::CHACHE_BIG_IMG);
  auto label = [this](const char* text, double x, double y) {
    auto l = std::make_shared<MyLabel>(text, 90, 0x3A2516, "left", 30, 22, true);
    l->setPosition(x, y);
    addChild(l);
  };
  label("主题：", 90, 140);
  label("内容：", 90, 190);
  system_ = ComponentsFactory::createCommonInstanceImg("mail.systemState", 760, 128, 110, 44);
  if (system_) addChild(system_);
  title_ = std::make_shared<MyLabel>("", 560, 0x3A2516, "left", 34, 22, true);
  title_->setPosition(180, 140);
  addChild(title_);
  body_ = std::make_shared<MyLabel>("", 690, 0x3A2516, "left", 200, 20);
  body_->setPosition(180, 190);
  body_->setWordWrap(true);
  addChild(body_);
  iconBox_ = std::make_shared<platform::Sprite>();
  iconBox_->setPosition(ICONS_X, ICONS_Y);
  addChild(iconBox_);
  auto button = [this](const char* text, double x, void (MailReceiveView::*fn)(platform::Event&)) {
    auto b = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", text, Listener::bind(this, fn));
    b->setPosition(x, 550);
    addChild(b);
    return b;
  };
  reply_ = button("回  复", 240, &MailReceiveView::onReply);
  claim_ = button("领取奖励", 425, &MailReceiveView::onClaim);
  back_ = button("返 回", 610, &MailReceiveView::onBack);
}

MailReceiveView::~MailReceiveView() = default;

// A null mail removes the icons and makes the buttons do nothing through mail_, while the labels
// keep their last text.
void MailReceiveView::showMail(const MailInfoPtr& mail) {
  mail_ = mail;
  clearIcons();
  if (!mail) return;
  const bool player = mail->fromPlayer();
  if (system_) system_->setVisible(!player);
  reply_->setVisible(player);
  claim_->setVisible(true);
  back_->setVisible(true);
  if (player) {
    // Both labels read mark-up, so a player's text has to be escaped here, or tags typed by the
    // sender would take effect.
    title_->setHtmltext(MailText::playerMarkup(mail->Mail_strTitle, MailText::TITLE_CHARS));
    body_->setHtmltext(MailText::playerMarkup(mail->Mail_strMail, MailText::BODY_CHARS));
  } else {
    title_->setHtmltext(mail->Mail_strTitle);
    body_->setHtmltext(mail->Mail_strMail);
  }
  // Each non-zero amount becomes one icon: 500 money, 0 gold and 20 experience give item 10004
  // with count 500, then item 10003 with count 20.
  const std::pair<int32_t, int32_t> currencies[] = {{mail->Prize_addMoney, ItemId_Money},
                                                    {mail->Prize_addGold, ItemId_Gold},
                                                    {mail->Prize_addSP, ItemId_Stamina},
                                                    {mail->Prize_addCredit, ItemId_Honor},
                                                    {mail->Prize_addExp, ItemId_Exp}};
  for (const auto& [amount, item] : currencies)
    if (amount != 0) addIcon(0, item, amount, MailObjectItem::CURRENCY);
  // Limited by both the announced number and the triples really present: 5 announced with 3
  // present shows 3. A negative number is raised to 0 before the cast, which would otherwise turn
  // it into a huge size.
  const size_t shown = std::min(static_cast<size_t>(std::max(mail->Prize_itemNum, 0)), mail->Prize_arr.size());
  for (size_t i = 0; i < shown; ++i) {
    const auto& [kind, id, count] = mail->Prize_arr[i];
    if (kind != HIDDEN_KIND) addIcon(kind, id, count, MailObjectItem::TRIPLE);
  }
}

void MailReceiveView::addIcon(int32_t type, int32_t id, int32_t num, int symbol) {
  auto icon = std::make_shared<MailObjectItem>();
  icon->setGoodItem(type, id, num, symbol);
  // Read before the icon is added, so n is its own slot. With a step of 100 * 0.8 = 80, the tenth
  // icon has n = 9 and lands in column 1, row 1, at (80, 80).
  const size_t n = icons_.size();
  const double step = MailObjectItem::SIZE * ICON_SCALE;
  icon->setScale(ICON_SCALE);
  icon->setPosition(static_cast<double>(n % ROW_ICONS) * step, static_cast<double>(n / ROW_ICONS) * step);
  iconBox_->addChild(icon);
  icons_.push_back(std::move(icon));
}

void MailReceiveView::clearIcons() {
  for (auto& icon : icons_) icon->removeFromParent(true);
  // The number of icons decides the next slot, so without this a new mail's icons would start
  // behind the places of the old ones.
  icons_.clear();
}

void MailReceiveView::onReply(platform::Event&) {
  if (mail_) MailCtrl::getInstance().getSendMes(mail_->Mail_MailId, mail_->Mail_SenderName, mail_->Mail_strTitle);
}

void MailReceiveView::onClaim(platform::Event&) {
  if (mail_) MailCtrl::getInstance().claimOrDelete(mail_->Mail_MailId);
}

void MailReceiveView::onBack(platform::Event&) { MailCtrl::getInstance().rePre(); }

void MailReceiveView::dispose() {
  // A second call stops here, so the request is cancelled and the base class disposed only once.
  if (isDisposed()) return;
  if (bgRequested_) CacheMgr::getInstance().cancelAtlas(bg_, BACKGROUND);
  bgRequested_ = false;
  clearIcons();
  platform::Sprite::dispose();
}

}  // namespace game
