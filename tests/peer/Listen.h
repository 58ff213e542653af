#pragma once
#include <stdlib.h>  // before asio: keeps the sanitizer's allocator pairing straight

#include <asio.hpp>
#include <string>

namespace peer {

// Opens a listening acceptor on host:port (0 takes a free port); false with "cannot listen on HOST:PORT (what):
// reason" when the port cannot be had, the acceptor left closed. The dev servers and the test peers listen alike.
bool listen(asio::ip::tcp::acceptor& acceptor, const std::string& host, int port, const std::string& what,
            std::string* error);

// A free loopback port, for the test peers; throws std::runtime_error with the reason when none can be had.
asio::ip::tcp::acceptor listenOnFreePort(asio::io_context& ctx, const std::string& what);

}  // namespace peer
