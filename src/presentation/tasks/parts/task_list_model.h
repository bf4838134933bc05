#pragma once

#include "domain/models/cat.h"
#include "domain/models/task.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <optional>

struct AppContext;

// The rows of a task list: the tasks, either grouped under the overdue, upcoming and
// completed headings (with room for the floating button after the last row) or as given.
// Each task's subtitle names its category, its due date and, once looked up, its cat and
// its litter; the lookups of the newest list win over older ones that answer late.
class TaskListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Layout { grouped, plain };
    enum class RowKind { header, task, clearance };
    enum class Group { overdue, upcoming, completed };
    enum Role {
        KindRole = Qt::UserRole + 1,  // RowKind as int
        GroupRole,                    // Group as int (headers)
        SubtitleRole,                 // QString (tasks)
        CompletedRole,                // bool (tasks)
    };

    static constexpr int kClearance = 88;

    TaskListModel(AppContext& context, Layout layout, QObject* parent = nullptr);

    void setTasks(const QList<Task>& tasks, const QDateTime& now = QDateTime::currentDateTime());
    const QList<Task>& tasks() const { return _tasks; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    RowKind kindAt(int row) const;
    // The task of a task row; none for other rows.
    const Task* taskAt(int row) const;
    // The row of the task with that id, or -1.
    int rowOf(const QString& taskId) const;
    // The subtitle of a task as shown now.
    QString subtitleOf(const Task& task) const;
    // True while lookups of the current list have not all answered.
    bool lookingUp() const { return _outstanding > 0; }

private:
    struct Row {
        RowKind kind;
        Group group = Group::upcoming;
        int count = 0;
        qsizetype task = -1;
    };
    // What a lookup of a cat or a litter gave: still running, found, not found or failed.
    enum class Answer { pending, found, missing, failed };

    void _lookUp();

    AppContext& _context;
    Layout _layout;
    QList<Task> _tasks;
    QList<Row> _rows;
    QHash<QString, Answer> _catAnswers;
    QHash<QString, Cat> _cats;
    QHash<QString, Answer> _litterAnswers;
    quint64 _generation = 0;
    int _outstanding = 0;
};
