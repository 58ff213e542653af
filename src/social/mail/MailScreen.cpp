/*
 * Joins the list part and the reader into one screen and switches between them on the model's
 * events. configUI creates both parts and subscribes, an opened mail brings the reader forward,
 * and a list update shows the list again once the reader is hidden. Dispose takes back the
 * subscriptions before the base class is torn down.
 */
#include "social/mail/MailScreen.h"

#include "social/mail/MailItemView.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailReceiveView.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

MailScreen::MailScreen() = default;
MailScreen::~MailScreen() = default;

void MailScreen::configUI() {
  // A second run would add another list, another reader and another set of parts to the screen.
  if (built_) return;
  built_ = true;
  initPanel4([this] { onBack(); });
  setCloseBtn(false);
  setReturnBtn(true);
  if (auto title = ComponentsFactory::createCommonInstanceImg("mail_title", 370, 78, 221, 65)) {
    title->setTouchable(false);
    addChild(title);
  }
  list_ = std::make_shared<MailItemView>();
  addChild(list_);
  reader_ = std::make_shared<MailReceiveView>();
  reader_->setVisible(false);
  addChild(reader_);
  auto& model = MailModel::getInstance();
  model.addEventListener(MailModel::UPDATE_MAIL_LIST, Listener::bind(this, &MailScreen::onListUpdate));
  model.addEventListener(MailModel::OPEN_MAIL_CONTENT, Listener::bind(this, &MailScreen::onOpenMail));
  model.addEventListener(MailModel::SEND_MAIL_SUCCESS, Listener::bind(this, &MailScreen::onSendResult));
  listening_ = true;
  BaseModuleView::configUI();
}

// Also false before configUI has made the reader.
bool MailScreen::readerShown() const { return reader_ && reader_->visible(); }

// Leaves the list's visibility alone: onBack shows the list itself, and other callers get it back
// with the next list update.
void MailScreen::hideReader() {
  if (reader_) reader_->setVisible(false);
}

void MailScreen::delMail() { hideReader(); }

void MailScreen::rePre() { hideReader(); }

void MailScreen::setMes(int32_t, const std::string&, const std::string&) {}

void MailScreen::onListUpdate(platform::Event&) {
  // A mail pushed while the reader is open rebuilds the list behind it; the reader stays.
  if (!readerShown() && list_) list_->setVisible(true);
}

void MailScreen::onOpenMail(platform::Event& event) {
  const auto* mail = event.dataAs<MailInfoPtr>();
  // Checks both the payload and the pointer inside it, so an event without a mail leaves the
  // current part on show.
  if (!mail || !*mail || !reader_) return;
  reader_->showMail(*mail);
  reader_->setVisible(true);
  if (list_) list_->setVisible(false);
}

void MailScreen::onSendResult(platform::Event& event) {
  const auto* result = event.dataAs<int32_t>();
  // Only a result of 1 counts as sent; an event without a result is reported as a failure.
  MessageCtrl::getInstance().showMessage(result && *result == 1 ? SEND_OK : SEND_FAILED);
}

void MailScreen::onBack() {
  if (readerShown()) {
    hideReader();
    if (list_) list_->setVisible(true);
    return;
  }
  doCloseHander();
}

void MailScreen::dispose() {
  if (isDisposed()) return;
  // A screen disposed before configUI has nothing to remove. Otherwise the model, which is held by
  // the session and not by this screen, would go on calling a disposed object.
  if (listening_) {
    auto& model = MailModel::getInstance();
    model.removeEventListener(MailModel::UPDATE_MAIL_LIST, Listener::bind(this, &MailScreen::onListUpdate));
    model.removeEventListener(MailModel::OPEN_MAIL_CONTENT, Listener::bind(this, &MailScreen::onOpenMail));
    model.removeEventListener(MailModel::SEND_MAIL_SUCCESS, Listener::bind(this, &MailScreen::onSendResult));
    listening_ = false;
  }
  BaseModuleView::dispose();
}

}  // namespace game
