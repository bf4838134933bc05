/*
 * Builds the education page: an introduction, then one card in which each topic is a clickable row
 * with its text folded beneath. The rows are made from a fixed table. A header's checked state
 * drives its topic: the toggled signal shows or hides the text and swaps the arrow, so topics open
 * and close independently. The widgets are kept in table order for the getters that take an index.
 */
#include "presentation/education/education_screen.h"

#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/card.h"
#include "presentation/parts/glyph_view.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/scroll_page.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

// Title and body are member functions of the localizations rather than strings, so the table is
// not tied to a language.
struct TopicText {
    const char* glyph;
    QString (L::*title)() const;
    QString (L::*body)() const;
};

// The order is that of the page and also the index of the getters: 0 is the ethics topic, 8 the
// dominant traits.
const TopicText kTopics[] = {
    {"favorite_border", &L::eduEthicsTitle, &L::eduEthicsBody},
    {"fact_check", &L::eduHealthCertTitle, &L::eduHealthCertBody},
    {"account_tree", &L::eduCoiTitle, &L::eduCoiBody},
    {"checklist", &L::eduKitteningTitle, &L::eduKitteningBody},
    {"calendar_month", &L::eduFelineCycleTitle, &L::eduFelineCycleBody},
    {"bloodtype", &L::eduBloodTypeTitle, &L::eduBloodTypeBody},
    {"child_friendly", &L::eduKittenDevTitle, &L::eduKittenDevBody},
    {"palette", &L::eduColourGeneticsTitle, &L::eduColourGeneticsBody},
    {"warning_amber", &L::eduDominantTraitsTitle, &L::eduDominantTraitsBody},
};

// A topic's row: the whole row opens and closes the topic.
class TopicHeader : public QAbstractButton {
public:
    explicit TopicHeader(QWidget* parent = nullptr) : QAbstractButton(parent)
    {
        // Being checkable makes a click flip the state and emit toggled, which opens or closes the
        // text.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        // The height hint acts as a minimum, so a crowded page cannot squeeze the row below its
        // content.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    // These four functions pass the question on to the layout. layout() is null until one is
    // installed, so that must happen before the header is measured.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return true; }
    // A title that wraps in a narrow window needs a taller row.
    int heightForWidth(int w) const override { return layout()->totalHeightForWidth(w); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Only the tint for hover or keyboard focus is painted here; the glyphs and the title are
        // child widgets that paint themselves.
        if (!underMouse() && !hasFocus())
            return;
        QPainter p(this);
        p.fillRect(rect(), withOpacity(currentAppTheme().onSurface(), 0.05));
    }
};

// Returns a function, not a font, so the bold font is derived from whichever theme is passed in.
ThemeFont boldTitleSmall()
{
    return [](const AppTheme& theme) {
        QFont font = themeTextFont(&TextTheme::titleSmall)(theme);
        font.setWeight(QFont::Bold);
        return font;
    };
}

}  // namespace

EducationScreen::EducationScreen(AppContext& context, QWidget* parent)
    : ScrollPage(context, &L::navEducation, QMargins(16, 16, 16, 16), parent)
{
    QVBoxLayout* column = this->column();
    auto* intro = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
    intro->setObjectName(u"educationIntro"_qs);
    intro->setText(&L::educationScreenBody);
    intro->setWordWrap(true);
    column->addWidget(intro);
    column->addSpacing(16);

    auto* card = new Card(nullptr, 0);
    for (int i = 0; i < int(std::size(kTopics)); ++i) {
        const TopicText& topic = kTopics[i];
        // Lines stand between topics, not before the first: nine topics get eight lines.
        if (i > 0) {
            auto* line = new QFrame;
            line->setProperty("role", u"divider"_qs);
            line->setObjectName(u"educationDivider"_qs);
            card->addWidget(line);
        }
        auto* header = new TopicHeader;
        header->setObjectName(u"educationTopic%1"_qs.arg(i));
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(16, 12, 16, 12);
        row->setSpacing(16);
        auto* glyph = new GlyphView(QString::fromLatin1(topic.glyph), 24, &AppTheme::accentInk);
        auto* title = new KitLabel(boldTitleSmall(), &AppTheme::onSurface);
        title->setText(topic.title);
        title->setWordWrap(true);
        auto* arrow = new GlyphView(u"expand_more"_qs, 24, &AppTheme::onSurfaceVariant);
        // The children let mouse events through to the header, so a click on the title or a glyph
        // counts as a click on the row.
        for (QWidget* w : {static_cast<QWidget*>(glyph), static_cast<QWidget*>(title), static_cast<QWidget*>(arrow)})
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(glyph, 0, Qt::AlignVCenter);
        row->addWidget(title, 1);
        row->addWidget(arrow, 0, Qt::AlignVCenter);
        card->addWidget(header);

        auto* bodyBox = new QWidget;
        auto* bodyLayout = new QVBoxLayout(bodyBox);
        bodyLayout->setContentsMargins(16, 0, 16, 16);
        auto* body = new KitLabel(themeTextFont(&TextTheme::bodyMedium), &AppTheme::onSurface);
        body->setText(topic.body);
        body->setWordWrap(true);
        bodyLayout->addWidget(body);
        // Starts folded, in step with the unchecked header and the arrow set above.
        bodyBox->hide();
        card->addWidget(bodyBox);
        // With bodyBox as the context object, the connection ends when that widget is destroyed.
        connect(header, &QAbstractButton::toggled, bodyBox, [bodyBox, arrow](bool open) {
            bodyBox->setVisible(open);
            arrow->setGlyph(open ? u"expand_less"_qs : u"expand_more"_qs);
        });
        _topics.append({header, title, bodyBox, body});
    }
    column->addWidget(card);
}

// The index must lie within the table, as at() requires; this holds for the three getters below as
// well.
QAbstractButton* EducationScreen::topicHeader(int index) const { return _topics.at(index).header; }
// isHidden() tells whether the box itself was hidden. isVisible() would also be false for an open
// topic while the page is not on screen.
bool EducationScreen::isTopicOpen(int index) const { return !_topics.at(index).bodyBox->isHidden(); }
QString EducationScreen::topicTitle(int index) const { return _topics.at(index).title->text(); }
QString EducationScreen::topicBody(int index) const { return _topics.at(index).body->text(); }
