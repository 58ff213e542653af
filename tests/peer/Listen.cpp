/*
 * Opens TCP listeners through asio calls that share one error code, so the first failure skips the
 * remaining steps and its reason reaches the caller.
 */
#include "peer/Listen.h"

#include <stdexcept>

namespace peer {

using asio::ip::tcp;

bool listen(tcp::acceptor& a, const std::string& host, int port, const std::string& what, std::string* error) {
  std::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (ec) {
    if (error) *error = "the host \"" + host + "\" is not an IP address";
    return false;
  }
  tcp::endpoint ep(address, static_cast<uint16_t>(port));
  a.open(ep.protocol(), ec);
  // Has to come before bind, which is where address reuse is decided.
  if (!ec) a.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) a.bind(ep, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    if (error) *error = "cannot listen on " + host + ":" + std::to_string(port) + " (" + what + "): " + ec.message();
    std::error_code ignored;
    a.close(ignored);
    return false;
  }
  return true;
}

tcp::acceptor listenOnFreePort(asio::io_context& ctx, const std::string& what) {
  tcp::acceptor a(ctx);
  std::string error;
  // Port 0 lets the system pick, so peers running side by side do not compete for a number.
  if (!listen(a, "127.0.0.1", 0, what, &error)) throw std::runtime_error(error);
  return a;
}

}  // namespace peer
