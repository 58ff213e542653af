#pragma once
#include <filesystem>
#include <string>

#include "devserver/DevLog.h"

namespace devserver {

// Points the pack's "config.xml" (every web address of the local host) and "serverlist.xml" (every server on
// the local host) at the ports the dev servers actually listen on, so the client that reads the pack talks to
// these servers and no other. Members the ports do not concern are kept as written. False with the reason when
// a file cannot be read or written.
bool writePackPorts(const std::filesystem::path& pack, const std::string& host, int webPort, int gamePort, DevLog& log,
                    std::string* error);

}  // namespace devserver
