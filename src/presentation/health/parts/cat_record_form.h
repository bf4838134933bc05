#pragma once

#include "presentation/parts/ui_text.h"
#include "repositories/observable.h"
#include "repositories/subscription.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class DateField;
class FormFrame;
class QPushButton;
class QToolButton;
class TextField;
struct AppContext;

// What the forms of a cat's health records and genetic tests share: the form frame with
// Cancel and Save below the fields, and a delete action (when editing) and a save action
// in its title bar; the load, first of the cat's date of birth, which bounds the form's
// date field, then, when editing, of the record with the route's id among the cat's
// records (one that is not found opens empty and is saved as new; a failed read of
// either shows a message in place of the form, which then stays loading); and one write
// at a time, after which the form leaves.
class CatRecordForm : public QWidget {
    Q_OBJECT
public:
    ~CatRecordForm() override;

    bool isLoading() const { return _loading; }
    bool isSaving() const;

    FormFrame* page() const { return _page; }
    QToolButton* deleteAction() const;
    QToolButton* saveAction() const;
    QPushButton* saveButton() const;
    QPushButton* cancelButton() const;

    virtual void save() = 0;
    void askDelete();

protected:
    using Title = QString (AppLocalizations::*)() const;
    CatRecordForm(AppContext& context, QString catId, std::optional<QString> recordId, Title newTitle, Title editTitle,
                  QWidget* parent);

    // A text field with that label, added below the fields so far.
    TextField* addTextField(const UiText& label);
    // Called once the fields are in page()->fields(): adds the buttons and the actions
    // and starts the load. The cat's date of birth bounds `dateField`.
    void startLoading(DateField* dateField);
    // Writes, then leaves; a failed write is told and the form stays for another try.
    void write(QFuture<void> request);

    // Whether the form's repository is there; without it the form neither loads nor writes.
    virtual bool hasRepository() const = 0;
    // Listens to the cat's records, through loadFrom().
    virtual Subscription watchRecords() = 0;
    virtual QFuture<void> removeRecord(const QString& id) = 0;

    // The first answer of `records` gives `fill` the record with the route's id and ends
    // the load; a failure shows that the record could not be read.
    template <class Record>
    Subscription loadFrom(const Observable<QList<Record>>& records, std::function<void(const Record&)> fill);

    AppContext& _context;
    const QString _catId;
    const std::optional<QString> _recordId;
    const QString _newId;  // chosen once, when the form opens
    std::optional<QDateTime> _dateOfBirth;

private:
    void _load();
    void _finishLoading();
    void _failLoading();

    bool _loading = true;
    std::optional<QString> _loadedId;

    FormFrame* _page;
    DateField* _boundedDate = nullptr;
    Subscription _records;
};

template <class Record>
Subscription CatRecordForm::loadFrom(const Observable<QList<Record>>& records, std::function<void(const Record&)> fill)
{
    return records.listen(
        this,
        [this, fill](const QList<Record>& list) {
            if (!_loading)
                return;  // the form loads once
            for (const Record& record : list) {
                if (record.id == *_recordId) {
                    _loadedId = record.id;
                    fill(record);
                }
            }
            _finishLoading();
        },
        [this](std::exception_ptr) {
            if (_loading)
                _failLoading();
        });
}
