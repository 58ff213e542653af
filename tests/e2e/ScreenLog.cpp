/*
 * Filters a client run's output down to its lines that begin with "screen ", appends what follows
 * that prefix to a log file, and reads such a log back as a set, so repeated ids collapse.
 */
#include "ScreenLog.h"

#include <fstream>
#include <sstream>

namespace e2e {

void appendScreens(const std::filesystem::path& artefacts, const std::string& clientOut) {
  std::ofstream log(artefacts / kScreenLog, std::ios::app);
  std::istringstream lines(clientOut);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("screen ", 0) == 0) log << line.substr(7) << "\n";
}

std::set<std::string> readScreens(const std::filesystem::path& log) {
  std::set<std::string> out;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.insert(line);
  return out;
}

}  // namespace e2e
