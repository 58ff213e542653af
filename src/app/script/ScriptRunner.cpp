/*
 * Plays the parsed steps as a state machine driven by the app's loop. start hooks turn into the
 * input phase; turn hands the current step to run and goes on to the next until one is pending,
 * fails or has given input. The position in the script, the progress inside a touch and the start
 * times are members, because a step may span many turns. fail and finish record the result, remove
 * the hook and quit the app. The checks walk the display tree afresh each time and keep nothing
 * from it. ScreenLog works apart from this, with a hook of its own in the render phase.
 */
#include "app/script/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/text/TextField.h"

namespace script {

namespace {

// Visible text fields of the tree, topmost last: an object hidden or at alpha 0 hides its children.
void collectTexts(const platform::DisplayObject& obj, std::vector<const platform::TextField*>& out) {
  if (!obj.hasVisibleArea()) return;
  if (auto* tf = dynamic_cast<const platform::TextField*>(&obj)) out.push_back(tf);
  if (auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&obj))
    for (const auto& child : c->children())
      if (child) collectTexts(*child, out);
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string screenText(const std::string& id) {
  return id.empty() ? "no screen is shown" : "the active screen is " + quoted(id);
}

// SDL delivers typed text one character per event.
std::vector<std::string> characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: é is C3 A9, and 0xC3 is below 0xE0, so both bytes go out as
    // one piece. Continuation bytes are not checked here; parseScript has refused malformed text.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    n = std::min(n, utf8.size() - i);
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

// The leaves of the shown tree (pictures, quads, texts) and the controls as wholes, with their stage bounds.
struct Part {
  // Not owned. It points into the live tree, so a Part must not be kept beyond the check that
  // gathered it.
  const platform::DisplayObject* obj;
  platform::Rectangle bounds;
};

// What a clipping container (a scroller's view) holds is shown only inside its clip.
void collectParts(const platform::DisplayObject& obj, const platform::DisplayObject& stage, std::vector<Part>& out,
                  std::optional<platform::Rectangle> clip = std::nullopt) {
  if (!obj.hasVisibleArea()) return;
  auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&obj);
  const bool control = dynamic_cast<const platform::Button*>(&obj) || dynamic_cast<const platform::TextInput*>(&obj);
  // A control counts as one part, so its label and background are not judged separately from it. A
  // container without children is treated as a leaf and drops out below if its bounds are empty.
  if (!c || control || c->children().empty()) {
    auto b = obj.getBounds(&stage);
    // A part wholly outside the clip becomes empty and is left out, so a list row scrolled out of
    // view is not reported.
    if (clip) b = b.intersection(*clip);
    if (!b.isEmpty()) out.push_back({&obj, b});
    if (control) return;
  }
  if (!c) return;
  // The clip is in the container's own coordinates and is brought to the stage's before use.
  // Nested clips can only narrow each other. clip is a by-value parameter, so the change reaches
  // the children but not the siblings.
  if (const auto& own = c->clipRect()) {
    const auto box = c->getTransformationMatrix(&stage).transformRect(*own);
    clip = clip ? clip->intersection(box) : box;
  }
  for (const auto& child : c->children())
    if (child) collectParts(*child, stage, out, clip);
}

std::string describe(const Part& p) {
  std::string what;
  if (auto* b = dynamic_cast<const platform::Button*>(p.obj))
    what = "button " + quoted(b->label());
  else if (dynamic_cast<const platform::TextInput*>(p.obj))
    what = "text input";
  else if (auto* tf = dynamic_cast<const platform::TextField*>(p.obj))
    what = "text " + quoted(tf->text().substr(0, 40));
  else
    what = p.obj->name().empty() ? "picture" : "picture " + quoted(p.obj->name());
  char box[96];
  // Bounded by the size of box: very large coordinates are cut short rather than written past its
  // end.
  std::snprintf(box, sizeof box, " at (%.0f, %.0f) %.0f x %.0f", p.bounds.x, p.bounds.y, p.bounds.width,
                p.bounds.height);
  return what + box;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Step> steps, RunnerEnv env) : steps_(std::move(steps)), env_(std::move(env)) {}

ScriptRunner::~ScriptRunner() {
  // The app may be gone before the runner. exists() is asked before instance(), and env_.app is
  // used only once its address matches the living app.
  if (hook_ && env_.app && platform::App::exists() && &platform::App::instance() == env_.app)
    env_.app->removeHook(hook_);
}

std::ostream& ScriptRunner::err() const { return env_.err ? *env_.err : std::cerr; }

void ScriptRunner::start() {
  // hook_ 0 means not hooked, so a second start while running does nothing. The hook captures
  // this, so the runner must stay alive while it is registered; the destructor removes it.
  if (hook_ || !env_.app) return;
  hook_ = env_.app->addHook(platform::App::Phase::Input, [this] { turn(); });
}

// Without a probe the answer is the same as when no screen is shown.
std::string ScriptRunner::screen() const { return env_.activeScreen ? env_.activeScreen() : std::string(); }

int64_t ScriptRunner::waitNow() const {
  if (env_.waitClock) return env_.waitClock();
  using namespace std::chrono;
  // The starting point of this clock has no meaning; only differences between two readings are
  // used.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> ScriptRunner::visibleTexts() const {
  std::vector<const platform::TextField*> fields;
  if (env_.runtime) collectTexts(*env_.runtime->stage(), fields);
  std::vector<std::string> out;
  for (const auto* tf : fields) out.push_back(tf->text());
  return out;
}

namespace {

bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The first few non-empty texts, for a failure message.
std::string seenTexts(const std::vector<std::string>& texts) {
  std::string seen;
  int shown = 0;
  for (const auto& t : texts) {
    if (t.empty()) continue;
    // The ninth non-empty text finds shown at 8 and is replaced by the dots, so at most eight are
    // listed.
    if (shown++ == 8) {
      seen += ", ...";
      break;
    }
    seen += (seen.empty() ? "" : ", ") + quoted(t);
  }
  return seen.empty() ? "no text is visible" : "visible texts: " + seen;
}

}  // namespace

void ScriptRunner::touch(platform::TouchPhase phase, double stageX, double stageY) {
  // pointer takes device coordinates while scripts use stage coordinates, hence the conversion.
  // Without a runtime no touch is sent.
  if (!env_.runtime) return;
  auto p = env_.runtime->stageToDevice(stageX, stageY);
  env_.runtime->pointer(kTouchId, phase, p.x, p.y);
}

void ScriptRunner::finish(int code) {
  // The first result wins. After a quit step turn still reaches its own finish(0), which ends
  // here.
  if (finished_) return;
  finished_ = true;
  if (hook_ && env_.app) env_.app->removeHook(hook_);
  // Cleared so that the destructor does not remove the hook a second time.
  hook_ = 0;
  if (env_.app) env_.app->quit(code);
}

ScriptRunner::Outcome ScriptRunner::fail(const Step& s, const std::string& why) {
  // Reads like road.txt:3: step 'tap 10 20' failed: followed by the reason. A non-empty failure_
  // is also what failed() tests. Returning an Outcome lets run end a step with a single return.
  failure_ = env_.scriptName + ":" + std::to_string(s.line) + ": step '" + s.source + "' failed: " + why;
  err() << "quor: " << failure_ << std::endl;
  finish(kFailed);
  return Outcome::Failed;
}

int ScriptRunner::interrupted() {
  // A script that had already ended keeps its result, so a late call changes nothing.
  if (finished_) return failed() ? kFailed : 0;
  // index_ can equal the size here: if the last step gave input, turn has returned and success is
  // only declared on the next turn.
  std::string where = index_ < steps_.size() ? env_.scriptName + ":" + std::to_string(steps_[index_].line) +
                                                   ": step '" + steps_[index_].source + "'"
                                             : env_.scriptName + ": the end of the script";
  failure_ = "the client quit before the script finished, at " + where;
  err() << "quor: " << failure_ << std::endl;
  // Set directly instead of through finish, because the loop has already ended and there is
  // nothing to quit. The hook is left to the destructor.
  finished_ = true;
  return kFailed;
}

void ScriptRunner::turn() {
  // A script without steps falls straight through to finish(0) on its first turn.
  while (!finished_ && index_ < steps_.size()) {
    const Step& s = steps_[index_];
    // Runs once per step. Repeating it on each turn would restart the clocks, and no wait would
    // end. Two times are taken: client time for wait, press and drag, and real time for the limits
    // of the other waits.
    if (!begun_) {
      begun_ = true;
      stage_ = 0;
      // app is used without a test because start registers this function only when there is one.
      startMs_ = env_.app->now();
      waitStartMs_ = waitNow();
      platform::log::info("script {}:{}: {}", env_.scriptName, s.line, s.source);
    }
    Outcome o = run(s);
    // index_ and begun_ stay as they are, so a pending step is taken up again on the next turn.
    if (o == Outcome::Pending || o == Outcome::Failed) return;
    ++index_;
    begun_ = false;
    // Input reaches the tree in this turn's display frame: the next step looks at the frame after it.
    if (o == Outcome::DoneYield) return;
  }
  // Reached when the steps have run out or a quit step has finished the run; a failure returns
  // from the loop above.
  finish(0);
}

ScriptRunner::Outcome ScriptRunner::run(const Step& s) {
  using platform::TouchPhase;
  const int64_t elapsed = env_.app->now() - startMs_;
  switch (s.kind) {
    case StepKind::Wait:
      return elapsed >= s.ms ? Outcome::Done : Outcome::Pending;

    case StepKind::WaitScreen: {
      std::string id = screen();
      // The condition is tested before the limit, so a screen that appears just as time runs out
      // still passes, and a limit of 0 means one look. The other two waits follow the same order.
      if (id == s.arg) return Outcome::Done;
      if (waitNow() - waitStartMs_ >= s.ms)
        return fail(s, quoted(s.arg) + " was not shown within " + std::to_string(s.ms) + " ms; " + screenText(id));
      return Outcome::Pending;
    }

    case StepKind::WaitText: {
      if (!env_.runtime) return fail(s, "there is no display");
      auto texts = visibleTexts();
      if (anyContains(texts, s.arg)) return Outcome::Done;
      if (waitNow() - waitStartMs_ >= s.ms)
        return fail(s, "no visible text contained " + quoted(s.arg) + " within " + std::to_string(s.ms) + " ms; " +
                           seenTexts(texts));
      return Outcome::Pending;
    }

    case StepKind::WaitFocus:
      if (platform::TextInput::focusedInput()) return Outcome::Done;
      if (waitNow() - waitStartMs_ >= s.ms)
        return fail(s, "no text input took focus within " + std::to_string(s.ms) + " ms; " + screenText(screen()));
      return Outcome::Pending;

    case StepKind::Tap:
      // The press goes out on the first turn and the release on the next, so a frame lies between
      // them.
      if (stage_++ == 0) {
        touch(TouchPhase::Began, s.x1, s.y1);
        return Outcome::Pending;
      }
      touch(TouchPhase::Ended, s.x1, s.y1);
      return Outcome::DoneYield;

    case StepKind::Press:
      if (stage_ == 0) {
        stage_ = 1;
        touch(TouchPhase::Began, s.x1, s.y1);
        return Outcome::Pending;
      }
      // The hold is measured in client time. Even with MS 0 the release comes a turn after the
      // press.
      if (elapsed < s.ms) return Outcome::Pending;
      touch(TouchPhase::Ended, s.x1, s.y1);
      return Outcome::DoneYield;

    case StepKind::Drag: {
      if (stage_ == 0) {
        stage_ = 1;
        touch(TouchPhase::Began, s.x1, s.y1);
        return Outcome::Pending;
      }
      // Tested before the move below, so the release gets a turn of its own after the last move.
      if (stage_ == 2) {
        touch(TouchPhase::Ended, s.x2, s.y2);
        return Outcome::DoneYield;
      }
      // A duration of 0 goes straight to the end point and avoids dividing by zero. The cap at 1.0
      // keeps a late turn from overshooting.
      double t = s.ms <= 0 ? 1.0 : std::min(1.0, double(elapsed) / double(s.ms));
      // For drag 100 0 300 0 400 with 100 ms elapsed, t is 0.25 and the finger is at x 150.
      touch(TouchPhase::Moved, s.x1 + (s.x2 - s.x1) * t, s.y1 + (s.y2 - s.y1) * t);
      // The finger rests one frame on the end point before it lifts: a drag, not a throw.
      if (t >= 1.0) stage_ = 2;
      return Outcome::Pending;
    }

    case StepKind::Key:
      if (!env_.runtime) return fail(s, "there is no display");
      env_.runtime->key(s.keyCode, true, s.charCode, s.shift, s.ctrl);
      env_.runtime->key(s.keyCode, false, s.charCode, s.shift, s.ctrl);
      return Outcome::DoneYield;

    case StepKind::Text:
      if (!env_.runtime) return fail(s, "there is no display");
      // Fails here, where the cause is known, instead of at some later check that misses the text.
      if (!platform::TextInput::focusedInput()) return fail(s, "no text input has focus");
      for (const auto& ch : characters(s.arg)) env_.runtime->textInput(ch);
      return Outcome::DoneYield;

    case StepKind::Screenshot: {
      // Stands as the reason when no screenshot callback is set; a callback that fails can replace
      // it.
      std::string why = "no screenshots in this run";
      if (env_.screenshot && env_.screenshot(s.arg, why)) return Outcome::Done;
      return fail(s, "cannot write " + s.arg + ": " + why);
    }

    // Looks once and does not wait; when the screen may still be changing, a script needs
    // wait-screen first.
    case StepKind::ExpectScreen: {
      std::string id = screen();
      return id == s.arg ? Outcome::Done : fail(s, screenText(id));
    }

    case StepKind::ExpectText: {
      if (!env_.runtime) return fail(s, "there is no display");
      auto texts = visibleTexts();
      if (anyContains(texts, s.arg)) return Outcome::Done;
      return fail(s, "no visible text contains " + quoted(s.arg) + "; " + seenTexts(texts));
    }

    case StepKind::ExpectOnStage: {
      if (!env_.runtime) return fail(s, "there is no display");
      const auto& stage = *env_.runtime->stage();
      std::vector<Part> parts;
      // The stage is passed twice: as the root of the walk and as the space the bounds are
      // measured in.
      collectParts(stage, stage, parts);
      const double w = stage.stageWidth(), h = stage.stageHeight();
      constexpr double kSlack = 0.5;  // rounding of scaled pictures
      std::string outside;
      int count = 0;
      for (const auto& p : parts) {
        const auto& b = p.bounds;
        // On a stage 960 wide, a right edge at 960.4 passes and one at 960.6 is reported.
        if (b.x >= -kSlack && b.y >= -kSlack && b.right() <= w + kSlack && b.bottom() <= h + kSlack) continue;
        // Only the first four parts are described, but count goes on so the message gives the full
        // number.
        if (count++ < 4) outside += (outside.empty() ? "" : "; ") + describe(p);
      }
      if (count == 0) return Outcome::Done;
      return fail(s, std::to_string(count) + " shown part(s) reach past the stage: " + outside);
    }

    case StepKind::ExpectApart: {
      if (!env_.runtime) return fail(s, "there is no display");
      const auto& stage = *env_.runtime->stage();
      std::vector<Part> parts;
      collectParts(stage, stage, parts);
      for (const auto& a : parts) {
        if (!dynamic_cast<const platform::Button*>(a.obj)) continue;
        // Compares each button with each text input by their clipped bounds, so areas cut off by a
        // scroller do not count as overlapping. The first pair found ends the step.
        for (const auto& b : parts)
          if (dynamic_cast<const platform::TextInput*>(b.obj) && !a.bounds.intersection(b.bounds).isEmpty())
            return fail(s, describe(a) + " overlaps the " + describe(b));
      }
      return Outcome::Done;
    }

    case StepKind::Quit:
      // Ends the run as a success. turn then sees finished_ and leaves any later steps unrun.
      finish(0);
      return Outcome::Done;
  }
  return Outcome::Done;
}

ScreenLog::ScreenLog(platform::App& app, std::function<std::string()> activeScreen, std::ostream& out)
    : app_(app), activeScreen_(std::move(activeScreen)), out_(out) {
  // The app and the stream are held by reference and must outlive the hook, which calls poll on
  // this object.
  hook_ = app_.addHook(platform::App::Phase::Render, [this] { poll(); });
}

ScreenLog::~ScreenLog() {
  if (platform::App::exists() && &platform::App::instance() == &app_) app_.removeHook(hook_);
}

void ScreenLog::poll() {
  std::string id = activeScreen_ ? activeScreen_() : std::string();
  // last_ starts empty, so nothing is printed until a first screen appears. A change to no screen
  // is remembered but not printed, so the same screen shown again afterwards gets a new line.
  if (id == last_) return;
  last_ = id;
  // endl flushes, so something reading the output sees the change at once.
  if (!id.empty()) out_ << "screen " << id << std::endl;
}

}  // namespace script
