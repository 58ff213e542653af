#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Zlib.h"
#include "session/net/Order.h"

namespace game {

// Cuts the incoming byte stream of the game connection into frames (int16 length, then the data), joins the
// frames of long messages (a run opened by a frame of exactly RUN_FRAME bytes and closed by a shorter one;
// a closing frame of 4 bytes carries nothing), inflates compressed payloads and hands every whole message
// on as an Order. Bytes may arrive in any pieces; a partial frame waits for the rest.
class FrameReader {
 public:
  static constexpr int32_t RUN_FRAME = 16383;
  // Bound of a joined message and of an inflated payload.
  static constexpr size_t MAX_MESSAGE = size_t(16) << 20;
  // Largest body buffer kept for reuse between messages.
  static constexpr size_t KEEP_BUFFER = size_t(64) << 10;

  enum class Result {
    Done,     // every byte was taken
    Stopped,  // the sink asked to stop; the rest of the bytes were not looked at
    Broken,   // the stream cannot be framed any more (see error()); the reader has been reset
  };
  // Receives each message; returns false to stop reading (the connection changed under it). An order the
  // sink neither moves from nor shares is reused, as a fresh one, for a later message.
  using Sink = std::function<bool(std::shared_ptr<Order>&&)>;

  Result feed(const uint8_t* data, size_t size, const Sink& sink);
  // Drops a partly received frame and a partly joined message.
  void reset();

  bool frameIncomplete() const { return incomplete_; }
  bool joining() const { return joining_; }
  // Messages dropped so far because they were shorter than their head or did not inflate.
  uint64_t dropped() const { return dropped_; }
  // Frames of length 0 and messages shorter than their head, so far. A peer can send them by the million, so
  // they are counted here and reported by the owner at its own pace rather than logged one by one.
  uint64_t emptyFrames() const { return emptyFrames_; }
  uint64_t shortMessages() const { return shortMessages_; }
  const std::string& error() const { return error_; }

 private:
  // Both return false when reading must stop; `result` tells why.
  bool handleFrame(const uint8_t* p, size_t n, const Sink& sink, Result& result);
  bool deliver(const uint8_t* p, size_t n, const Sink& sink);
  bool deliverJoined(const Sink& sink);
  Result broken(std::string why);
  // A fresh order, built on the last one the sink gave back when there is one.
  std::shared_ptr<Order> freshOrder();

  std::vector<uint8_t> frame_;  // the frame being received
  size_t frameLen_ = 0;
  bool incomplete_ = false;
  int lenLow_ = -1;               // first byte of a length split between two reads
  std::vector<uint8_t> message_;  // the run being joined
  bool joining_ = false;
  std::shared_ptr<Order> spare_;
  platform::codec::Inflater inflater_;
  uint64_t dropped_ = 0;
  uint64_t emptyFrames_ = 0;
  uint64_t shortMessages_ = 0;
  std::string error_;
};

}  // namespace game
