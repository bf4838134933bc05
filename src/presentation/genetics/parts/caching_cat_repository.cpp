#include "presentation/genetics/parts/caching_cat_repository.h"

std::shared_ptr<CachingCatRepository> CachingCatRepository::create(CatRepository& source)
{
    // Deleted later: the last holder may be one of its own continuations.
    return std::shared_ptr<CachingCatRepository>(new CachingCatRepository(source),
                                                 [](CachingCatRepository* r) { r->deleteLater(); });
}

QFuture<std::optional<Cat>> CachingCatRepository::getById(const QString& id)
{
    auto promise = std::make_shared<QPromise<std::optional<Cat>>>();
    promise->start();
    QFuture<std::optional<Cat>> answer = promise->future();
    auto it = _entries.find(id);
    if (it != _entries.end() && it->done) {
        promise->addResult(it->cat);
        promise->finish();
        return answer;
    }
    if (it != _entries.end()) {
        it->waiting.append(promise);  // a read of this cat is on its way
        return answer;
    }
    _entries.insert(id, Entry{.waiting = {promise}});
    // One continuation per future: every caller gets its own promise.
    _source.getById(id).then(this, [this, id](QFuture<std::optional<Cat>> read) {
        auto entry = _entries.find(id);
        if (entry == _entries.end())
            return;
        const QList<std::shared_ptr<QPromise<std::optional<Cat>>>> waiting = entry->waiting;
        if (read.resultCount() > 0) {
            entry->done = true;
            entry->cat = read.result();
            entry->waiting.clear();
            for (const auto& p : waiting) {
                p->addResult(entry->cat);
                p->finish();
            }
            return;
        }
        // A failed read is not kept: the next caller asks again.
        std::exception_ptr error;
        try {
            read.waitForFinished();
        } catch (...) {
            error = std::current_exception();
        }
        _entries.erase(entry);
        for (const auto& p : waiting) {
            if (error)
                p->setException(error);
            p->finish();
        }
    });
    return answer;
}
