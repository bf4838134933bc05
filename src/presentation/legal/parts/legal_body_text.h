#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// One line of a legal body as drawn: a bullet item ("•  " and the rest of its line,
// indented) or plain text.
struct LegalBodyLine {
    bool bullet = false;
    QString text;
    friend bool operator==(const LegalBodyLine&, const LegalBodyLine&) = default;
};

// A paragraph: plain (one block, line breaks kept) or bulleted (one entry per line).
struct LegalBodyParagraph {
    bool bulleted = false;
    QList<LegalBodyLine> lines;
    friend bool operator==(const LegalBodyParagraph&, const LegalBodyParagraph&) = default;
};

// Paragraphs are separated by a blank line; a paragraph that starts with "- " or has a
// line starting with "- " is bulleted, and there each "- " line is an item.
QList<LegalBodyParagraph> parseLegalBody(const QString& text);

// A legal body drawn as a column of paragraphs, 12 apart, in the medium body style.
class LegalBodyText : public QWidget {
    Q_OBJECT
public:
    explicit LegalBodyText(QWidget* parent = nullptr);
    void setText(const QString& text);
    // What the labels show, in order (bullet items with their "•  ").
    QStringList shownTexts() const;

private:
    QString _text;
};
