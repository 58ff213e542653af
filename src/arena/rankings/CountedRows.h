#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"

namespace game {

// Reads count rows of a message, each at least minRow bytes, with read(body, index). nullopt (logged) when the
// body cannot hold the count or ends inside a row, so no list is ever sized from an unchecked count.
template <class Row, class Read>
std::optional<std::vector<Row>> readCounted(int32_t id, Order& body, int32_t count, size_t minRow, Read read) {
  if (count < 0 || static_cast<size_t>(count) > body.bytesAvailable() / minRow) {
    platform::log::warn("message {}: count {} does not fit the {} bytes left; dropped", id, count,
                        body.bytesAvailable());
    return std::nullopt;
  }
  std::vector<Row> rows;
  rows.reserve(static_cast<size_t>(count));
  try {
    for (int32_t i = 0; i < count; ++i) rows.push_back(read(body, i));
  } catch (const platform::EofError&) {
    platform::log::warn("message {}: row {} is cut by the end of the body; dropped", id, rows.size() + 1);
    return std::nullopt;
  }
  return rows;
}

}  // namespace game
