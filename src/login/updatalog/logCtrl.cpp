/*
 * Reads the local change log once and keeps its text for later readers. Creating the singleton
 * posts read() to the app's loop; read() extracts the text, stores it and, if LOGCHANGE is set,
 * dispatches it. A missing file ends the read silently, while a document that does not parse is
 * logged.
 */
#include "login/updatalog/logCtrl.h"

#include "login/files/ResServerFiles.h"
#include "platform/codec/Xml.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/events/GameDispatcher.h"

namespace game {

struct logCtrlHolder {
  // The constructor is private and open to this friend, which std::make_unique could not use.
  std::unique_ptr<logCtrl> ctrl{new logCtrl()};
};

logCtrl& logCtrl::getInstance() { return *platform::Singleton<logCtrlHolder>::getInstance().ctrl; }

logCtrl::logCtrl() : alive_(std::make_shared<bool>(true)) {
  std::weak_ptr<bool> alive = alive_;
  // The delay lets the first caller of getInstance() add its listener before the event can fire.
  platform::App::instance().post([this, alive] {
    if (!alive.expired()) read();
  });
}

logCtrl::~logCtrl() { *alive_ = false; }

std::optional<std::string> logCtrl::readContent(std::string_view xml, std::string* error) {
  auto doc = platform::codec::parseXml(xml, error);
  if (!doc) return std::nullopt;
  std::string text;
  auto root = doc->document_element();
  for (auto child : root.child("content").children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops a CR only when an LF follows; a lone CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

void logCtrl::read() {
  auto text = ResServerFiles::readLocal(CHANGELOG);
  if (!text) return;
  std::string why;
  auto content = readContent(*text, &why);
  if (!content) {
    platform::log::error("changelog.xml is not XML: {}", why);
    return;
  }
  // Stored before the dispatch, so a listener may also read contentText.
  contentText = std::move(content);
  if (ResServerFiles::LOGCHANGE) GameDispatcher::getInstance().dispatch(EVENT, ChangelogData{contentText});
}

}  // namespace game
