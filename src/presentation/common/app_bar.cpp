#include "presentation/common/app_bar.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

AppBar::AppBar(AppContext& context, QWidget* parent) : QWidget(parent), _title(new QLabel(this)), _row(new QHBoxLayout(this))
{
    setObjectName(u"appBar"_qs);
    setAttribute(Qt::WA_StyledBackground);
    if (context.router && context.router->canPop()) {
        auto* back = new QToolButton(this);
        back->setObjectName(u"appBarBack"_qs);
        back->setText(u"←"_qs);
        AppRouter* router = context.router;
        connect(back, &QToolButton::clicked, this, [router] { router->pop(); });
        _row->addWidget(back);
    }
    _title->setObjectName(u"appBarTitle"_qs);
    _title->setTextFormat(Qt::PlainText);
    _row->addWidget(_title, 1);
}

void AppBar::setTitle(const QString& title) { _title->setText(title); }
QString AppBar::title() const { return _title->text(); }
void AppBar::addAction(QWidget* action) { _row->addWidget(action); }
