#include "kit_test_support.h"

#include "presentation/parts/drop_down.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

namespace {

// One wheel step down over the middle of `target`, as the mouse gives it.
void turnWheelOver(QWidget* target)
{
    const QPointF centre = QRectF(target->rect()).center();
    QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

struct Control {
    const char* kind;
    // The control, with a value the wheel could step; its value as text; the widget the
    // wheel turns over.
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> value;
    std::function<QWidget*(QWidget*)> wheelTarget = [](QWidget* w) { return w; };
};

const Control kControls[] = {
    {"drop-down",
     [] {
         auto* d = new DropDown;
         d->setItems({{u"a"_qs, UiText::plain(u"Maine Coon"_qs)},
                      {u"b"_qs, UiText::plain(u"Manx"_qs)},
                      {u"c"_qs, UiText::plain(u"Munchkin"_qs)}});
         d->setValue(u"a"_qs);
         return d;
     },
     [](QWidget* w) { return static_cast<DropDown*>(w)->value().value_or(QString()); },
     [](QWidget* w) { return static_cast<QWidget*>(static_cast<DropDown*>(w)->comboBox()); }},
    {"plain combo box",
     [] {
         auto* c = new QComboBox;
         c->addItems({u"one"_qs, u"two"_qs, u"three"_qs});
         return c;
     },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    {"spin box",
     [] {
         auto* s = new QSpinBox;
         s->setRange(0, 10);
         s->setValue(5);
         return s;
     },
     [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); }},
    {"decimal spin box",
     [] {
         auto* s = new QDoubleSpinBox;
         s->setRange(0, 10);
         s->setValue(5);
         return s;
     },
     [](QWidget* w) { return QString::number(static_cast<QDoubleSpinBox*>(w)->value()); }},
    {"date box",
     [] { return new QDateEdit(QDate(2024, 5, 10)); },
     [](QWidget* w) { return static_cast<QDateEdit*>(w)->date().toString(Qt::ISODate); }},
};

}  // namespace

class WheelGuardTest : public KitTest {
protected:
    DropDown _installsTheGuard;
};

// In a scrolled page the wheel over a control scrolls the page and leaves the value, even
// with the focus on the control (a drop-down just picked from).
TEST_F(WheelGuardTest, TheWheelOverAControlInAScrolledPageScrollsThePage)
{
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.kind);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        QWidget* control = c.make();
        layout->addSpacing(40);
        layout->addWidget(control);
        layout->addSpacing(2000);
        QScrollArea page;
        page.setWidgetResizable(true);
        page.setWidget(column);
        page.resize(320, 240);
        page.show();
        QApplication::setActiveWindow(&page);
        QCoreApplication::processEvents();
        QWidget* target = c.wheelTarget(control);
        target->setFocus();
        const QString before = c.value(control);
        ASSERT_EQ(page.verticalScrollBar()->value(), 0);

        turnWheelOver(target);
        EXPECT_EQ(c.value(control), before);
        EXPECT_GT(page.verticalScrollBar()->value(), 0) << "the page did not scroll";
    }
}

// Outside a scrolled page a spin box or a date box takes the wheel as usual; a drop-down
// still does not.
TEST_F(WheelGuardTest, OutsideAScrolledPageOnlyDropDownsRefuseTheWheel)
{
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QWidget* control = c.make();
        layout->addWidget(control);
        window.show();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        QWidget* target = c.wheelTarget(control);
        target->setFocus();
        const QString before = c.value(control);
        turnWheelOver(target);
        if (qobject_cast<QComboBox*>(target))
            EXPECT_EQ(c.value(control), before);
        else
            EXPECT_NE(c.value(control), before);
    }
}
