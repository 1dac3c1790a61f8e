/*
 * Wraps one UTF-8 text in a small binary record stream and unwraps it again. The stream is a
 * 17-byte header record, then string records, then an end byte. Encode writes one string under the
 * root id, while Decode accepts several and returns the one whose id the header names. Decode
 * pulls its fields through Reader, a bounds-checked cursor, so truncated data ends in a
 * SaveFormatError that gives the offset and not in a read past the end.
 */
#include "game/core/save/SaveFileFormat.h"

#include <cstdint>
#include <limits>
#include <map>

#include "text/Utf8.h"

namespace Vexmoor::SaveFileFormat {

namespace {

constexpr unsigned char kHeaderRecord = 0x00;
constexpr unsigned char kStringRecord = 0x06;
constexpr unsigned char kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::size_t kMaxLengthBytes = 5;

// Writes the low byte first whatever the host's byte order, so 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF. Reader::Int32 relies on this order.
void PutInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
}

// Holds a view, not a copy, so the bytes must outlive the reader and the views that Take returns.
// pos_ never passes the end: each read calls Need before it moves, and a read that Need refuses
// leaves the position where it was.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const noexcept { return pos_; }
    std::size_t Remaining() const noexcept { return bytes_.size() - pos_; }

    unsigned char Byte(const char* what) {
        Need(1, what);
        return static_cast<unsigned char>(bytes_[pos_++]);
    }

    std::int32_t Int32(const char* what) {
        Need(4, what);
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            // The cast to unsigned char comes first because a plain char may be signed; a byte
            // such as 0xFF would otherwise widen to all ones and spoil the bytes above it.
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
        }
        pos_ += 4;
        return static_cast<std::int32_t>(bits);
    }

    // The 7-bit-group length of a string record.
    std::size_t Length() {
        const std::size_t start = pos_;
        std::uint32_t value = 0;
        // Groups come lowest first, and a set high bit means another byte follows. AC 02 gives
        // 0x2C + (2 << 7) = 44 + 256 = 300.
        for (std::size_t i = 0; i < kMaxLengthBytes; ++i) {
            const unsigned char b = Byte("a string length");
            // The fifth byte supplies bits 28 to 30. A value above 0x07 would set a higher bit or
            // ask for a sixth byte, so the largest length that passes is 2^31 - 1.
            if (i == kMaxLengthBytes - 1 && b > 0x07) {
                throw SaveFormatError("the string length at offset " + std::to_string(start) +
                                      " does not fit 31 bits");
            }
            value |= static_cast<std::uint32_t>(b & 0x7Fu) << (7 * i);
            if ((b & 0x80u) == 0)
                return value;
        }
        // Unreachable: the fifth byte is at most 0x07, so its high bit is clear.
        throw SaveFormatError("the string length at offset " + std::to_string(start) +
                              " is longer than 5 bytes");
    }

    std::string_view Take(std::size_t count, const char* what) {
        Need(count, what);
        const std::string_view out = bytes_.substr(pos_, count);
        pos_ += count;
        return out;
    }

private:
    void Need(std::size_t count, const char* what) const {
        // Compares with what is left instead of adding count to pos_, so a huge length from the
        // data cannot wrap around and pass.
        if (Remaining() < count) {
            throw SaveFormatError(std::string("the data ends at offset ") + std::to_string(bytes_.size()) +
                                  " inside " + what + " (" + std::to_string(count) +
                                  " bytes needed at offset " + std::to_string(pos_) + ")");
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

std::string Hex(unsigned char b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 0x0F];
}

}  // namespace

// Throws std::invalid_argument, not SaveFormatError, since the fault lies with the caller's text.
// The size limit matches the 31 bits that Reader::Length accepts.
std::string Encode(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::invalid_argument("a save text may hold at most 2^31 - 1 bytes");
    }
    if (!text::IsValidUtf8(text))
        throw std::invalid_argument("a save text must be valid UTF-8");
    std::string out;
    // The most the framing can take: 17 bytes of header, 5 for the string record's type and id, up
    // to 5 for the length and 1 for the end.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<char>(kHeaderRecord));
    PutInt32(out, kRootId);
    PutInt32(out, kHeaderId);
    PutInt32(out, kMajorVersion);
    PutInt32(out, kMinorVersion);
    out.push_back(static_cast<char>(kStringRecord));
    PutInt32(out, kRootId);
    auto length = static_cast<std::uint32_t>(text.size());
    // The inverse of Reader::Length: 300 is written as AC 02. An empty text skips the loop and
    // gets the single length byte 00.
    while (length >= 0x80u) {
        out.push_back(static_cast<char>((length & 0x7Fu) | 0x80u));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out.append(text);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

// Throws SaveFormatError for a malformed stream and SaveRootTypeError for a well-formed one that
// has no string under the root id. Reading stops at the end record.
std::string Decode(std::string_view bytes) {
    Reader in(bytes);
    const unsigned char headerType = in.Byte("the header record");
    if (headerType != kHeaderRecord) {
        throw SaveFormatError("the stream starts with record type " + Hex(headerType) +
                              ", not a header record");
    }
    const std::int32_t rootId = in.Int32("the header record");
    in.Int32("the header record");  // header id: carries nothing for a single root object
    const std::int32_t major = in.Int32("the header record");
    const std::int32_t minor = in.Int32("the header record");
    if (major != kMajorVersion || minor != kMinorVersion) {
        throw SaveFormatError("unsupported format version " + std::to_string(major) + "." +
                              std::to_string(minor));
    }

    // The values are views into the input, so only the root text is copied, on return. Keying by
    // id is what exposes a repeated object.
    std::map<std::int32_t, std::string_view> strings;
    for (;;) {
        // Taken before the type byte is read, so that errors point at the start of the record.
        const std::size_t offset = in.Offset();
        const unsigned char type = in.Byte("the record stream (no message end record)");
        if (type == kMessageEnd)
            break;
        if (type != kStringRecord) {
            throw SaveFormatError("unexpected record type " + Hex(type) + " at offset " +
                                  std::to_string(offset));
        }
        const std::int32_t objectId = in.Int32("a string record");
        const std::size_t length = in.Length();
        const std::string_view text = in.Take(length, "a string record's text");
        if (!text::IsValidUtf8(text)) {
            throw SaveFormatError("the string record at offset " + std::to_string(offset) +
                                  " is not valid UTF-8");
        }
        if (!strings.emplace(objectId, text).second) {
            throw SaveFormatError("object id " + std::to_string(objectId) + " appears twice");
        }
    }

    // Looks for the id read from the header, not kRootId: a stream with root 7 and a string under
    // 7 decodes just as well.
    const auto root = strings.find(rootId);
    if (root == strings.end()) {
        throw SaveRootTypeError("the root object " + std::to_string(rootId) + " is not a string");
    }
    return std::string(root->second);
}

}  // namespace Vexmoor::SaveFileFormat
