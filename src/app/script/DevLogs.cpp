/*
 * Three measuring helpers that attach themselves to the app's loop and detach when destroyed. The
 * frame-time log is an observer called with each turn's times, while the other two poll from a
 * Render hook. They learn the screen through a callback, and an empty id means that none shows.
 * Their callbacks hold `this`, so the objects are tied to one place while attached.
 */
#include "app/script/DevLogs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/display/Stage.h"
#include "platform/display/TextureLedger.h"

namespace script {

namespace {
// Resident set of this process in kB, from /proc; 0 where there is none.
long residentKb() {
  // The first two fields count pages, total and resident. With 4096-byte pages, 2500 resident
  // pages give 2500 * 4 = 10000 kB.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
}  // namespace

bool FrameTimeLog::open(platform::App& app, std::function<std::string()> activeScreen,
                        const std::filesystem::path& file, std::string& why) {
  out_.open(file, std::ios::out | std::ios::trunc);
  if (!out_) {
    why = "cannot write " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  app_ = &app;
  activeScreen_ = std::move(activeScreen);
  out_ << "frame\twall_us\tcpu_us\tscreen\n";
  app.setTurnObserver([this](const platform::App::TurnTimes& t) {
    // An empty id is written as "-", so each row keeps its four columns.
    const std::string screen = activeScreen_ ? activeScreen_() : std::string();
    out_ << t.frame << '\t' << t.wallUs << '\t' << t.cpuUs << '\t' << (screen.empty() ? "-" : screen) << '\n';
  });
  return true;
}

FrameTimeLog::~FrameTimeLog() {
  // The app may be destroyed before this object, as in main, so exists() is asked before
  // instance() is touched.
  if (app_ && platform::App::exists() && &platform::App::instance() == app_) app_->setTurnObserver(nullptr);
  if (out_.is_open()) out_.flush();
}

TextureLog::TextureLog(platform::App& app, std::function<std::string()> activeScreen, std::ostream* out)
    : app_(app), activeScreen_(std::move(activeScreen)), out_(out) {
  hook_ = app_.addHook(platform::App::Phase::Render, [this] { poll(); });
}

TextureLog::~TextureLog() {
  if (platform::App::exists() && &platform::App::instance() == &app_) app_.removeHook(hook_);
}

void TextureLog::poll() {
  std::string id = activeScreen_ ? activeScreen_() : std::string();
  // `last_` starts empty, so nothing happens until the first screen shows.
  if (id == last_) return;
  last_ = id;
  // Done even without a stream, as the ledger needs the owner either way.
  platform::TextureLedger::setOwner(id);
  if (out_ && !id.empty())
    *out_ << platform::TextureLedger::report(id) << "rss " << id << ": " << residentKb() << " kB" << std::endl;
}

LayoutLog::LayoutLog(platform::App& app, std::function<std::string()> activeScreen,
                     std::function<const platform::Stage*()> stage, std::ostream& out)
    : app_(app),
      activeScreen_(std::move(activeScreen)),
      stage_(std::move(stage)),
      out_(out),
      watch_([this](const platform::LayoutFault& f) {
        const std::string id = activeScreen_ ? activeScreen_() : std::string();
        out_ << PREFIX << (id.empty() ? "-" : id) << ": " << f.text << std::endl;
      }) {
  hook_ = app_.addHook(platform::App::Phase::Render, [this] { poll(); });
}

LayoutLog::~LayoutLog() {
  if (platform::App::exists() && &platform::App::instance() == &app_) app_.removeHook(hook_);
}

void LayoutLog::poll() {
  const int64_t now = app_.now();
  // -1 means no sample yet, so the first one is never held back. After a sample at 100 ms the next
  // comes at 148 ms or later.
  if (lastMs_ >= 0 && now - lastMs_ < kEveryMs) return;
  const platform::Stage* stage = stage_ ? stage_() : nullptr;
  if (!stage) return;
  // Noted only once a stage was found, so a missing one is asked for again on the next turn.
  lastMs_ = now;
  watch_.sample(*stage, now);
}

}  // namespace script
