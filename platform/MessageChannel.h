#pragma once
// The local message channel through which another program of the same user sends data
// to the running calculator: each message is a tag, a length and a payload, and is
// answered with a result value.
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

struct ChannelMessage {
    uint32_t tag = 0;
    std::string payload;
};

class MessageChannel {
public:
    // Returns the result value sent back to the sender.
    using Handler = std::function<int32_t(const ChannelMessage&)>;
    virtual ~MessageChannel() = default;
    // Starts listening under `name`; false when the channel could not be opened (the
    // calculator works without it).
    virtual bool listen(const std::string& name, Handler handler) = 0;
    virtual void close() = 0;
};

// A message on the wire: tag and length as 4-byte little-endian numbers, then the
// payload. Decoding fails on a short or over-long message.
inline constexpr uint32_t kMaxChannelPayload = 1u << 20;
std::string encodeChannelMessage(const ChannelMessage& message);
// Consumes one complete message from the front of `buffer`; false while incomplete.
// `bad` is set when the buffer cannot hold a valid message (the connection is dropped).
bool takeChannelMessage(std::string& buffer, ChannelMessage& out, bool& bad);

}  // namespace orv
