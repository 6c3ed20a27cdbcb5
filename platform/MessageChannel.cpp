/*
 * Frames channel messages as an 8-byte header, holding the tag and the length as little-endian
 * numbers, followed by the payload. It also takes complete frames off the front of a receive
 * buffer.
 */
#include "platform/MessageChannel.h"

namespace orv {

namespace {

void putU32(std::string& out, uint32_t v) {
    // Least significant byte first: 0x01020304 is written as the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t getU32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

std::string encodeChannelMessage(const ChannelMessage& message) {
    std::string out;
    putU32(out, message.tag);
    putU32(out, static_cast<uint32_t>(message.payload.size()));
    out += message.payload;
    return out;
}

bool takeChannelMessage(std::string& buffer, ChannelMessage& out, bool& bad) {
    bad = false;
    // With fewer than 8 bytes the header is incomplete, so the caller waits for more data.
    if (buffer.size() < 8) return false;
    const uint32_t length = getU32(buffer, 4);
    // Rejected from the header alone, so an over-long length is caught without waiting for its
    // payload.
    if (length > kMaxChannelPayload) {
        bad = true;
        return false;
    }
    if (buffer.size() < 8 + static_cast<size_t>(length)) return false;
    out.tag = getU32(buffer, 0);
    out.payload = buffer.substr(8, length);
    // Removes exactly one frame. Any bytes of the next message stay in the buffer for the
    // following call.
    buffer.erase(0, 8 + static_cast<size_t>(length));
    return true;
}

}  // namespace orv
