/*
 * Flattens a task list into typed rows and serves them, with localized headings and subtitles, to
 * a list view. setTasks() rebuilds the rows inside a model reset and then starts asynchronous
 * reads of the cats and litters the tasks name. Their answers land in hashes keyed by id, which
 * subtitleOf() consults whenever a subtitle is requested. A generation counter ties each answer to
 * the list that asked for it, and one change signal follows once the outstanding count reaches
 * zero.
 */
#include "presentation/tasks/parts/task_list_model.h"

#include "core/data/app_context.h"
#include "l10n/app_localizations.h"
#include "presentation/parts/cat_display_name.h"
#include "presentation/parts/format_date.h"
#include "presentation/tasks/parts/task_category_label.h"
#include "presentation/tasks/parts/task_groups.h"
#include "repositories/cat_repository.h"
#include "repositories/litter_repository.h"

#include <QFuture>

TaskListModel::TaskListModel(AppContext& context, Layout layout, QObject* parent)
    : QAbstractListModel(parent), _context(context), _layout(layout)
{
}

// The grouping is fixed at the moment of the call: a task that becomes overdue later stays under
// upcoming until the next setTasks(). The lookups start only after the reset has ended, so that
// their dataChanged signals refer to the new rows.
void TaskListModel::setTasks(const QList<Task>& tasks, const QDateTime& now)
{
    beginResetModel();
    _tasks = tasks;
    _rows.clear();
    if (_layout == Layout::plain) {
        for (qsizetype i = 0; i < _tasks.size(); ++i)
            _rows.append({RowKind::task, Group::upcoming, 0, i});
    } else {
        // The groups keep the list's order; rows point into _tasks.
        QList<qsizetype> overdue, upcoming, completed;
        // Rows store positions in _tasks rather than copies, so _tasks and _rows must be replaced
        // together. With an open, a completed and an overdue task at 0, 1 and 2, the task rows
        // point to 2, 0 and 1.
        for (qsizetype i = 0; i < _tasks.size(); ++i) {
            const Task& task = _tasks.at(i);
            if (task.isCompleted)
                completed.append(i);
            else if (task.isOverdue(now))
                overdue.append(i);
            else
                upcoming.append(i);
        }
        const std::pair<Group, const QList<qsizetype>*> groups[] = {
            {Group::overdue, &overdue}, {Group::upcoming, &upcoming}, {Group::completed, &completed}};
        // This array sets the order on screen. An empty group gets no heading, and the heading's
        // count is the size of its group.
        for (const auto& [group, members] : groups) {
            if (members->isEmpty())
                continue;
            _rows.append({RowKind::header, group, int(members->size())});
            for (qsizetype i : *members)
                _rows.append({RowKind::task, group, 0, i});
        }
        // An empty list has no clearance row either, so rowCount() is 0 when there are no tasks.
        if (!_rows.isEmpty())
            _rows.append({RowKind::clearance});
    }
    endResetModel();
    _lookUp();
}

void TaskListModel::_lookUp()
{
    // Raising the generation first makes answers to earlier calls stale; they return before
    // touching the hashes or the new count.
    const quint64 generation = ++_generation;
    const AppDataScope& data = AppDataScope::of(_context);

    // Each cat and litter is read once per list, however many tasks name it.
    QSet<QString> catIds, litterIds;
    for (const Task& task : std::as_const(_tasks)) {
        if (task.catId)
            catIds.insert(*task.catId);
        if (task.litterId)
            litterIds.insert(*task.litterId);
    }
    // Ids no task names any more are forgotten; the others keep their last answer until
    // the new one arrives.
    for (auto it = _catAnswers.begin(); it != _catAnswers.end();)
        it = catIds.contains(it.key()) ? std::next(it) : _catAnswers.erase(it);
    for (auto it = _litterAnswers.begin(); it != _litterAnswers.end();)
        it = litterIds.contains(it.key()) ? std::next(it) : _litterAnswers.erase(it);
    // Only unknown ids start as pending. A known cat keeps its answer, so its name does not vanish
    // from the subtitle while it is read again.
    for (const QString& id : catIds)
        if (!_catAnswers.contains(id))
            _catAnswers.insert(id, Answer::pending);
    for (const QString& id : litterIds)
        if (!_litterAnswers.contains(id))
            _litterAnswers.insert(id, Answer::pending);

    // Reads left over from an older list no longer count. Without a repository nothing is added
    // here, so lookingUp() is false although new ids remain pending.
    _outstanding = 0;
    // Both outcomes of a read, success and failure, count down here. Three tasks sharing one cat
    // and one litter make two reads, and the second answer announces the subtitles of all rows in
    // a single signal.
    const auto answered = [this, generation] {
        if (generation != _generation)
            return false;
        if (--_outstanding == 0 && !_rows.isEmpty())
            emit dataChanged(index(0), index(int(_rows.size()) - 1), {SubtitleRole});
        return true;
    };
    if (data.catRepository) {
        for (const QString& id : catIds) {
            ++_outstanding;
            // The model is the context object of both continuations, which ties them to its
            // lifetime and thread; they can therefore use its members directly.
            data.catRepository->getById(id)
                .then(this,
                      [this, id, answered, generation](const std::optional<Cat>& cat) {
                          if (generation != _generation)
                              return;
                          _catAnswers.insert(id, cat ? Answer::found : Answer::missing);
                          if (cat)
                              _cats.insert(id, *cat);
                          answered();
                      })
                .onFailed(this, [this, id, answered, generation] {
                    if (generation != _generation)
                        return;
                    _catAnswers.insert(id, Answer::failed);
                    answered();
                });
        }
    }
    if (data.litterRepository) {
        for (const QString& id : litterIds) {
            ++_outstanding;
            data.litterRepository->getById(id)
                .then(this,
                      [this, id, answered, generation](const std::optional<Litter>& litter) {
                          if (generation != _generation)
                              return;
                          _litterAnswers.insert(id, litter ? Answer::found : Answer::missing);
                          answered();
                      })
                .onFailed(this, [this, id, answered, generation] {
                    if (generation != _generation)
                        return;
                    _litterAnswers.insert(id, Answer::failed);
                    answered();
                });
        }
    }
}

int TaskListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

// A row outside the list reads as clearance, so callers treat it as a row without a task.
TaskListModel::RowKind TaskListModel::kindAt(int row) const
{
    return row >= 0 && row < _rows.size() ? _rows.at(row).kind : RowKind::clearance;
}

// The pointer leads into _tasks and must not be kept across the next setTasks().
const Task* TaskListModel::taskAt(int row) const
{
    if (row < 0 || row >= _rows.size() || _rows.at(row).kind != RowKind::task)
        return nullptr;
    return &_tasks.at(_rows.at(row).task);
}

// Searches the rows from the top; headings and the clearance row are passed over because taskAt()
// gives null for them.
int TaskListModel::rowOf(const QString& taskId) const
{
    for (int row = 0; row < _rows.size(); ++row)
        if (const Task* task = taskAt(row); task && task->id == taskId)
            return row;
    return -1;
}

QString TaskListModel::subtitleOf(const Task& task) const
{
    const auto l10n = AppLocalizations::current();
    QStringList parts{taskCategoryLabel(*l10n, task.category)};
    if (task.dueDate)
        parts.append(formatDate(task.dueDate->toLocalTime()));
    // The cat and the litter show only once both reads answered, and neither when one failed.
    const Answer cat = task.catId ? _catAnswers.value(*task.catId, Answer::pending) : Answer::missing;
    // A task without a litter counts as missing, which is a settled answer, so it does not hold
    // back the cat's name. With a found cat and a pending litter, only the category and the date
    // are shown.
    const Answer litter = task.litterId ? _litterAnswers.value(*task.litterId, Answer::pending) : Answer::missing;
    const bool settled = cat != Answer::pending && litter != Answer::pending;
    if (settled && cat != Answer::failed && litter != Answer::failed) {
        if (cat == Answer::found)
            parts.append(catDisplayName(_cats.value(*task.catId)));
        // The litter adds just a general word, so only its answer is stored, not the record
        // itself.
        if (litter == Answer::found)
            parts.append(l10n->navLitters());
    }
    return parts.join(u" \u00B7 "_qs);
}

// The kind and group are answered for every row before the branches by row type. Texts are built
// on request, so a repaint after a language change picks up the current translation.
QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const Row& row = _rows.at(index.row());
    switch (role) {
    case KindRole: return int(row.kind);
    case GroupRole: return int(row.group);
    default: break;
    }
    if (row.kind == RowKind::header && role == Qt::DisplayRole) {
        const auto l10n = AppLocalizations::current();
        switch (row.group) {
        case Group::overdue: return l10n->tasksSectionOverdue(row.count);
        case Group::upcoming: return l10n->tasksSectionUpcoming(row.count);
        case Group::completed: return l10n->tasksSectionCompleted(row.count);
        }
    }
    // Headings asked for other roles and clearance rows end here; their task position is -1 and
    // must not reach the lookup below.
    if (row.kind != RowKind::task)
        return {};
    const Task& task = _tasks.at(row.task);
    switch (role) {
    case Qt::DisplayRole: return task.title;
    case SubtitleRole: return subtitleOf(task);
    case CompletedRole: return task.isCompleted;
    default: return {};
    }
}
