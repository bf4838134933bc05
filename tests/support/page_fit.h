#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>

// The shown widgets of `page` whose right edge passes the page's, by object name or class.
// Content of a scroll area built to scroll sideways counts only with the area itself.
inline QStringList widgetsPastRightEdge(QWidget* page)
{
    QStringList past;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        bool scrollsSideways = false;
        for (QWidget* up = widget->parentWidget(); up && up != page; up = up->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(up);
            if (area && widget != area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                area->viewport()->isAncestorOf(widget)) {
                scrollsSideways = true;
                break;
            }
        }
        if (scrollsSideways)
            continue;
        const int right = widget->mapTo(page, QPoint(widget->width(), 0)).x();
        if (right > page->width()) {
            const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                : widget->objectName();
            past.append(name + QStringLiteral(" to ") + QString::number(right));
        }
    }
    return past;
}
