/*
 * Starts the desktop client from the command line. The options, the script and the channel file
 * are checked first, so bad input ends the run with code 2 before the client starts. Work that
 * needs the display or the navigator is put into hooks on the app's loop, which wait until
 * start-up has made them. The subsystems are then wired together and runClient runs the client;
 * afterwards the helpers, the singletons and the loop watch are taken down in that order.
 */
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/ChannelFile.h"
#include "app/ReplayRun.h"
#include "app/script/DevLogs.h"
#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "arena/ArenaWiring.h"
#include "battle/BattleWiring.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "campaign/CampaignWiring.h"
#include "campwar/CampWarWiring.h"
#include "cards/CardsWiring.h"
#include "devtools/DevtoolsWiring.h"
#include "equipment/EquipmentWiring.h"
#include "goddess/GoddessWiring.h"
#include "growth/GrowthWiring.h"
#include "login/LoginWiring.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/LoopWatch.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayHost.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/io/Value.h"
#include "quests/QuestsWiring.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "shell/startup/Global.h"
#include "shell/startup/quor_mobile.h"
#include "shell/startup/runClient.h"
#include "shop/ShopWiring.h"
#include "social/SocialWiring.h"
#include "town/TownWiring.h"
#include "uikit/TablesWiring.h"
#include "uikit/UiKitWiring.h"

namespace {

// Filled by parse. An empty path or a zero means that the option was not given; only storageDir is
// sure to be filled in by the time parse succeeds.
struct Args {
  platform::DisplayHost::Video video = platform::DisplayHost::Video::Window;
  std::string screenshot;
  int frames = 1;
  std::filesystem::path appDir = QUOR_DATA_DIR;
  std::filesystem::path storageDir;
  bool fullscreen = false;
  std::filesystem::path script;
  // 0 leaves the clock on real time; parse accepts 1 to 1000.
  int64_t fixedStep = 0;
  bool logScreens = false;
  bool logTextures = false;
  bool checkLayout = false;
  std::filesystem::path frameTimes;
  int policyPort = 0;  // 0: the game server's standard policy port
  std::filesystem::path replay;
  std::filesystem::path channel;  // a dev run of a channel build
  std::filesystem::path recordUrls;
  bool testMode = false;
  bool help = false;
};

// Without a pack the client can only show that a file cannot be read: say where it looked and what to do.
void warnWithoutPack(const std::filesystem::path& appDir) {
  // With the error_code overloads a path that cannot be examined does not throw, and the run goes
  // on after the warning.
  std::error_code ec;
  if (std::filesystem::is_regular_file(appDir / "config.xml", ec)) return;
  const std::string where = std::filesystem::is_directory(appDir, ec) ? "has no config.xml" : "does not exist";
  const std::string text = "no resource pack in " + appDir.string() + " (the folder " + where +
                           "); give a pack with --app-dir DIR (tools/devpack builds one), or start through "
                           "scripts/run, which builds the dev pack, starts the dev servers and the client on them";
  platform::log::error("{}", text);
  std::cerr << "quor: " << text << std::endl;
}

// The first variable that is set and not empty decides: XDG_DATA_HOME=/data gives /data/quor, and
// HOME=/home/u alone gives /home/u/.local/share/quor. With neither, the data goes under the
// current folder.
std::filesystem::path defaultStorageDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "quor";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "quor";
  return std::filesystem::current_path() / "quor-data";
}

// The stream is a parameter because the same text goes to standard output for --help and to
// standard error after a mistake.
void printUsage(std::ostream& out) {
  out << "usage: quor [--video window|offscreen|null] [--screenshot FILE --frames N] [--app-dir DIR]\n"
      << "            [--storage-dir DIR] [--fullscreen] [--script FILE] [--fixed-step MS] [--log-screens]\n"
      << "            [--log-textures] [--frame-times FILE] [--policy-port PORT] [--replay FILE] [--channel FILE]\n"
      << "            [--record-urls FILE] [--test-mode] [--help]\n";
}

// Returns the exit code for main to pass on: 2, the same as for a bad script or channel file.
int usage(const std::string& why) {
  std::cerr << "quor: " << why << "\n";
  printUsage(std::cerr);
  return 2;
}

void help() {
  printUsage(std::cout);
  std::cout
      << "\n"
      << "  --video MODE        window (default), offscreen (no window; for screenshots and scripts) or null\n"
      << "                      (no drawing at all)\n"
      << "  --screenshot FILE   write the stage to FILE after --frames N frames (default 1), then quit\n"
      << "  --app-dir DIR       the resource pack (default " << QUOR_DATA_DIR << ");\n"
      << "                      scripts/run builds the dev pack and starts the client on it\n"
      << "  --storage-dir DIR   downloads, the saved login and the settings (default $XDG_DATA_HOME/quor)\n"
      << "  --fullscreen        fill the screen for this launch\n"
      << "  --script FILE       drive the client by a script of steps (see src/app/script/Script.h)\n"
      << "  --fixed-step MS     advance the client's clock by MS per frame instead of by real time\n"
      << "  --log-screens       print \"screen ID\" on standard output whenever the screen changes\n"
      << "  --log-textures      print the texture ledger (bytes per sheet, by the screen that made it) on\n"
      << "                      standard output whenever the screen changes\n"
      << "  --check-layout      print \"layout SCREEN: ...\" on standard output for each text that reaches past its\n"
      << "                      box or the stage's edge and each pair of list cells that overlap, once it has\n"
      << "                      shown unchanged for a moment\n"
      << "  --frame-times FILE  write each loop turn's wall and CPU time (microseconds) and screen id to FILE\n"
      << "  --policy-port PORT  the game server's policy port (the dev servers print theirs when ready)\n"
      << "  --replay FILE       play a battle file (\"battles/*.battle\" of the pack) on the battle screens\n"
      << "                      without logging in; prints each message sent and \"replay complete\"\n"
      << "  --channel FILE      dev only: run as a store-channel build, with the app descriptor, the device's\n"
      << "                      manufacturer text and stand-in channel extensions read from FILE (JSON; see\n"
      << "                      src/app/ChannelFile.h); off unless given\n"
      << "  --record-urls FILE  append each address the client opens to FILE (one a line) instead of\n"
      << "                      starting a browser\n"
      << "  --test-mode         the desktop test build: the overlay's two developer squares at the top left\n"
      << "                      (the first opens the test tool, the second the town) and formation axes in\n"
      << "                      fights; the desktop counts as a developer's Windows desktop, so the login\n"
      << "                      offers the built-in desktop servers instead of the pack's list, and fights\n"
      << "                      show their developer panel\n"
      << "  --help              this text\n";
}

// Accepts a whole decimal number from lo to hi and leaves `out` alone otherwise. "12x" fails
// because strtol stops at the x, and "" needs its own test because there the end pointer stands on
// the terminator. A number too long for a long comes back as the nearest limit, which lies outside
// the ranges used here and is refused as well.
bool number(const std::string& v, long lo, long hi, long& out) {
  char* end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || !end || *end || n < lo || n > hi) return false;
  out = n;
  return true;
}

// Stops at the first mistake with the reason in `why`. A repeated option overwrites the earlier
// one, so "--frames 5 --frames 9" gives 9. --help only sets a flag, so an unknown option after it
// is still reported.
bool parse(int argc, char** argv, Args& a, std::string& why) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves `i` past it, so the loop does not
    // read the value as an option. With "--script --help" the script is a file named --help.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        why = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    long n = 0;
    if (arg == "--video") {
      if (!value(v)) return false;
      if (v == "window")
        a.video = platform::DisplayHost::Video::Window;
      else if (v == "offscreen")
        a.video = platform::DisplayHost::Video::Offscreen;
      else if (v == "null")
        a.video = platform::DisplayHost::Video::Null;
      else
        return why = "unknown video mode '" + v + "'", false;
    } else if (arg == "--screenshot") {
      if (!value(a.screenshot)) return false;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      if (!number(v, 1, 1000000, n)) return why = "--frames needs a positive number", false;
      // The range check above keeps the number within an int.
      a.frames = static_cast<int>(n);
    } else if (arg == "--app-dir") {
      if (!value(v)) return false;
      a.appDir = v;
    } else if (arg == "--storage-dir") {
      if (!value(v)) return false;
      a.storageDir = v;
    } else if (arg == "--fullscreen") {
      a.fullscreen = true;
    } else if (arg == "--script") {
      if (!value(v)) return false;
      a.script = v;
    } else if (arg == "--fixed-step") {
      if (!value(v)) return false;
      if (!number(v, 1, 1000, n)) return why = "--fixed-step needs a number of milliseconds from 1 to 1000", false;
      a.fixedStep = n;
    } else if (arg == "--policy-port") {
      if (!value(v)) return false;
      if (!number(v, 1, 65535, n)) return why = "--policy-port needs a port from 1 to 65535", false;
      a.policyPort = static_cast<int>(n);
    } else if (arg == "--replay") {
      if (!value(v)) return false;
      a.replay = v;
    } else if (arg == "--channel") {
      if (!value(v)) return false;
      a.channel = v;
    } else if (arg == "--record-urls") {
      if (!value(v)) return false;
      a.recordUrls = v;
    } else if (arg == "--test-mode") {
      a.testMode = true;
    } else if (arg == "--log-screens") {
      a.logScreens = true;
    } else if (arg == "--log-textures") {
      a.logTextures = true;
    } else if (arg == "--check-layout") {
      a.checkLayout = true;
    } else if (arg == "--frame-times") {
      if (!value(v)) return false;
      a.frameTimes = v;
    } else if (arg == "--help" || arg == "-h") {
      a.help = true;
    } else {
      return why = "unknown option '" + arg + "'", false;
    }
  }
  // Done after the loop, so the environment is consulted only when no folder was given; an empty
  // --storage-dir falls back to the default too.
  if (a.storageDir.empty()) a.storageDir = defaultStorageDir();
  return true;
}

// Empty until start-up has made the navigator. The logs call this on each turn and take an empty
// id to mean that no screen shows yet.
std::string activeScreenId() { return game::Global::navigator ? game::Global::navigator->activeScreenID() : ""; }

// The callers read nullptr as "no display": before start-up has made one, or once it is gone.
platform::DisplayHost* clientHost() { return game::Global::main ? game::Global::main->host() : nullptr; }

// The start-up takes the viewport mode from the player's "fullscreen" setting: --fullscreen turns it on for
// this launch and puts back what was stored once the display is up.
class FullscreenForThisRun {
 public:
  // The stored value must be read before it is overwritten, or restore would put back the true
  // written here. The settings store has to be reachable by then, so main sets the folders first.
  void turnOn() {
    auto& cookies = game::CookiesManager::getInstance();
    previous_ = cookies.getObject(game::CookiesType::FULLSCREEN);
    cookies.setObject(game::CookiesType::FULLSCREEN, platform::Value(true));
    on_ = true;
  }
  void restore() {
    // main calls this from the first-turn hook and again after runClient. The flag lets only the
    // first call after turnOn write, and makes both do nothing without --fullscreen.
    if (!on_) return;
    on_ = false;
    auto& cookies = game::CookiesManager::getInstance();
    if (previous_)
      cookies.setObject(game::CookiesType::FULLSCREEN, *previous_);
    else
      cookies.setObject(game::CookiesType::FULLSCREEN, platform::Value());
  }

 private:
  std::optional<platform::Value> previous_;
  bool on_ = false;
};

}  // namespace

// The exit code is 2 for bad input. Otherwise it starts as runClient's and a script can replace
// it. The hooks capture locals of this function by reference, so they have to be off the loop
// before it returns.
int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // One malloc arena: pictures decoded on the worker and freed on the loop, and the GL driver's threads, would
  // otherwise leave memory in arenas of their own that the others do not reuse (about 20 MB of a fight's peak).
  mallopt(M_ARENA_MAX, 1);
#endif
  Args args;
  std::string why;
  if (!parse(argc, argv, args, why)) return usage(why);
  // Tested before the script and the channel file are opened, so --help works even beside a bad
  // one.
  if (args.help) {
    help();
    return 0;
  }

  // A bad script stops the run before the client starts.
  std::optional<script::Script> steps;
  // `steps` stays empty without --script, and later code asks it whether a script was wanted.
  if (!args.script.empty()) {
    steps = script::loadScript(args.script);
    if (!steps->ok()) {
      std::cerr << "quor: " << args.script.string();
      // The line is printed only when it is above 0, as in "quor: run.txt:12: message"; an error
      // without a line names just the file.
      if (steps->error->line > 0) std::cerr << ":" << steps->error->line;
      std::cerr << ": " << steps->error->message << "\n";
      return 2;
    }
  }

  // A channel file that cannot be read stops the run before the client starts, as a bad script does.
  if (!args.channel.empty()) {
    std::string channelWhy;
    if (!game::loadChannelFile(args.channel, channelWhy)) {
      std::cerr << "quor: --channel: " << channelWhy << "\n";
      return 2;
    }
  }

  // SIGTERM and SIGINT are honoured at the next turn; a loop that does not come round in time is ended.
  platform::LoopWatch::catchStopSignals();
  auto& app = platform::App::instance();
  auto watch = std::make_unique<platform::LoopWatch>(app, activeScreenId);
  // The fixed step goes before the start-up, so the first frames already run on it.
  if (args.fixedStep > 0) app.setFixedStep(args.fixedStep);
  // Both measure from the first turn on.
  script::FrameTimeLog frameTimes;
  if (!args.frameTimes.empty() && !frameTimes.open(app, activeScreenId, args.frameTimes, why)) return usage(why);
  // Made even without --log-textures, because it also tells the texture ledger which screen owns
  // new textures. The null stream only stops the printing.
  script::TextureLog textureLog(app, activeScreenId, args.logTextures ? &std::cout : nullptr);
  FullscreenForThisRun fullscreen;
  if (args.fullscreen) {
    // The settings store lives in the storage folder: point the files there before it opens.
    std::error_code ec;
    // `ec` keeps a failure from throwing here.
    std::filesystem::create_directories(args.storageDir, ec);
    platform::Files::instance().setAppDir(args.appDir);
    platform::Files::instance().setStorageDir(args.storageDir);
    fullscreen.turnOn();
  }

  // The script and the screen log attach once the start-up has brought the display up: on the loop's first turn.
  std::optional<script::ScreenLog> screenLog;
  std::optional<script::LayoutLog> layoutLog;
  std::unique_ptr<script::ScriptRunner> runner;
  int bootstrap = 0;
  // The id is declared beforehand and captured by reference, so when the hook runs on a later turn
  // it sees the value that addHook returned and can remove itself.
  bootstrap = app.addHook(platform::App::Phase::Input, [&] {
    platform::DisplayHost* host = clientHost();
    // Tried again each turn until the display exists; the hook then removes itself, so what
    // follows happens once.
    if (!host) return;
    app.removeHook(bootstrap);
    fullscreen.restore();
    // A screenshot run of the start-up steps 16 ms unless told otherwise.
    if (args.fixedStep > 0) app.setFixedStep(args.fixedStep);
    if (args.logScreens) screenLog.emplace(app, activeScreenId, std::cout);
    if (args.checkLayout)
      layoutLog.emplace(
          app, activeScreenId,
          []() -> const platform::Stage* {
            // Looked up on each call, not captured, because the display may be gone while the log
            // still lives. A nullptr makes the log skip that sample.
            platform::DisplayHost* h = clientHost();
            return h ? h->runtime().stage().get() : nullptr;
          },
          std::cout);
    if (!steps) return;
    script::RunnerEnv env;
    env.app = &app;
    env.runtime = &host->runtime();
    env.activeScreen = activeScreenId;
    env.screenshot = [](const std::filesystem::path& file, std::string& reason) {
      platform::DisplayHost* h = clientHost();
      // Two different reasons follow: the display is there but the file was not written, or there
      // is no display to take the picture from.
      if (h && h->writeScreenshot(file)) return true;
      reason = h ? "see the log above" : "the display is gone";
      return false;
    };
    env.scriptName = args.script.filename().string();
    // This moves the list of steps out but leaves `steps` itself engaged, which the check after
    // runClient relies on.
    runner = std::make_unique<script::ScriptRunner>(std::move(steps->steps), std::move(env));
    runner->start();
  });

  // A replay starts once the shell's navigator is up, and ends the run with its own exit code.
  int replayHook = 0;
  // Stays 0 without --replay, which the clean-up at the end reads as "no hook".
  if (!args.replay.empty())
    replayHook = app.addHook(platform::App::Phase::Input, [&] {
      if (!game::Global::navigator) return;
      // Must go before the replay runs: ReplayRun turns this same loop from inside the hook, and a
      // hook still registered would start a second replay within the first.
      app.removeHook(replayHook);
      app.quit(game::ReplayRun::run(args.replay, std::cout, args.fixedStep));
    });

  // The subsystems fill each other's seams before anything starts.
  game::SessionHooks::installShellHooks();
  game::LoginWiring::installShellHooks();
  game::LoginWiring::installSessionHooks();
  game::LoginWiring::installScreens();
  game::UiKitWiring::install();
  game::TablesWiring::install();
  game::CardsWiring::install();
  game::TownWiring::install();
  game::BattleWiring::install();
  game::SkillEffectsWiring::install();
  game::CampaignWiring::install();
  game::GrowthWiring::install();
  game::GoddessWiring::install();
  game::EquipmentWiring::install();
  game::ArenaWiring::install();
  game::CampWarWiring::install();
  game::SocialWiring::install();
  game::ShopWiring::install();
  game::QuestsWiring::install();
  game::DevtoolsWiring::install();
  // Set before the client runs. Without the option the port already in Connection stays.
  if (args.policyPort > 0) game::Connection::policyPort = args.policyPort;
  if (!args.recordUrls.empty()) platform::device::Device::getInstance().recordUrlsTo(args.recordUrls);

  platform::log::info("quor starting: app dir {}, storage dir {}", args.appDir.string(), args.storageDir.string());
  warnWithoutPack(args.appDir);
  game::ClientOptions options;
  options.video = args.video;
  options.appDir = args.appDir;
  options.storageDir = args.storageDir;
  options.screenshot = args.screenshot;
  options.frames = args.frames;
  options.testMode = args.testMode;
  // The hooks added above do their work while this call runs the loop, so `runner` and the two
  // logs can be filled only once it has returned.
  int code = game::runClient(options);
  // Covers a run that ended before the display came up, where the hook never put the setting back.
  fullscreen.restore();

  // A script cut off before its last step decides the exit code, whatever the client returned.
  if (runner && !runner->finished()) code = runner->interrupted();
  // An empty `runner` beside a loaded script means that the hook never got as far as a display. A
  // client that ended with 0 would then look like a passed script; a code other than 0 is kept.
  if (steps && !runner && code == 0) code = script::ScriptRunner::kFailed;  // the script never started
  // The runner and the two logs work on the app and the display, so they go before the singletons
  // do. The texture log and the frame times live until main returns, and their destructors check
  // that the app still exists.
  runner.reset();
  layoutLog.reset();
  screenLog.reset();
  // If the display never came up, this hook is still registered and refers to locals of main.
  app.removeHook(bootstrap);
  if (replayHook) app.removeHook(replayHook);
  // Newest first, before static destruction can run them in an order they do not expect.
  platform::destroySingletons();
  // Last: a stop that the shut-down itself does not get through still ends the process.
  watch.reset();
  return code;
}
