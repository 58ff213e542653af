#pragma once
// The screens a road's client runs showed: each road keeps the "screen ID" lines of its runs (--log-screens) in
// artefacts/<test name>/screens.txt, from which the visit check learns which screen ids the roads reach.
#include <filesystem>
#include <set>
#include <string>

namespace e2e {

constexpr const char* kScreenLog = "screens.txt";

// Appends the screen ids of one run's standard output to the road's log (created empty when the run showed none).
void appendScreens(const std::filesystem::path& artefacts, const std::string& clientOut);
// The screen ids in a road's log.
std::set<std::string> readScreens(const std::filesystem::path& log);

}  // namespace e2e
