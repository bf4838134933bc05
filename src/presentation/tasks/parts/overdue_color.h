#pragma once

#include <QColor>

// The mark of an overdue task, on the dashboard and in the task list.
inline QColor overdueColor()
{
    return QColor::fromRgba(0xFFCB6E17);
}
