/*
 * Provides an in-memory cat store for pedigree tests: a test adds cats, passes the repository to a
 * loader, waits with waitUntilFinished and then reads the recorded lookups. By default an answer
 * is queued on the application object, so nothing arrives until events are processed. The watch
 * and write methods of the interface neither read nor change the stored cats.
 */
#pragma once

#include "repositories/cat_repository.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QMetaObject>
#include <QPromise>
#include <QStringList>
#include <QElapsedTimer>

#include <memory>
#include <ostream>
#include <stdexcept>

// Cats by id for the pedigree loader: records every lookup, answers later on the event loop
// (or at once), and fails the lookup of a chosen id.
class LookupCatRepository : public CatRepository {
public:
    enum class Answer { later, atOnce };
    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter value.
    friend void PrintTo(Answer answer, std::ostream* out) { *out << (answer == Answer::later ? "later" : "at once"); }

    explicit LookupCatRepository(Answer answer = Answer::later) : _answer(answer) {}

    void add(const Cat& cat) { _cats.insert(cat.id, cat); }
    // Gives a default Cat for an unknown id and leaves no trace in lookups(), unlike getById.
    Cat cat(const QString& id) const { return _cats.value(id); }
    void failLookupOf(const QString& id) { _failing = id; }
    const QStringList& lookups() const { return _lookups; }
    void clearLookups() { _lookups.clear(); }

    QFuture<std::optional<Cat>> getById(const QString& id) override
    {
        _lookups.append(id);
        // QPromise can be moved but not copied; the shared pointer makes the lambda copyable and
        // keeps the promise alive until the answer has run.
        auto promise = std::make_shared<QPromise<std::optional<Cat>>>();
        promise->start();
        // The cat and the failing id are captured at the time of the call, so changes made before
        // a queued answer runs do not alter it.
        auto answer = [promise, id, failing = _failing, cat = lookUp(id)] {
            if (id == failing)
                promise->setException(std::make_exception_ptr(std::runtime_error("disk I/O error")));
            else
                promise->addResult(cat);
            promise->finish();
        };
        QFuture<std::optional<Cat>> future = promise->future();
        if (_answer == Answer::atOnce)
            answer();
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), answer, Qt::QueuedConnection);
        return future;
    }

    Observable<QList<Cat>> watchAll() override { return {}; }
    Observable<std::optional<Cat>> watchById(const QString&) override { return {}; }
    QFuture<void> upsert(const Cat&) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> remove(const QString&) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> clearAll() override { return QtFuture::makeReadyFuture(); }

private:
    // An unknown id is a normal answer without a cat, not a failure.
    std::optional<Cat> lookUp(const QString& id) const
    {
        const auto it = _cats.constFind(id);
        return it == _cats.cend() ? std::nullopt : std::optional<Cat>(*it);
    }

    Answer _answer;
    QHash<QString, Cat> _cats;
    QStringList _lookups;
    QString _failing;
};

// A cat with the given parents.
inline Cat pedigreeCat(const QString& id, const std::optional<QString>& sireId = std::nullopt,
                       const std::optional<QString>& damId = std::nullopt)
{
    Cat cat;
    cat.id = id;
    cat.registeredName = id;
    cat.sireId = sireId;
    cat.damId = damId;
    return cat;
}

// Waits, processing events, until the future is finished.
template <class T>
bool waitUntilFinished(const QFuture<T>& future)
{
    QElapsedTimer timer;
    timer.start();
    // Processing events is what delivers queued answers. After 5 seconds the loop gives up and the
    // function returns false, so callers must check it before reading the future.
    while (!future.isFinished() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    return future.isFinished();
}
