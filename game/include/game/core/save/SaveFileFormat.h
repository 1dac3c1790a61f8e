#pragma once
// The byte layout of a save file: one text as a binary record stream of three records, all integers
// little-endian:
//
//   header      0x00, root id 1, header id -1, major version 1, minor version 0   (17 bytes)
//   string      0x06, object id 1, length (7 bits per byte, lowest group first, high bit on every byte but
//               the last; 1 to 5 bytes), the text's UTF-8 bytes
//   message end 0x0B
//
// (the SerializationHeaderRecord, BinaryObjectString and MessageEnd records of [MS-NRBF]).
//
// The reader is strict: only those three record kinds are accepted, every length is checked against the
// bytes that remain, a length takes at most 5 bytes and fits 31 bits, texts must be valid UTF-8, and object
// ids must be unique. Bytes after the message end are ignored.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vexmoor {

// The bytes are not a valid record stream.
class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};

// The stream is valid but its root object is not a string.
class SaveRootTypeError : public SaveFormatError {
public:
    explicit SaveRootTypeError(const std::string& message) : SaveFormatError(message) {}
};

namespace SaveFileFormat {

// The record stream holding `text` as its root string. Throws std::invalid_argument when `text` is not valid
// UTF-8 or longer than 2^31 - 1 bytes.
std::string Encode(std::string_view text);

// The text of the root string of a record stream. Throws SaveFormatError or SaveRootTypeError.
std::string Decode(std::string_view bytes);

}  // namespace SaveFileFormat
}  // namespace Vexmoor
