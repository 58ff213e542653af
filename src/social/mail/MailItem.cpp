/*
 * Draws one mail row and handles its mark box. initialize() builds the children once, and
 * commitData() fills them from the row's current mail. The marks live in MailModel: a tap on the
 * strip writes there, and the select-all event sets the box from outside. The row therefore
 * listens to the model from initialize() until dispose().
 */
#include "social/mail/MailItem.h"

#include <cstdio>
#include <ctime>

#include "platform/display/TouchEvent.h"
#include "social/mail/MailInfo.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailText.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

MailItem::MailItem() = default;
MailItem::~MailItem() = default;

std::string MailItem::timeText(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  // tm_mon counts from 0, hence the 1 added: 5 March, 09:07 becomes "03-05 09:07".
  std::snprintf(buf, sizeof buf, "%02d-%02d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return buf;
}

void MailItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  // The frame takes the row's touches.
  if (auto bg = ComponentsFactory::createCommonInstanceImg("mail.itemBg", 0, 0, WIDTH, HEIGHT - 4)) addChild(bg);
  if (auto bag = ComponentsFactory::createCommonInstanceImg("mail.bag", 20, 15, 80, 80)) {
    bag->setTouchable(false);
    addChild(bag);
  }
  title_ = std::make_shared<MyLabel>("", 560, UNREAD_COLOR, "left", 34, 24, true);
  title_->setPosition(120, 18);
  addChild(title_);
  time_ = std::make_shared<MyLabel>("", 300, UNREAD_COLOR, "left", 30, 20);
  time_->setPosition(120, 62);
  addChild(time_);
  // The strip takes every touch at the right end, the box's among them, so none reaches the row.
  stripBox_ = std::make_shared<platform::Sprite>();
  // The strip begins at x = 840 - 130 = 710 and runs to the row's right edge.
  stripBox_->setX(WIDTH - STRIP_W);
  strip_ = std::make_shared<platform::Quad>(STRIP_W, HEIGHT, 0xFFFFFF);
  strip_->setAlpha(0);
  stripBox_->addChild(strip_);
  check_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", "");
  // Centres a 36 by 36 box in the strip, at x = 47 and y = 37.
  check_->setPosition((STRIP_W - 36) / 2, (HEIGHT - 36) / 2);
  // The box must not react to touches itself; onStripTouch() flips it, and two handlers would undo
  // each other.
  check_->setTouchable(false);
  stripBox_->addChild(check_);
  stripBox_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &MailItem::onStripTouch));
  addChild(stripBox_);
  MailModel::getInstance().addEventListener(MailModel::MAIL_ALLCHOOSE, Listener::bind(this, &MailItem::onAllChoose));
  listening_ = true;
}

void MailItem::commitData() {
  auto mail = data().object<MailInfo>();
  // Data may be absent or arrive before initialize() has made the labels; there is nothing to fill
  // then.
  if (!mail || !title_) return;
  title_->setText(mail->fromPlayer() ? MailText::playerPlain(mail->Mail_strTitle, MailText::TITLE_CHARS)
                                     : mail->Mail_strTitle);
  time_->setText(timeText(mail->Mail_nTime));
  const uint32_t color = mail->isRead() ? READ_COLOR : UNREAD_COLOR;
  title_->setColor(color);
  time_->setColor(color);
  // The box is set from the model each time, so a row given another mail does not keep the
  // previous one's mark.
  check_->setIsSelected(MailModel::getInstance().isMarked(mail->Mail_MailId));
}

void MailItem::onStripTouch(platform::Event& event) {
  // Stopped before any early return, so no phase of a strip touch goes on to the row and opens the
  // mail.
  event.stopPropagation();
  auto* te = dynamic_cast<platform::TouchEvent*>(&event);
  if (!te) return;
  if (const auto* began = te->getTouch(stripBox_.get(), platform::TouchPhase::Began)) {
    stripTouch_ = began->id;
    return;
  }
  // Only the finger that began on the strip may finish the tap; its id is kept from Began until
  // here.
  const auto* ended = te->getTouch(stripBox_.get(), platform::TouchPhase::Ended, stripTouch_);
  if (!ended || stripTouch_ < 0) return;
  stripTouch_ = -1;
  // Lifting the finger outside the strip cancels the tap and leaves the mark as it was.
  if (!stripBox_->hitTest(ended->getLocation(stripBox_.get()))) return;
  auto mail = data().object<MailInfo>();
  if (!mail) return;
  const bool marked = !check_->isSelected();
  check_->setIsSelected(marked);
  MailModel::getInstance().keepDeleteArr(mail->Mail_MailId, marked);
}

void MailItem::onAllChoose(platform::Event& event) {
  if (const bool* all = event.dataAs<bool>()) check_->setIsSelected(*all);
}

void MailItem::dispose() {
  if (isDisposed()) return;
  // The flag is set at the end of initialize(), so a row disposed before that has no listener to
  // remove.
  if (listening_)
    MailModel::getInstance().removeEventListener(MailModel::MAIL_ALLCHOOSE,
                                                 Listener::bind(this, &MailItem::onAllChoose));
  listening_ = false;
  ListItemRenderer::dispose();
}

}  // namespace game
