/*
 * Reads the command line into DevServer::Options in one pass, starts the server and waits for
 * SIGINT or SIGTERM to stop it. Bad arguments end the program with status 2 before anything is
 * started, a failed start gives 1, and help or an orderly stop gives 0. The stop signals are
 * blocked before the server exists, and the ready line is printed only after a successful start,
 * so a script can wait for it.
 */
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devserver/DevServer.h"

namespace {

// The stream is a parameter because asked-for help goes to stdout and help after a mistake to
// stderr.
void usage(FILE* to) {
  // This text is the format string itself, so a percent sign added to it has to be doubled. The
  // defaults it names are not set in main, which leaves an option that isn't given as
  // DevServer::Options has it; the two must be kept in step.
  std::fprintf(to,
               "usage: quor_devserver --pack DIR [--host 127.0.0.1] [--web-port 7080] [--game-port 7001]\n"
               "                      [--policy-port 7843] [--world-age DAYS] [--guide-progress TEXT]\n"
               "                      [--role-level N] [--role-stamina N] [--role-cleared N]\n"
               "                      [--role-full-bag] [--role-evolvable] [--bag-full] [--role-camp N]\n"
               "                      [--gold-mode]\n"
               "                      [--push EVENT:SECONDS]... [--log]\n"
               "Serves the dev pack over HTTP with the publisher's account and token scripts, and plays the\n"
               "game server's session on the game and policy ports. A port of 0 takes any free one. Once the\n"
               "ports are bound, the pack's config.xml and serverlist.xml are rewritten to name them, and the\n"
               "line \"devserver ready: web W, game G, policy P, cross C\" is printed (C: the cross world's game\n"
               "port, a free one, where the cross-server switch sends a role): the client takes the policy port\n"
               "on its command line (--policy-port P). --world-age makes the world as many days old (0 by\n"
               "default: it opens with the server). --guide-progress gives new roles that tutorial progress\n"
               "(\"allDone\" skips it; empty by default, so a new account gets the whole tutorial). --role-level\n"
               "starts new roles at that level (1 by default). --role-stamina starts them with that stamina (the\n"
               "level-1 limit by default, 50 in the dev pack), --role-cleared with that many normal stages, from\n"
               "the first, passed and won perfectly, so the boxes of those whole dungeons wait. --role-full-bag\n"
               "fills new roles' card bags with fodder to their level's size, so the next stage started shows the\n"
               "bag-full dialog. --role-evolvable raises new roles' first white card to its evolution's level and\n"
               "gives them the evolution's gold and materials. --bag-full refuses every mail claim (the bag is\n"
               "full). --role-camp starts new roles in that camp (0 none, 1 alliance, 2 tribe; by default none\n"
               "below level 10 and the alliance from it). --gold-mode tells the client at game entry (128) that\n"
               "diamond prices are gold prices; the constellation then takes gold. --push sends\n"
               "the named event to the role that many seconds after each game entry; it may be repeated. Events:\n"
               "resfight (a resource fight sent unasked), worldboss (the world boss event opens), campwar (the\n"
               "cross-server camp war opens), homecampwar (the home server's camp war opens), qualify (the switch to\n"
               "the cross world's qualifying), chat (a cast member speaks on the world channel, with a chat-window\n"
               "tip), burnboss (the cross-server boss event opens), ladder (a ladder player beats the first arena\n"
               "target: the announcement and the replaced target; its seconds count from the ladder's entry, not\n"
               "the game's), warreplace (the full war's lost-against\n"
               "opponents are replaced), warwatch (the full war's watch message), formation (the role's formation\n"
               "answer). --log writes one line per message and request. Stops on SIGINT or SIGTERM.\n"
               "Accounts whose name starts with \"vet\" get the veteran preset, and those starting with \"gm\" or\n"
               "\"vetgm\" have chat-command rights.\n");
}

// Takes 0 to 65535 and leaves `out` alone on failure; the caller prints the message. 0 is valid
// and asks for a free port.
bool port(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // An empty text also ends in a null character, so the first test is what refuses it. "80x" stops
  // at the x and fails the second, and a number too big for long comes back as the largest long
  // and fails the range.
  if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
  out = static_cast<int>(v);
  return true;
}

// A whole decimal number within [low, high], or a message naming the option and what it takes.
bool number(const std::string& option, const char* text, long low, long high, const char* what, int32_t& out) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  // Text such as "", "12x" or an overflowing number fails here just as in port(); a value equal to
  // `low` or `high` passes.
  if (end == text || *end != '\0' || v < low || v > high) {
    std::fprintf(stderr, "quor_devserver: %s: \"%s\" is not %s from %ld to %ld\n", option.c_str(), text, what, low,
                 high);
    return false;
  }
  // The cast keeps the value as long as the bounds given fit 32 bits; the largest used below is
  // 36500.
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  devserver::DevServer::Options options;
  options.writePackPorts = true;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument by moving the loop's own index, so the loop does not see it as an
    // option. It is taken whatever it looks like: "--host --log" makes "--log" the host. Call it
    // once per option.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "quor_devserver: %s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    // Ends the program itself on a bad port, while number() returns false and leaves the exit to
    // its caller.
    auto portValue = [&](int& out) {
      const char* v = value();
      if (!port(v, out)) {
        std::fprintf(stderr, "quor_devserver: %s: \"%s\" is not a port\n", arg.c_str(), v);
        std::exit(2);
      }
    };
    if (arg == "--pack") {
      options.pack = value();
    } else if (arg == "--host") {
      options.host = value();
    } else if (arg == "--web-port") {
      portValue(options.webPort);
    } else if (arg == "--game-port") {
      portValue(options.gamePort);
    } else if (arg == "--policy-port") {
      portValue(options.policyPort);
    } else if (arg == "--world-age") {
      // `arg` is a copy, so the message still names the option after value() has moved on to the
      // next argument.
      if (!number(arg, value(), 0, 36500, "a number of days", options.worldAgeDays)) return 2;
    } else if (arg == "--role-level") {
      if (!number(arg, value(), 1, 99, "a level", options.roleLevel)) return 2;
    } else if (arg == "--role-stamina") {
      // Read into a local first, so the option is set only from an accepted value and otherwise
      // stays as it was, for the server to apply its default.
      int32_t stamina = 0;
      if (!number(arg, value(), 0, 999, "an amount of stamina", stamina)) return 2;
      options.roleStamina = stamina;
    } else if (arg == "--role-camp") {
      int32_t camp = 0;
      if (!number(arg, value(), 0, 2, "a camp", camp)) return 2;
      options.roleCamp = camp;
    } else if (arg == "--role-cleared") {
      if (!number(arg, value(), 0, 9999, "a number of stages", options.roleCleared)) return 2;
    } else if (arg == "--role-full-bag") {
      options.roleFullBag = true;
    } else if (arg == "--role-evolvable") {
      options.roleEvolvable = true;
    } else if (arg == "--bag-full") {
      options.bagFull = true;
    } else if (arg == "--gold-mode") {
      options.goldMode = true;
    } else if (arg == "--guide-progress") {
      options.guideProgress = value();
    } else if (arg == "--push") {
      const char* v = value();
      std::string problem;
      // An event that can't be parsed comes back empty with the reason in `problem`. Accepted ones
      // are appended, so repeated options add up in their order.
      auto push = devserver::pushevents::parse(v, problem);
      if (!push) {
        std::fprintf(stderr, "quor_devserver: --push: %s\n", problem.c_str());
        return 2;
      }
      options.pushes.push_back(*push);
    } else if (arg == "--log") {
      options.traffic = true;
    } else if (arg == "--help" || arg == "-h") {
      // Ends at once without looking at later arguments; a mistake before it has already ended the
      // run.
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "quor_devserver: unknown argument \"%s\"\n", arg.c_str());
      usage(stderr);
      return 2;
    }
  }
  // Checked after the loop, so that --help works without a pack.
  if (options.pack.empty()) {
    std::fprintf(stderr, "quor_devserver: --pack DIR is required\n");
    usage(stderr);
    return 2;
  }

  // Every thread started below inherits the blocked signals, so only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // sigwait needs the signals blocked. Left at their default action they would end the process at
  // once, and server.stop() would not run.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the client has closed would otherwise kill the process; ignored, the
  // signal gives way to an ordinary write error.
  std::signal(SIGPIPE, SIG_IGN);

  devserver::DevServer server(options);
  std::string error;
  // On failure the reason goes to stderr and no ready line appears.
  if (!server.start(&error)) {
    std::fprintf(stderr, "quor_devserver: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", server.readyLine().c_str());
  // Into a pipe or a file stdout is buffered in blocks, so without the flush a waiting script
  // might not see the line until the server ends.
  std::fflush(stdout);

  int signal = 0;
  // The main thread sleeps here for the server's whole life; the signal's number is kept for the
  // log line, written before the stop.
  sigwait(&stopSignals, &signal);
  server.log().line(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
  server.stop();
  return 0;
}
