/*
 * A pull parser over JSON text held in memory: the caller asks what comes next with peek, then
 * calls the matching read or begin method, and no tree is built. Objects are walked by beginObject
 * and then nextKey until it gives false, arrays by beginArray and nextElement, and after a true
 * result the caller must read or skip exactly one value before asking again. All of them share the
 * cursor _p and the stack _first, which has one entry per open container. position and seek save
 * and restore both, so a part already passed can be read again. Malformed text ends in fail, which
 * throws with the byte offset.
 */
#include "services/backup/backup_json_reader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives 0 to 15 for a hex digit in either case, or -1 for anything else, which scanString turns
// into a failure.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes one to four bytes and gives how many; the buffer must have room for four. U+00E9, for
// example, becomes C3 A9. Surrogates are not checked here, since scanString refuses or joins them
// before it calls.
std::size_t encodeUtf8(std::uint32_t codePoint, char* buffer)
{
    if (codePoint < 0x80) {
        buffer[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        buffer[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        buffer[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        buffer[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        buffer[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        buffer[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    buffer[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    buffer[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    buffer[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    buffer[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

// The significant digits kept when a number's text is too long to convert as it stands;
// more than any double needs for its nearest value.
constexpr std::size_t kKeptDigits = 800;

} // namespace

// Only the pointers are kept, so the bytes must outlive the reader. A UTF-8 byte order mark is
// stepped over, but _begin stays in front of it, so offsets in messages and in positions count its
// three bytes.
BackupJsonReader::BackupJsonReader(const char* begin, const char* end, int maxDepth)
    : _p(begin), _begin(begin), _end(end), _maxDepth(maxDepth)
{
    if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0)
        _p += 3;
}

void BackupJsonReader::fail(const char* what) const
{
    throw BackupJsonError("not JSON: " + std::string(what) + " at byte " + std::to_string(_p - _begin));
}

// These four are the only blanks JSON allows; any other white space is left in place and fails as
// an unexpected character.
void BackupJsonReader::skipBlanks()
{
    while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t'))
        ++_p;
}

void BackupJsonReader::expect(char c, const char* what)
{
    skipBlanks();
    if (_p >= _end || *_p != c)
        fail(what);
    ++_p;
}

// peek judges a word by its first letter alone, so the whole spelling is checked here: "nul" or
// "trux" fails. The length is compared first so that memcmp does not read past the end.
void BackupJsonReader::word(const char* text)
{
    const std::size_t n = std::strlen(text);
    if (static_cast<std::size_t>(_end - _p) < n || std::memcmp(_p, text, n) != 0)
        fail("unknown word");
    _p += n;
}

// Moves past blanks but not into the value, so it may be called repeatedly before the read that
// follows.
BackupJsonReader::Kind BackupJsonReader::peek()
{
    skipBlanks();
    if (_p >= _end)
        fail("unexpected end of text");
    switch (*_p) {
    case '{':
        return Kind::object;
    case '[':
        return Kind::array;
    case '"':
        return Kind::string;
    case 't':
    case 'f':
        return Kind::boolean;
    case 'n':
        return Kind::null;
    default:
        if (*_p == '-' || isDigit(*_p))
            return Kind::number;
        fail("unexpected character");
    }
}

// Blanks are skipped first so that the offset is that of the next token. The stack is copied along
// with it, because the offset alone would not tell how deep the reader is or whether a comma is
// due.
BackupJsonReader::Position BackupJsonReader::position()
{
    skipBlanks();
    return Position{static_cast<std::size_t>(_p - _begin), _first};
}

// Nothing is checked: the position must have been taken over the same bytes.
void BackupJsonReader::seek(const Position& position)
{
    _p = _begin + position.offset;
    _first = position.open;
}

// The stack's size is the current depth, so with a limit of 64 the 64th nested container opens and
// the 65th fails. This also bounds the recursion of skipValue.
void BackupJsonReader::open()
{
    if (static_cast<int>(_first.size()) >= _maxDepth)
        fail("nesting too deep");
    ++_p;
    // True means nothing has been read in this container yet. In [1,2] the entry is true before
    // the 1, so no comma is asked for, and false before the 2, so one is.
    _first.push_back(true);
}

void BackupJsonReader::close()
{
    ++_p;
    _first.pop_back();
}

void BackupJsonReader::beginObject()
{
    if (peek() != Kind::object)
        fail("an object expected");
    open();
}

// The key points into the input, or into scratch if it was written with escapes, so it must be
// used or copied before scratch is changed. On true the colon has been passed and the cursor is
// before the value; on false the object has been closed.
bool BackupJsonReader::nextKey(std::string_view& key, std::string& scratch)
{
    skipBlanks();
    if (_p < _end && *_p == '}' && !_first.empty()) {
        close();
        return false;
    }
    if (_first.empty())
        fail("a key outside an object");
    if (!_first.back())
        expect(',', "',' or '}' expected");
    _first.back() = false;
    skipBlanks();
    // Also refuses a trailing comma: in {"a":1,} the comma is taken above, and the brace found
    // here is not a key.
    if (_p >= _end || *_p != '"')
        fail("a key expected");
    key = readString(scratch);
    expect(':', "':' expected");
    return true;
}

void BackupJsonReader::beginArray()
{
    if (peek() != Kind::array)
        fail("an array expected");
    open();
}

// Reads nothing of the element itself. A trailing comma as in [1,] therefore gives true, and the
// caller's next peek fails on the bracket.
bool BackupJsonReader::nextElement()
{
    skipBlanks();
    if (_first.empty())
        fail("an element outside an array");
    if (_p < _end && *_p == ']') {
        close();
        return false;
    }
    if (!_first.back())
        expect(',', "',' or ']' expected");
    _first.back() = false;
    return true;
}

// Expects the cursor on the opening quote and leaves it after the closing one. Gives the decoded
// length in bytes of the whole string, including what was not stored; with out null it only checks
// and counts. hasEscapes is only ever set to true, so the caller must start it as false.
std::size_t BackupJsonReader::scanString(std::string* out, std::size_t limit, bool* hasEscapes)
{
    ++_p;   // the opening quote
    std::size_t length = 0;
    bool cut = false;   // once a character did not fit, nothing more is kept
    const auto keep = [&](const char* from, std::size_t n) {
        if (out && !cut) {
            if (length + n <= limit)
                out->append(from, n);
            else
                cut = true;
        }
        // Counted even when nothing is stored, as the return value is the full length.
        length += n;
    };
    while (true) {
        // A run of plain ASCII at once.
        const char* run = _p;
        while (_p < _end) {
            const auto c = static_cast<unsigned char>(*_p);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                break;
            ++_p;
        }
        if (_p > run)
            keep(run, static_cast<std::size_t>(_p - run));
        if (_p >= _end)
            fail("unterminated string");
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '"') {
            ++_p;
            return length;
        }
        if (c < 0x20)
            fail("control character in a string");
        if (c == '\\') {
            if (hasEscapes)
                *hasEscapes = true;
            if (_end - _p < 2)
                fail("unterminated string");
            const char e = _p[1];
            _p += 2;
            char plain = 0;
            switch (e) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u': {
                const auto hex4 = [this]() -> std::uint32_t {
                    if (_end - _p < 4)
                        fail("short \\u escape");
                    std::uint32_t v = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = hexValue(_p[i]);
                        if (h < 0)
                            fail("bad \\u escape");
                        v = v * 16 + static_cast<std::uint32_t>(h);
                    }
                    _p += 4;
                    return v;
                };
                std::uint32_t codePoint = hex4();
                // A low surrogate is valid only as the second half of a pair, which is read below;
                // one met first has no partner.
                if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
                    fail("lone low surrogate");
                if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                    if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u')
                        fail("lone high surrogate");
                    _p += 2;
                    const std::uint32_t low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        fail("lone high surrogate");
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                }
                char buffer[4];
                keep(buffer, encodeUtf8(codePoint, buffer));
                continue;
            }
            default:
                fail("bad escape");
            }
            keep(&plain, 1);
            continue;
        }
        // A multi-byte UTF-8 sequence, checked strictly.
        int extra = 0;
        // The range allowed for the second byte, narrowed for four lead bytes: E0 and F0 would
        // otherwise allow overlong forms, ED the surrogates, and F4 code points above U+10FFFF.
        // C0, C1 and F5 upwards are no valid lead bytes and fall to the last branch.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            fail("not UTF-8");
        }
        // The sequence takes extra + 1 bytes, all of which must lie before the end.
        if (_end - _p <= extra)
            fail("not UTF-8");
        const auto second = static_cast<unsigned char>(_p[1]);
        if (second < lo || second > hi)
            fail("not UTF-8");
        for (int i = 2; i <= extra; ++i) {
            const auto b = static_cast<unsigned char>(_p[i]);
            if (b < 0x80 || b > 0xBF)
                fail("not UTF-8");
        }
        keep(_p, static_cast<std::size_t>(extra + 1));
        _p += extra + 1;
    }
}

// The first pass checks the string and looks for escapes. Without any, the decoded text equals the
// raw bytes, so a view into the input is given and nothing is copied. Otherwise the view is of
// scratch and lasts only until scratch changes.
std::string_view BackupJsonReader::readString(std::string& scratch)
{
    if (peek() != Kind::string)
        fail("a string expected");
    const char* start = _p + 1;
    const char* const quote = _p;
    bool hasEscapes = false;
    const std::size_t length = scanString(nullptr, 0, &hasEscapes);
    if (!hasEscapes)
        return std::string_view(start, length);
    // Decoded once more, now into scratch.
    const char* const after = _p;
    _p = quote;
    scratch.clear();
    scanString(&scratch, std::numeric_limits<std::size_t>::max(), nullptr);
    _p = after;
    return scratch;
}

// The length given is that of the whole decoded string, so a result larger than out.size() tells
// the caller that the text was cut.
std::size_t BackupJsonReader::readStringPrefix(std::string& out, std::size_t maxBytes)
{
    if (peek() != Kind::string)
        fail("a string expected");
    out.clear();
    return scanString(&out, maxBytes, nullptr);
}

// Whole numbers that fit 64 bits are given as integers, everything else as a double. The cursor
// must be on the minus sign or the first digit.
BackupJsonNumber BackupJsonReader::scanNumber()
{
    const char* const start = _p;
    bool negative = false;
    if (_p < _end && *_p == '-') {
        negative = true;
        ++_p;
    }
    // Integer part.
    const char* const intStart = _p;
    if (_p >= _end || !isDigit(*_p))
        fail("a digit expected");
    // A leading zero stands alone: of "01" only the 0 is taken, and the 1 then fails where a
    // comma, a bracket or the end is expected.
    if (*_p == '0')
        ++_p;
    else
        while (_p < _end && isDigit(*_p))
            ++_p;
    const char* const intEnd = _p;
    // Fraction.
    const char* fracStart = nullptr;
    const char* fracEnd = nullptr;
    if (_p < _end && *_p == '.') {
        ++_p;
        fracStart = _p;
        while (_p < _end && isDigit(*_p))
            ++_p;
        fracEnd = _p;
        if (fracEnd == fracStart)
            fail("a digit expected after '.'");
    }
    // Exponent.
    bool hasExponent = false;
    bool exponentNegative = false;
    std::int64_t exponent = 0;   // saturated far beyond any double's range
    if (_p < _end && (*_p == 'e' || *_p == 'E')) {
        hasExponent = true;
        ++_p;
        if (_p < _end && (*_p == '+' || *_p == '-')) {
            exponentNegative = *_p == '-';
            ++_p;
        }
        if (_p >= _end || !isDigit(*_p))
            fail("a digit expected in the exponent");
        while (_p < _end && isDigit(*_p)) {
            // Growth stops once the value reaches a billion, so it stays below 10^10 and cannot
            // overflow, while the remaining digits are still passed over.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (*_p - '0');
            ++_p;
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    BackupJsonNumber number;
    if (!fracStart && !hasExponent) {
        const std::size_t digits = static_cast<std::size_t>(intEnd - intStart);
        // The largest unsigned 64-bit value, 18446744073709551615, has 20 digits. Longer texts,
        // and 20-digit ones above it, go on to the double conversion.
        if (digits <= 20) {
            std::uint64_t magnitude = 0;
            const auto [end, error] = std::from_chars(intStart, intEnd, magnitude);
            if (error == std::errc() && end == intEnd) {
                if (!negative) {
                    number.type = BackupJsonNumber::Type::unsignedInteger;
                    number.unsignedValue = magnitude;
                    return number;
                }
                // The negative range reaches one further than the positive, so
                // -9223372036854775808 is still an integer. Subtracting from zero in unsigned
                // arithmetic avoids overflow when negating that value.
                if (magnitude <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1) {
                    number.type = BackupJsonNumber::Type::signedInteger;
                    number.signedValue = magnitude == 0 ? 0 : static_cast<std::int64_t>(0 - magnitude);
                    return number;
                }
            }
        }
    }

    // A double. A text too long to convert as it stands is cut to its first significant
    // digits with the exponent moved to match, so that conversion stays linear.
    std::string_view text(start, static_cast<std::size_t>(_p - start));
    std::string shortened;
    const std::size_t totalDigits =
        static_cast<std::size_t>(intEnd - intStart) + (fracStart ? static_cast<std::size_t>(fracEnd - fracStart) : 0);
    // Position of the first significant digit, counted as a power of ten.
    std::int64_t leadingPower = 0;
    bool allZero = true;
    {
        std::int64_t power = intEnd - intStart;   // the first integer digit has power digits-1
        for (const char* q = intStart; q < intEnd; ++q) {
            --power;
            if (*q != '0') {
                leadingPower = power;
                allZero = false;
                break;
            }
        }
        // The first fraction digit has power -1. In 0.0045 the 4 is at index 2, so the leading
        // power is -3, as in 4.5e-3.
        if (allZero && fracStart)
            for (const char* q = fracStart; q < fracEnd; ++q)
                if (*q != '0') {
                    leadingPower = -(q - fracStart) - 1;
                    allZero = false;
                    break;
                }
    }
    // A long text of zeros only has no leading digit to start from and is converted as it stands.
    if (totalDigits > kKeptDigits && !allZero) {
        // The significant digits from the leading one on, at most kKeptDigits of them.
        shortened.reserve(kKeptDigits + 32);
        if (negative)
            shortened.push_back('-');
        bool started = false;
        // Leaves out leading zeros and puts the point after the first digit kept. The original
        // point is dropped, as leadingPower already accounts for it: 0.00123 followed by many more
        // digits becomes 1.23...e-3.
        const auto take = [&](const char* from, const char* to) {
            for (const char* q = from; q < to && shortened.size() < kKeptDigits + 1; ++q) {
                if (!started && *q == '0')
                    continue;
                started = true;
                shortened.push_back(*q);
                if (shortened.size() == (negative ? 2u : 1u))
                    shortened.push_back('.');
            }
        };
        take(intStart, intEnd);
        if (fracStart)
            take(fracStart, fracEnd);
        // Happens when a single significant digit is left, such as a 5 after 900 zeros.
        if (shortened.back() == '.')
            shortened.push_back('0');
        shortened.push_back('e');
        shortened += std::to_string(leadingPower + exponent);
        text = shortened;
    }

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports too large and too small with the same error and leaves value untouched,
    // so the decimal exponent of the leading digit decides: 1e400 gives 400 and fails, 1e-400
    // gives -400 and reads as zero with its sign kept.
    if (error == std::errc::result_out_of_range) {
        // Too large is not finite; too small reads as zero, as strtod gives it.
        if (!allZero && leadingPower + exponent > 0)
            fail("a number out of range");
        value = negative ? -0.0 : 0.0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        fail("a number that does not convert");
    }
    if (!std::isfinite(value))
        fail("a number out of range");
    number.type = BackupJsonNumber::Type::floating;
    number.floatingValue = value;
    return number;
}

BackupJsonNumber BackupJsonReader::readNumber()
{
    if (peek() != Kind::number)
        fail("a number expected");
    return scanNumber();
}

bool BackupJsonReader::readBoolean()
{
    if (peek() != Kind::boolean)
        fail("true or false expected");
    if (*_p == 't') {
        word("true");
        return true;
    }
    word("false");
    return false;
}

void BackupJsonReader::readNull()
{
    if (peek() != Kind::null)
        fail("null expected");
    word("null");
}

// Passes over one value of any kind with the same checks as reading it, so malformed text inside a
// skipped part still throws.
void BackupJsonReader::skipValue()
{
    std::string scratch;
    std::string_view key;
    switch (peek()) {
    case Kind::object:
        beginObject();
        while (nextKey(key, scratch))
            skipValue();
        return;
    case Kind::array:
        beginArray();
        while (nextElement())
            skipValue();
        return;
    case Kind::string:
        scanString(nullptr, 0, nullptr);
        return;
    case Kind::number:
        scanNumber();
        return;
    case Kind::boolean:
        readBoolean();
        return;
    case Kind::null:
        readNull();
        return;
    }
}

// To be called after the top-level value has been read; only blanks may follow it.
void BackupJsonReader::finish()
{
    skipBlanks();
    if (_p != _end)
        fail("text after the value");
}
