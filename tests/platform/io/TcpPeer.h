#pragma once
#include <stdlib.h>  // before Asio, see platform/io/IoService.h

#include <array>
#include <asio.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace iotest {

// A loopback TCP server on its own thread: accepts every connection, records what the latest one sends,
// and sends or closes on the test's request.
class TcpPeer {
 public:
  using DataHandler = std::function<void(asio::ip::tcp::socket&, const std::vector<uint8_t>&)>;
  // onData runs on the server thread with every chunk received (it may reply through the socket).
  explicit TcpPeer(DataHandler onData = nullptr)
      : onData_(std::move(onData)), acceptor_(ctx_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    accept();
    thread_ = std::thread([this] { ctx_.run(); });
  }
  ~TcpPeer() {
    guard_.reset();
    ctx_.stop();
    thread_.join();
  }

  int port() const { return acceptor_.local_endpoint().port(); }
  int accepted() {
    std::lock_guard<std::mutex> l(m_);
    return accepted_;
  }
  std::vector<uint8_t> received() {
    std::lock_guard<std::mutex> l(m_);
    return received_;
  }
  // Sends to the latest connection (waiting for the first one to be accepted).
  void send(std::vector<uint8_t> bytes) {
    waitAccepted();
    asio::post(ctx_, [this, bytes] {
      std::error_code ec;
      if (conn_) asio::write(*conn_, asio::buffer(bytes), ec);
    });
  }
  void send(const std::string& s) { send(std::vector<uint8_t>(s.begin(), s.end())); }
  // Sends the bytes, then closes the connection.
  void sendAndClose(const std::string& s) {
    send(s);
    asio::post(ctx_, [this] {
      std::error_code ec;
      if (conn_) {
        conn_->shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        conn_->close(ec);
      }
    });
  }

 private:
  void waitAccepted() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (accepted() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  }
  void accept() {
    acceptor_.async_accept([this](const std::error_code& ec, asio::ip::tcp::socket s) {
      if (!ec) {
        {
          std::lock_guard<std::mutex> l(m_);
          ++accepted_;
          received_.clear();
        }
        conn_ = std::make_shared<asio::ip::tcp::socket>(std::move(s));
        read(conn_);
      }
      accept();
    });
  }
  void read(std::shared_ptr<asio::ip::tcp::socket> c) {
    c->async_read_some(asio::buffer(buf_), [this, c](const std::error_code& ec, size_t n) {
      if (ec) return;
      std::vector<uint8_t> chunk(buf_.begin(), buf_.begin() + static_cast<ptrdiff_t>(n));
      {
        std::lock_guard<std::mutex> l(m_);
        received_.insert(received_.end(), chunk.begin(), chunk.end());
      }
      if (onData_) onData_(*c, chunk);
      read(c);
    });
  }

  DataHandler onData_;
  asio::io_context ctx_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_ = asio::make_work_guard(ctx_);
  asio::ip::tcp::acceptor acceptor_;
  std::thread thread_;
  std::shared_ptr<asio::ip::tcp::socket> conn_;
  std::array<uint8_t, 65536> buf_{};
  std::mutex m_;
  int accepted_ = 0;
  std::vector<uint8_t> received_;
};

}  // namespace iotest
