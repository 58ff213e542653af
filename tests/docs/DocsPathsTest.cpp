// The paths that README.md and docs/*.md name, and what `scripts/run --help` prints.
//
// The rule for a path: a path into the checkout (scripts/, tests/, src/, tools/, bench/, cmake/, docs/, .ci/)
// exists. A path build/NAME/REST names a build folder of any name and something the commands build or write
// there:
//   - a folder of the same path as a source folder (the build mirrors the source tree);
//   - an executable in the mirror of its source folder, named after it: src/app/quor, tools/X/quor_X,
//     bench/X/bench_X, tests/fuzz/fuzz_X (for tests/fuzz/fuzz_X.cpp);
//   - what scripts/run writes at the top of its build folder (a name it writes as "$build/NAME");
//   - anything below tests/F/ for a test folder F (test executables, screenshots, road artefacts).
// A path is cut at its first placeholder (<, *, …): what is left must be the start of an existing name. Trailing
// punctuation is not part of a path.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace docstest {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUOR_DOCS_SOURCE_DIR;
const fs::path kBuild = QUOR_DOCS_BINARY_DIR;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every path into the checkout or a build folder that the text names, as written (trailing punctuation dropped).
std::vector<std::string> pathsIn(const std::string& text) {
  static const char* const kTops[] = {"scripts/", "build/", "tests/", "src/", "tools/",
                                      "bench/",   "cmake/", "docs/",  ".ci/"};
  const std::string wordChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./$~-";
  const std::string ends = " \t\n`'\"()[]|,;";
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && wordChars.find(text[i - 1]) != std::string::npos) continue;
    bool top = false;
    for (const char* t : kTops) top = top || text.compare(i, std::char_traits<char>::length(t), t) == 0;
    if (!top) continue;
    size_t end = text.find_first_of(ends, i);
    if (end == std::string::npos) end = text.size();
    std::string p = text.substr(i, end - i);
    while (!p.empty() && (p.back() == '.' || p.back() == ':')) p.pop_back();
    out.push_back(p);
    i = end;
  }
  return out;
}

std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream s(path);
  for (std::string part; std::getline(s, part, '/');) parts.push_back(part);
  return parts;
}

// The path up to its first placeholder, and whether it had one.
std::pair<std::string, bool> cutAtPlaceholder(const std::string& p) {
  size_t at = p.find_first_of("<*");
  const size_t ellipsis = p.find("\xE2\x80\xA6");  // …
  if (ellipsis < at) at = ellipsis;
  if (at == std::string::npos) return {p, false};
  return {p.substr(0, at), true};
}

// An existing path, or with a placeholder cut off, the start of an existing name in an existing folder.
bool existsUnder(const fs::path& root, const std::string& rel, bool cut) {
  std::error_code ec;
  if (!cut) return fs::exists(root / rel, ec);
  const size_t slash = rel.rfind('/');
  const fs::path folder = root / (slash == std::string::npos ? "" : rel.substr(0, slash));
  const std::string start = slash == std::string::npos ? rel : rel.substr(slash + 1);
  if (!fs::is_directory(folder, ec)) return false;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().rfind(start, 0) == 0) return true;
  return false;
}

bool isSourceDir(const std::string& rel) {
  std::error_code ec;
  return fs::is_directory(kSource / rel, ec);
}

// REST of build/NAME/REST, by the rule at the top.
bool builtOrWritten(std::string rest, bool cut) {
  while (!rest.empty() && rest.back() == '/') rest.pop_back();
  if (rest.empty()) return true;
  const auto parts = split(rest);
  if (!cut && (rest == "src/app/quor" || isSourceDir(rest))) return true;
  if (!cut && parts.size() == 3) {
    if (parts[0] == "tools" && parts[2] == "quor_" + parts[1]) return isSourceDir("tools/" + parts[1]);
    if (parts[0] == "bench" && parts[2] == "bench_" + parts[1]) return isSourceDir("bench/" + parts[1]);
    if (parts[0] == "tests" && parts[1] == "fuzz" && parts[2].rfind("fuzz_", 0) == 0)
      return fs::exists(kSource / "tests/fuzz" / (parts[2] + ".cpp"));
  }
  if (parts.size() >= 3 && parts[0] == "tests") return isSourceDir("tests/" + parts[1]);
  if (cut && parts[0] == "tests") return parts.size() == 1 || existsUnder(kSource, "tests/" + parts[1], true);
  if (cut && parts.size() == 1) return false;
  return readFile(kSource / "scripts/run").find("\"$build/" + parts[0] + "\"") != std::string::npos;
}

// The paths of the text that break the rule.
std::vector<std::string> brokenPaths(const std::string& text) {
  std::vector<std::string> broken;
  for (const auto& written : pathsIn(text)) {
    const auto [p, cut] = cutAtPlaceholder(written);
    bool ok = false;
    if (p.rfind("build/", 0) == 0) {
      const std::string afterBuild = p.substr(6);
      const size_t slash = afterBuild.find('/');
      ok = slash == std::string::npos || builtOrWritten(afterBuild.substr(slash + 1), cut);
    } else {
      std::string rel = p;
      while (!rel.empty() && rel.back() == '/') rel.pop_back();
      ok = existsUnder(kSource, rel, cut);
    }
    if (!ok) broken.push_back(written);
  }
  return broken;
}

TEST(DocsPaths, TheRuleTellsNamedPathsFromBrokenOnes) {
  struct Case {
    const char* text;
    bool broken;
  };
  const Case cases[] = {
      {"run `scripts/test -R X`.", false},
      {"see scripts/tset.", true},
      {"(tests/e2e/scripts/road_to_game.txt)", false},
      {"tests/e2e/scripts/no_such_road.txt", true},
      {"tests/e2e/scripts/road_to_<x>.txt", false},
      {"tests/e2e/scripts/zz*.txt", true},
      {"src/platform/<part>/", false},
      {"build/run/src/app/quor --help", false},
      {"build/test/tests/cards and build/test/tests/cardz", true},
      {"build/run/src/app/qour", true},
      {"build/rel/bench/startup/bench_startup", false},
      {"build/rel/bench/startup/bench_start", true},
      {"build/run/tools/devserver/quor_devserver", false},
      {"build/run/tools/devserver/quor_devpack", true},
      {"build/fuzz/tests/fuzz/fuzz_frame_reader", false},
      {"build/fuzz/tests/fuzz/fuzz_nothing", true},
      {"build/test/tests/e2e/artefacts/<test name>/", false},
      {"build/test/tests/nowhere/out.png", true},
      {"build/test/tests/<folder>/ and build/test/tests/ca<x>/", false},
      {"build/test/tests/zz<x>/", true},
      {"build/run/devserver.log, build/run/storage and build/run/devpack/battles/x.battle", false},
      {"build/run/devserverlog", true},
      {"`build/anyname`; build/…", false},
      {"$build/devpack and subtests/x and rebuild/x are not paths of the docs", false},
  };
  for (const auto& c : cases) EXPECT_EQ(!brokenPaths(c.text).empty(), c.broken) << c.text;
}

TEST(DocsPaths, EveryPathTheReadmeAndTheDocumentsNameExistsOrIsBuilt) {
  std::vector<fs::path> documents = {kSource / "README.md"};
  for (const auto& e : fs::directory_iterator(kSource / "docs"))
    if (e.path().extension() == ".md") documents.push_back(e.path());
  ASSERT_GT(documents.size(), 1u) << "docs/ holds no document";
  for (const auto& d : documents) {
    const std::string text = readFile(d);
    ASSERT_FALSE(text.empty()) << d;
    for (const auto& p : brokenPaths(text)) ADD_FAILURE() << d.filename().string() << " names " << p;
  }
}

// `scripts/run --help` answers from the build folder as it stands: its own variables first, then the client's
// options, with no pack written and no storage made.
TEST(RunScript, HelpListsTheScriptsVariablesThenTheClientsOptionsAndStartsNothing) {
  const std::string command =
      "QUOR_RUN_BUILD_DIR='" + kBuild.string() + "' '" + (kSource / "scripts/run").string() + "' --help 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char chunk[4096];
  while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  for (const char* word : {"QUOR_JOBS", "QUOR_DEV_ARGS", "QUOR_DEV_PUSH", "--storage-dir", "--script"})
    EXPECT_NE(out.find(word), std::string::npos) << word << "\n" << out;
  const size_t own = out.find("QUOR_DEV_ARGS");
  const size_t client = out.find("usage: quor ");
  ASSERT_NE(client, std::string::npos) << out;
  EXPECT_LT(own, client) << out;
  EXPECT_FALSE(fs::exists(kBuild / "devpack.stamp"));
  EXPECT_FALSE(fs::exists(kBuild / "storage"));
}

}  // namespace
}  // namespace docstest
