#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "peer/PeerFrames.h"

namespace peer {

// A scripted game server on loopback, on a thread of its own. It listens on a policy port (pushing the
// policy text to every connection unasked, unless told otherwise, and answering the policy request) and on a
// game port, where it reads the client's frames, checks the guard values against the generator its handshake
// seeded, records everything, and plays its script: frames sent to every new connection, ordered
// expectations (message X with body Y, then send Z) and standing answers.
// A client may send before it has read the handshake (the login of a move between servers does): such
// frames are recorded as unchecked until the first frame that carries the seeded generator's value; from
// that frame on every frame must carry the next value.
class GamePeer {
 public:
  struct Options {
    bool pushPolicy = true;
    // False: frames are counted (and answered) but not kept, for floods of many thousand frames.
    bool keepFrames = true;
  };

  // One frame the client sent.
  struct Received {
    int32_t id = 0;
    int32_t guard = 0;
    Bytes body;
    Bytes raw;             // the whole frame as it came, length field included
    int connection = 0;    // 1 for the first game connection, 2 for the next ...
    bool checked = false;  // the handshake had seeded the check
    bool guardOk = false;
  };
  using Responder = std::function<std::vector<Bytes>(const Received&)>;

  static constexpr const char* POLICY_TEXT =
      "<cross-domain-policy><allow-access-from domain=\"*\" to-ports=\"*\"/></cross-domain-policy>";

  GamePeer();
  explicit GamePeer(Options options);
  ~GamePeer();
  GamePeer(const GamePeer&) = delete;
  GamePeer& operator=(const GamePeer&) = delete;

  int policyPort() const;
  int gamePort() const;

  // Frames sent to every game connection as soon as it is accepted (the handshake, a first state switch ...).
  void onConnect(std::vector<Bytes> frames);
  // When the next expected message arrives with this id (and this body, when given), the replies go out.
  void expect(int32_t id, std::optional<Bytes> body, std::vector<Bytes> replies);
  // Every message of the id is answered by what fn returns.
  void respond(int32_t id, Responder fn);
  // Sends bytes to the latest game connection now.
  void send(Bytes bytes);
  // Closes the latest game connection from the server's side.
  void closeGame();
  // A hostile server: stops reading the game connections (current and later ones), so what the client
  // sends piles up in its own output.
  void stopReading();
  // A slow reader: each read of the game connections takes at most `bytes`, the next one starts `pauseMs` later.
  void readPaced(size_t bytes, int pauseMs);

  std::vector<Received> received() const;
  std::vector<Received> received(int32_t id) const;
  size_t count(int32_t id) const;
  // Frames and bytes read from the game connections so far (kept or not).
  size_t frames() const;
  uint64_t bytesRead() const;
  int gameAccepts() const;
  int policyAccepts() const;
  int policyRequests() const;
  size_t pendingExpectations() const;
  // Frames whose guard value was wrong, bodies that did not match, unreadable input.
  std::vector<std::string> problems() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace peer
