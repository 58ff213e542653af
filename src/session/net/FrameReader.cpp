/*
 * Turns pieces of a byte stream into whole messages. feed() cuts frames, keeping a partial one in
 * frame_; handleFrame() either passes a frame on or collects it in message_ while a run is open;
 * deliver() reads the head, unpacks the payload and calls the sink. State is moved out of the
 * members before the sink runs, because the sink may call reset().
 */
#include "session/net/FrameReader.h"

#include <algorithm>

#include "platform/codec/Zlib.h"
#include "platform/core/Log.h"

namespace game {

namespace log = platform::log;

// The counters and error_ survive, so totals span reconnects and broken() can reset without losing
// its reason.
void FrameReader::reset() {
  frame_.clear();
  frameLen_ = 0;
  incomplete_ = false;
  lenLow_ = -1;
  message_.clear();
  joining_ = false;
}

FrameReader::Result FrameReader::broken(std::string why) {
  error_ = std::move(why);
  reset();
  return Result::Broken;
}

FrameReader::Result FrameReader::feed(const uint8_t* data, size_t size, const Sink& sink) {
  size_t i = 0;
  Result result = Result::Done;
  while (i < size) {
    if (incomplete_) {
      // Takes no more than the frame still lacks; bytes beyond it belong to the next length.
      size_t take = std::min(frameLen_ - frame_.size(), size - i);
      frame_.insert(frame_.end(), data + i, data + i + take);
      i += take;
      if (frame_.size() < frameLen_) break;
      incomplete_ = false;
      // The handler may reset the reader (a reconnect), so the frame leaves the member first.
      std::vector<uint8_t> frame;
      frame.swap(frame_);
      bool go = handleFrame(frame.data(), frame.size(), sink, result);
      frame.clear();
      if (frame_.empty() && !incomplete_) frame_.swap(frame);  // keep the capacity
      if (!go) return result;
      continue;
    }
    int32_t n;
    if (lenLow_ >= 0) {
      // Low byte first: 0x2C kept from the last read and 0x01 now give 300.
      n = static_cast<int16_t>(static_cast<uint16_t>(lenLow_ | (data[i] << 8)));
      lenLow_ = -1;
      i += 1;
    } else if (size - i < 2) {
      // -1 marks no saved byte, because 0 is a valid low byte.
      lenLow_ = data[i];
      break;
    } else {
      n = static_cast<int16_t>(static_cast<uint16_t>(data[i] | (data[i + 1] << 8)));
      i += 2;
    }
    if (n < 0) return broken("frame length " + std::to_string(n));
    // An empty frame is skipped before handleFrame(), so it does not close an open run.
    if (n == 0) {
      ++emptyFrames_;
      continue;
    }
    size_t len = static_cast<size_t>(n);
    if (size - i >= len) {
      const uint8_t* p = data + i;
      i += len;
      if (!handleFrame(p, len, sink, result)) return result;
    } else {
      frame_.assign(data + i, data + size);
      frameLen_ = len;
      incomplete_ = true;
      i = size;
    }
  }
  return result;
}

bool FrameReader::handleFrame(const uint8_t* p, size_t n, const Sink& sink, Result& result) {
  if (!joining_) {
    // A 20000-byte message arrives as frames of 16383 and 3617. One of exactly 16383 needs the
    // 4-byte closing frame, or it would look unfinished.
    if (n == static_cast<size_t>(RUN_FRAME)) {
      message_.assign(p, p + n);
      joining_ = true;
      return true;
    }
    if (!deliver(p, n, sink)) {
      result = Result::Stopped;
      return false;
    }
    return true;
  }
  if (n >= static_cast<size_t>(RUN_FRAME)) {
    if (message_.size() + n > MAX_MESSAGE) {
      result = broken("joined message passes " + std::to_string(MAX_MESSAGE) + " bytes");
      return false;
    }
    // Later frames are appended whole; only the first one's leading four bytes serve as the
    // message head.
    message_.insert(message_.end(), p, p + n);
    return true;
  }
  joining_ = false;
  if (n != 4) message_.insert(message_.end(), p, p + n);
  if (!deliverJoined(sink)) {
    result = Result::Stopped;
    return false;
  }
  return true;
}

bool FrameReader::deliverJoined(const Sink& sink) {
  std::vector<uint8_t> message;
  message.swap(message_);
  bool go = deliver(message.data(), message.size(), sink);
  message.clear();
  if (message_.empty() && !joining_) message_.swap(message);  // keep the capacity
  return go;
}

std::shared_ptr<Order> FrameReader::freshOrder() {
  std::shared_ptr<Order> order = std::move(spare_);
  if (!order) return std::make_shared<Order>();
  std::vector<uint8_t> buffer;
  // A buffer grown by one large message is not kept for the small ones after it.
  if (order->bytes().capacity() <= KEEP_BUFFER) buffer.swap(order->bytes());
  *order = Order();  // position, endian, id and flags as new
  order->bytes().swap(buffer);
  return order;
}

bool FrameReader::deliver(const uint8_t* p, size_t n, const Sink& sink) {
  if (n < 4) {
    ++dropped_;
    ++shortMessages_;
    return true;
  }
  // The head is two little-endian int16 values, flag then id; only flag 1 means a compressed
  // payload.
  int16_t flag = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  int16_t id = static_cast<int16_t>(static_cast<uint16_t>(p[2] | (p[3] << 8)));
  std::shared_ptr<Order> order = freshOrder();
  if (flag == 1) {
    if (!inflater_.inflate(p + 4, n - 4, order->bytes(), MAX_MESSAGE)) {
      ++dropped_;
      log::warn("message {} from the game server: payload of {} bytes does not inflate; dropped", id, n - 4);
      spare_ = std::move(order);
      return true;
    }
  } else {
    order->bytes().assign(p + 4, p + n);
  }
  order->MsgId = id;
  bool go = sink(std::move(order));
  // Still held here and shared with nobody, so its buffer can serve the next message.
  if (order && order.use_count() == 1) spare_ = std::move(order);
  return go;
}

}  // namespace game
