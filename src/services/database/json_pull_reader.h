#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Reads standard JSON (RFC 8259) value by value, without building a tree, straight from
// UTF-16 text. Every failure (text that is not JSON, a value of another kind than the
// caller asks for) throws JsonShapeError.
//
//     reader.beginObject();
//     while (reader.nextKey(key)) { if (key == u"date") ... else reader.skipValue(); }
class JsonPullReader {
public:
    enum class Kind { object, array, string, number, boolean, null };

    explicit JsonPullReader(QStringView text) : _p(text.data()), _begin(text.data()), _end(text.data() + text.size()) {}

    // The kind of the next value.
    Kind peek();
    static const char* kindName(Kind kind);

    void beginObject();
    // Reads the next key of the current object into key (a view into the text or into
    // scratch); false at the end of the object. The caller then reads its value.
    bool nextKey(QStringView& key, QString& scratch);
    void beginArray();
    // False at the end of the current array; otherwise the caller reads the element.
    bool nextElement();

    QString readString();
    // A view into the text or into scratch.
    QStringView readStringView(QString& scratch);
    double readNumber();
    bool readBoolean();
    void readNull();
    void skipValue();
    // Nothing but blanks may follow the value read last.
    void finish();

private:
    [[noreturn]] void fail(const char* what) const;
    void skipBlanks()
    {
        while (_p < _end) {
            const char16_t c = _p->unicode();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++_p;
        }
    }
    void expect(char16_t c, const char* what)
    {
        skipBlanks();
        if (_p >= _end || _p->unicode() != c)
            fail(what);
        ++_p;
    }
    void word(const char* text);
    void skipValueAt(int depth);

    const QChar* _p;
    const QChar* _begin;
    const QChar* _end;
    // One entry per open object or array: true until its first member is read.
    std::vector<bool> _first;
};
