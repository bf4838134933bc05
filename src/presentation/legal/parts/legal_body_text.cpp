/*
 * Turns plain text with blank-line paragraphs and "- " bullets into a column of labels.
 * parseLegalBody first splits the text into paragraphs and lines without touching widgets, then
 * setText discards the old labels and builds new ones from that result. The object names given to
 * bullet rows and bullet signs are what shownTexts later uses to tell them from ordinary labels,
 * so both places must keep the same names.
 */
#include "presentation/legal/parts/legal_body_text.h"

#include "core/theme/app_theme.h"
#include "presentation/parts/kit_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QList<LegalBodyParagraph> parseLegalBody(const QString& text)
{
    QList<LegalBodyParagraph> paragraphs;
    // Splitting keeps empty parts, so even an empty text yields one paragraph with one empty line.
    // Every paragraph therefore has a first line, which setText relies on.
    for (const QString& block : text.split(u"\n\n"_qs)) {
        LegalBodyParagraph paragraph;
        // One bullet line makes the whole block bulleted: "Intro:\n- a\n- b" becomes the plain
        // line "Intro:" and the bullets "a" and "b".
        paragraph.bulleted = block.startsWith(u"- "_qs) || block.contains(u"\n- "_qs);
        if (!paragraph.bulleted) {
            // A block without bullets stays one entry, with its single line breaks left inside the
            // text.
            paragraph.lines.append({false, block});
        } else {
            for (const QString& line : block.split(u'\n')) {
                if (line.startsWith(u"- "_qs))
                    paragraph.lines.append({true, line.mid(2)});
                else
                    paragraph.lines.append({false, line});
            }
        }
        paragraphs.append(paragraph);
    }
    return paragraphs;
}

LegalBodyText::LegalBodyText(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void LegalBodyText::setText(const QString& text)
{
    // Equal text is skipped only once labels exist, so a first call whose text equals the initial
    // _text still builds them.
    if (text == _text && !findChildren<KitLabel*>().isEmpty())
        return;
    _text = text;
    auto* column = static_cast<QVBoxLayout*>(layout());
    // takeAt hands over the layout item but does not delete its widget, so both are deleted here.
    // Deleting a bullet row also deletes the labels inside it, and doing it at once keeps old
    // labels out of later findChildren calls.
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* w = item->widget())
            delete w;
        else if (QLayout* l = item->layout()) {
            while (QLayoutItem* inner = l->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item;
    }
    auto label = [](const QString& shown) {
        auto* l = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
        l->setText(UiText::plain(shown));
        l->setWordWrap(true);
        return l;
    };
    for (const LegalBodyParagraph& paragraph : parseLegalBody(text)) {
        if (!paragraph.bulleted) {
            column->addWidget(label(paragraph.lines.first().text));
        } else {
            for (const LegalBodyLine& line : paragraph.lines) {
                if (line.bullet) {
                    // The bullet stands in its own column, so that a wrapped line hangs
                    // under its text.
                    auto* row = new QWidget;
                    row->setObjectName(u"legalBulletRow"_qs);
                    auto* rowLayout = new QHBoxLayout(row);
                    rowLayout->setContentsMargins(4, 0, 0, 0);
                    rowLayout->setSpacing(0);
                    KitLabel* bullet = label(u"•  "_qs);
                    // The sign keeps its natural width on one line, and the text label's stretch
                    // of 1 takes the rest of the row.
                    bullet->setWordWrap(false);
                    bullet->setObjectName(u"legalBullet"_qs);
                    rowLayout->addWidget(bullet, 0, Qt::AlignTop);
                    rowLayout->addWidget(label(line.text), 1);
                    column->addWidget(row);
                } else {
                    column->addWidget(label(line.text));
                }
                // Each line of a bulleted paragraph is followed by 4 pixels, so with the 12 below,
                // the gap after its last line is 16; a plain paragraph is followed by 12.
                column->addSpacing(4);
            }
        }
        column->addSpacing(12);
    }
}

QStringList LegalBodyText::shownTexts() const
{
    // A bullet row reads as its bullet followed by its text.
    QStringList texts;
    for (const KitLabel* l : findChildren<KitLabel*>()) {
        // The sign's own label is skipped because the sign is put back in front of its text below,
        // so a bullet "a" gives the single entry "•  a".
        if (l->objectName() == u"legalBullet"_qs)
            continue;
        const bool inBulletRow = l->parentWidget() && l->parentWidget()->objectName() == u"legalBulletRow"_qs;
        texts.append(inBulletRow ? u"•  "_qs + l->text() : l->text());
    }
    return texts;
}
