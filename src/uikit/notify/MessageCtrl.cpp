/*
 * Wraps each text in coloured markup and hands it to one of three presenters, chosen by type.
 * MainSceneWatch, a small singleton, listens for the main-scene event and remembers that it came.
 * The constructor asks that memory whether to start the toast box and the marquee at once;
 * otherwise the marquee waits for the event itself. watchMainScene() therefore has to run before
 * the event, or that entry goes unnoticed.
 */
#include "uikit/notify/MessageCtrl.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/GameLayerMgr.h"

namespace game {

namespace {

// The flag turns true at the first event and is not reset, so later scene changes do not matter.
struct MainSceneWatch {
  bool entered = false;
  MainSceneWatch() {
    GameDispatcher::getInstance().addEventListener(
        EventName::INTOSCENE_IMMEDIATELY,
        platform::Listener::keyed(this, "notices.main", [this](platform::Event&) { entered = true; }));
  }
  ~MainSceneWatch() {
    // Tested first so that teardown does not ask for a dispatcher that is already gone. The key
    // must equal the one the listener was added with.
    if (platform::Singleton<GameDispatcher>::exists())
      GameDispatcher::getInstance().removeEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                        platform::CallbackId::keyed(this, "notices.main"));
  }
};

std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
  if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}
}  // namespace

void MessageCtrl::watchMainScene() { platform::Singleton<MainSceneWatch>::getInstance(); }

bool MessageCtrl::mainSceneEntered() {
  // The exists() test keeps a mere question from creating the watch.
  return platform::Singleton<MainSceneWatch>::exists() && platform::Singleton<MainSceneWatch>::getInstance().entered;
}

MessageCtrl& MessageCtrl::getInstance() { return platform::Singleton<MessageCtrl>::getInstance(); }
bool MessageCtrl::exists() { return platform::Singleton<MessageCtrl>::exists(); }

MessageCtrl::MessageCtrl()
    : box_(std::make_shared<MessageBox>()),
      marquee_(std::make_shared<MessageMarquee>()),
      alert_(std::make_unique<MessageAlert>()) {
  box_->setPosition(0, 100);
  box_->container = GameLayerMgr::msgLayer;
  // Centred across a width of 960: (960 - 725) / 2 = 117.5.
  marquee_->setPosition((960 - MessageMarquee::MARQUEE_WIDTH) / 2, 64);
  if (GameLayerMgr::msgLayer) {
    GameLayerMgr::msgLayer->addChild(marquee_);
  } else {
    platform::log::warn("notifications: no message layer yet; the marquee is not on the screen");
  }
  // Made after the player reached the main screen: nothing is held back any more.
  if (mainSceneEntered()) {
    box_->start();
    marquee_->start();
  }
}

MessageCtrl::~MessageCtrl() {
  if (marquee_) marquee_->removeFromParent();
  if (box_) box_->removeFromParent();
}

void MessageCtrl::showMessage(const std::string& content, int type, const std::string& colorStr,
                              const std::any& alertParam) {
  // The colour goes in first, so a "$Msg" inside it is never taken for the text's place.
  std::string rich = replaceFirst("<font color='#$Color'>$Msg</font>", "$Color", colorStr);
  // One replacement is made, so a "$Msg" within content is shown as typed.
  rich = replaceFirst(std::move(rich), "$Msg", content);
  switch (type) {
    case MESSAGE_LEFT_ROLL:
      marquee_->addMassage(rich);
      break;
    case MESSAGE_UP_ROLL:
      box_->addMassage("<b>" + rich + "</b>");
      break;
    case MESSAGE_ALERT:
      alert_->addAlert(rich, alertParam, colorStr);
      break;
    default:
      break;
  }
}

}  // namespace game
