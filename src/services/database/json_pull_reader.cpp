/*
 * Walks one UTF-16 text with a cursor, _p, that only moves forward; every failure goes through
 * fail(), which throws. A container is opened with beginObject or beginArray and then driven by
 * nextKey or nextElement until that returns false, because this last call consumes the closing
 * bracket and pops the container's entry from _first. After each true result the caller must read
 * or skip exactly one value, since the next call expects a comma or the closing bracket. Strings
 * without escapes come back as views into the text, which the reader does not own, so the text
 * must outlive both.
 */
#include "services/database/json_pull_reader.h"

#include "services/database/json_shape_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// skipValueAt calls itself once per nesting level, so this bounds the stack that a deeply nested
// text can use. The outermost value has depth 0; a value at depth 513 is refused.
constexpr int kMaxDepth = 512;

// ASCII digits only. QChar::isDigit also accepts the digits of other scripts, which JSON does not
// allow and which would be cut to wrong characters when readNumber narrows them to char.
bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The first unit from p on that ends a string's plain text: a quotation mark, a backslash
// or a control character; end if there is none.
const QChar* plainTextEnd(const QChar* p, const QChar* end)
{
#if defined(__SSE2__)
    // Eight units at a time; a unit is a control character when subtracting 0x1F, saturated
    // at zero, leaves zero.
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i backslash = _mm_set1_epi16('\\');
    const __m128i lastControl = _mm_set1_epi16(0x1F);
    // With fewer than eight units left the loop below takes over, so a load never reaches past
    // end. The load is the unaligned one because a string can start at any unit.
    while (end - p >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i control = _mm_cmpeq_epi16(_mm_subs_epu16(units, lastControl), _mm_setzero_si128());
        const __m128i stop =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash)), control);
        // The mask has one bit per byte, so two per unit. If unit 3 is the first to stop, bits 6
        // and 7 are set, the count of trailing zeros is 6, and 6 / 2 gives unit 3.
        if (const int mask = _mm_movemask_epi8(stop))
            return p + __builtin_ctz(unsigned(mask)) / 2;
        p += 8;
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = p->unicode();
        if (c == '"' || c == '\\' || c < 0x20)
            return p;
    }
    return end;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// The position counts UTF-16 units from 0 and is where the cursor stands: "nulx" read as null
// fails at character 3.
void JsonPullReader::fail(const char* what) const
{
    throw JsonShapeError("not JSON: " + std::string(what) + " at character " + std::to_string(_p - _begin));
}

const char* JsonPullReader::kindName(Kind kind)
{
    switch (kind) {
    case Kind::object:
        return "object";
    case Kind::array:
        return "array";
    case Kind::string:
        return "string";
    case Kind::number:
        return "number";
    case Kind::boolean:
        return "boolean";
    case Kind::null:
        return "null";
    }
    return "value";
}

// Decides by the first character alone and moves only past blanks. A text such as "nope" is
// therefore reported as null here and fails later, in readNull().
JsonPullReader::Kind JsonPullReader::peek()
{
    skipBlanks();
    if (_p >= _end)
        fail("unexpected end of text");
    switch (_p->unicode()) {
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
        if (_p->unicode() == '-' || isDigit(*_p))
            return Kind::number;
        fail("unexpected character");
    }
}

void JsonPullReader::beginObject()
{
    expect('{', "'{' expected");
    _first.push_back(true);
}

bool JsonPullReader::nextKey(QStringView& key, QString& scratch)
{
    skipBlanks();
    if (_p >= _end)
        fail("unexpected end of text");
    if (_p->unicode() == '}') {
        ++_p;
        _first.pop_back();
        return false;
    }
    // Only the first member comes without a comma before it. The flag is cleared before the key is
    // read, so from the second call on a comma is required.
    if (_first.back()) {
        _first.back() = false;
    } else {
        expect(',', "',' or '}' expected");
        skipBlanks();
    }
    // This also refuses a comma after the last member: in {"a":1,} the comma is taken above and
    // the cursor then stands on the bracket.
    if (_p >= _end || _p->unicode() != '"')
        fail("a key expected");
    key = readStringView(scratch);
    expect(':', "':' expected");
    return true;
}

void JsonPullReader::beginArray()
{
    expect('[', "'[' expected");
    _first.push_back(true);
}

bool JsonPullReader::nextElement()
{
    skipBlanks();
    if (_p >= _end)
        fail("unexpected end of text");
    if (_p->unicode() == ']') {
        ++_p;
        _first.pop_back();
        return false;
    }
    if (_first.back()) {
        _first.back() = false;
        return true;
    }
    expect(',', "',' or ']' expected");
    skipBlanks();
    // nextElement() does not look at the element itself, so a comma before the closing bracket, as
    // in [1,], needs its own check. Otherwise the caller would be told that an element follows.
    if (_p < _end && _p->unicode() == ']')
        fail("a value expected");
    return true;
}

QString JsonPullReader::readString()
{
    QString scratch;
    const QStringView view = readStringView(scratch);
    // The view points into scratch only when the string had escapes; scratch then already holds
    // the whole result and is returned without a second copy.
    if (view.data() == scratch.constData())
        return scratch;
    return view.toString();
}

// A result that lies in scratch holds only until scratch is changed or destroyed, for example by
// the next string read with the same scratch. One that lies in the text does not depend on
// scratch.
QStringView JsonPullReader::readStringView(QString& scratch)
{
    skipBlanks();
    if (_p >= _end || _p->unicode() != '"')
        fail("a string expected");
    ++_p;
    const QChar* start = _p;
    // Plain text up to the closing quotation mark needs no copy.
    _p = plainTextEnd(_p, _end);
    if (_p < _end && _p->unicode() == '"') {
        const QStringView view(start, _p - start);
        ++_p;
        return view;
    }
    if (_p < _end && _p->unicode() < 0x20)
        fail("a control character in a string");
    // An escape or the end of the text stopped the scan. The plain part so far is copied, and the
    // loop appends the rest decoded, so earlier content of scratch is dropped.
    scratch = QString(start, _p - start);
    while (_p < _end) {
        const char16_t c = _p->unicode();
        if (c == '"') {
            ++_p;
            return scratch;
        }
        if (c < 0x20)
            fail("a control character in a string");
        if (c != '\\') {
            scratch.append(*_p++);
            continue;
        }
        ++_p;
        // A backslash as the last character has nothing to escape; leaving the loop reports it as
        // an unterminated string.
        if (_p >= _end)
            break;
        const char16_t e = (_p++)->unicode();
        switch (e) {
        case '"':
        case '\\':
        case '/':
            scratch.append(QChar(e));
            break;
        case 'b':
            scratch.append(QChar('\b'));
            break;
        case 'f':
            scratch.append(QChar('\f'));
            break;
        case 'n':
            scratch.append(QChar('\n'));
            break;
        case 'r':
            scratch.append(QChar('\r'));
            break;
        case 't':
            scratch.append(QChar('\t'));
            break;
        case 'u': {
            // Reads exactly four hex digits and moves past them. For 00e9 the value goes 0, 0, 14,
            // then 14 * 16 + 9 = 233. The length is checked first because _p[i] is read without a
            // further check.
            auto readHex = [this]() -> char16_t {
                if (_end - _p < 4)
                    fail("a short \\u escape");
                int value = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hexValue(_p[i]);
                    if (h < 0)
                        fail("a bad \\u escape");
                    value = value * 16 + h;
                }
                _p += 4;
                return char16_t(value);
            };
            const char16_t unit = readHex();
            if (QChar::isLowSurrogate(unit))
                fail("a lone surrogate escape");
            scratch.append(QChar(unit));
            if (QChar::isHighSurrogate(unit)) {
                if (_end - _p < 2 || _p[0].unicode() != '\\' || _p[1].unicode() != 'u')
                    fail("a lone surrogate escape");
                _p += 2;
                const char16_t low = readHex();
                if (!QChar::isLowSurrogate(low))
                    fail("a lone surrogate escape");
                scratch.append(QChar(low));
            }
            break;
        }
        default:
            fail("a bad escape");
        }
    }
    fail("an unterminated string");
}

double JsonPullReader::readNumber()
{
    skipBlanks();
    const QChar* start = _p;
    if (_p < _end && _p->unicode() == '-')
        ++_p;
    if (_p >= _end || !isDigit(*_p))
        fail("a number expected");
    // A leading zero stands alone. For "01" the number ends after the 0, and the 1 left over is
    // refused by whichever call next expects a comma, a closing bracket or the end.
    if (_p->unicode() == '0') {
        ++_p;
    } else {
        while (_p < _end && isDigit(*_p))
            ++_p;
    }
    if (_p < _end && _p->unicode() == '.') {
        ++_p;
        if (_p >= _end || !isDigit(*_p))
            fail("digits expected after the decimal point");
        while (_p < _end && isDigit(*_p))
            ++_p;
    }
    if (_p < _end && (_p->unicode() == 'e' || _p->unicode() == 'E')) {
        ++_p;
        if (_p < _end && (_p->unicode() == '+' || _p->unicode() == '-'))
            ++_p;
        if (_p >= _end || !isDigit(*_p))
            fail("digits expected in the exponent");
        while (_p < _end && isDigit(*_p))
            ++_p;
    }
    char buffer[64] = {};
    std::string longer;
    const qsizetype length = _p - start;
    char* text = buffer;
    // Usual numbers fit the stack buffer; one of 64 characters or more goes to the heap. The
    // grammar checked above admits only ASCII, so narrowing each unit to char loses nothing.
    if (length >= qsizetype(sizeof buffer)) {
        longer.resize(size_t(length));
        text = longer.data();
    }
    for (qsizetype i = 0; i < length; ++i)
        text[i] = char(start[i].unicode());
    double value = 0;
    const auto [end, error] = std::from_chars(text, text + length, value);
    if (error == std::errc::result_out_of_range) {
        // As strtod does: overflow to infinity, underflow to zero.
        const bool negative = text[0] == '-';
        bool tiny = false;
        for (qsizetype i = 0; i < length; ++i) {
            if (text[i] == 'e' || text[i] == 'E') {
                tiny = text[i + 1] == '-';
                break;
            }
        }
        value = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
    } else if (error != std::errc() || end != text + length) {
        fail("a bad number");
    }
    return value;
}

// Compares letter by letter and stops after the last one without looking further. In "nullx" the x
// is left for the next call to refuse.
void JsonPullReader::word(const char* text)
{
    for (const char* c = text; *c; ++c) {
        if (_p >= _end || _p->unicode() != char16_t(*c))
            fail("unexpected character");
        ++_p;
    }
}

bool JsonPullReader::readBoolean()
{
    skipBlanks();
    if (_p < _end && _p->unicode() == 't') {
        word("true");
        return true;
    }
    // Anything that does not start with t is checked against "false", so a value of another kind
    // fails here.
    word("false");
    return false;
}

void JsonPullReader::readNull()
{
    skipBlanks();
    word("null");
}

void JsonPullReader::skipValue()
{
    skipValueAt(0);
}

// Skipped values are still read in full by the ordinary methods, so malformed text inside them
// fails too. One scratch serves all keys of this level, as no key is needed after its value is
// passed over.
void JsonPullReader::skipValueAt(int depth)
{
    if (depth > kMaxDepth)
        fail("nesting too deep");
    QString scratch;
    switch (peek()) {
    case Kind::object: {
        beginObject();
        QStringView key;
        while (nextKey(key, scratch))
            skipValueAt(depth + 1);
        break;
    }
    case Kind::array:
        beginArray();
        while (nextElement())
            skipValueAt(depth + 1);
        break;
    case Kind::string:
        readStringView(scratch);
        break;
    case Kind::number:
        readNumber();
        break;
    case Kind::boolean:
        readBoolean();
        break;
    case Kind::null:
        readNull();
        break;
    }
}

// Call this after the outermost value; without it, text such as "{} x" would pass unnoticed.
void JsonPullReader::finish()
{
    skipBlanks();
    if (_p != _end)
        fail("text after the value");
}
