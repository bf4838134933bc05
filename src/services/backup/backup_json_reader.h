#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Text of a backup file that is not JSON by the reader's rules.
class BackupJsonError : public std::runtime_error {
public:
    explicit BackupJsonError(const std::string& message) : std::runtime_error(message) {}
};

// A JSON number as read: an integer (no fraction, no exponent) that fits 64 bits keeps
// its exact value; every other number is a double.
struct BackupJsonNumber {
    enum class Type { unsignedInteger, signedInteger, floating };
    Type type = Type::floating;
    std::uint64_t unsignedValue = 0;
    std::int64_t signedValue = 0;
    double floatingValue = 0;
};

// Reads JSON text (RFC 8259) in strict UTF-8 from bytes, value by value, without building
// a tree; skipped values are scanned, never held. Refused with BackupJsonError: malformed
// text, bytes that are not UTF-8 (overlong forms, surrogates, lone escaped surrogates),
// nesting deeper than the limit, a number whose value is not finite as a double, and, by
// finish(), anything but blanks after the top-level value. A UTF-8 byte order mark at the
// start is passed over. Every step is linear in the bytes it passes.
//
//     reader.beginObject();
//     while (reader.nextKey(key, scratch)) { if (key == "date") ... else reader.skipValue(); }
class BackupJsonReader {
public:
    enum class Kind { object, array, string, number, boolean, null };

    BackupJsonReader(const char* begin, const char* end, int maxDepth);

    // The kind of the next value.
    Kind peek();

    // Where the next value starts and how deeply it is nested; seek() returns there.
    struct Position {
        std::size_t offset = 0;
        std::vector<bool> open = {};
    };
    Position position();
    void seek(const Position& position);

    void beginObject();
    // Reads the next key of the current object: a view into the bytes, or into scratch
    // when it holds escapes. False at the end of the object; otherwise the caller reads
    // the value.
    bool nextKey(std::string_view& key, std::string& scratch);
    void beginArray();
    // False at the end of the current array; otherwise the caller reads the element.
    bool nextElement();

    // The decoded text: a view into the bytes, or into scratch.
    std::string_view readString(std::string& scratch);
    // At most maxBytes of the decoded text (cut at a character boundary) into out; the
    // whole string is still checked. Gives the full decoded length.
    std::size_t readStringPrefix(std::string& out, std::size_t maxBytes);
    BackupJsonNumber readNumber();
    bool readBoolean();
    void readNull();
    void skipValue();
    // Nothing but blanks may follow the top-level value.
    void finish();

private:
    [[noreturn]] void fail(const char* what) const;
    void skipBlanks();
    void expect(char c, const char* what);
    void word(const char* text);
    void open();
    void close();
    // Checks the string at _p (at its opening quote) and moves past it. With out, the
    // decoded text goes there, up to limit bytes; the full decoded length is returned.
    std::size_t scanString(std::string* out, std::size_t limit, bool* hasEscapes);
    BackupJsonNumber scanNumber();

    const char* _p;
    const char* _begin;
    const char* _end;
    int _maxDepth;
    // One entry per open object or array: true until its first member is read.
    std::vector<bool> _first;
};
