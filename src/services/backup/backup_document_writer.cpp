#include "services/backup/backup_document_writer.h"

#include "services/backup/backup_date_time.h"
#include "services/backup/backup_encoding_error.h"
#include "services/backup/backup_record_codec.h"

#include "services/async/run_on_worker.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

using Json = nlohmann::ordered_json;

namespace {

Json toJson(const Cat& r) { return catToJson(r); }
Json toJson(const HealthRecord& r) { return healthRecordToJson(r); }
Json toJson(const GeneticTest& r) { return geneticTestToJson(r); }
Json toJson(const BreedingRecord& r) { return breedingRecordToJson(r); }
Json toJson(const Litter& r) { return litterToJson(r); }
Json toJson(const Kitten& r) { return kittenToJson(r); }
Json toJson(const Buyer& r) { return buyerToJson(r); }
Json toJson(const Payment& r) { return paymentToJson(r); }
Json toJson(const Expense& r) { return expenseToJson(r); }
Json toJson(const Task& r) { return taskToJson(r); }
Json toJson(const Contract& r) { return contractToJson(r); }
Json toJson(const CatDocument& r) { return documentToJson(r); }

bool holdsNonFiniteNumber(const Json& value)
{
    if (value.is_number_float())
        return !std::isfinite(value.get<double>());
    if (value.is_structured())
        for (const Json& child : value)
            if (holdsNonFiniteNumber(child))
                return true;
    return false;
}

} // namespace

namespace {

// Collects the text and hands it on in pieces of at least kPieceBytes.
class PieceWriter {
public:
    static constexpr size_t kPieceBytes = size_t(1) << 20;

    explicit PieceWriter(const BackupByteSink& out) : _out(out) { _text.reserve(kPieceBytes + kPieceBytes / 4); }

    void append(std::string_view text)
    {
        _text.append(text);
        if (_text.size() >= kPieceBytes)
            flush();
    }
    void flush()
    {
        if (!_text.empty())
            _out(_text.data(), qsizetype(_text.size()));
        _text.clear();
    }

private:
    const BackupByteSink& _out;
    std::string _text;
};

// The compact text of a page's records, joined by commas.
std::string pageText(RecordKind kind, const RecordPage& page)
{
    const RecordLists records = page();
    std::string text;
    nlohmann::detail::serializer<Json> serializer(nlohmann::detail::output_adapter<char>(text), ' ');
    visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
        for (const T& record : records.of<T>()) {
            const Json object = toJson(record);
            if (holdsNonFiniteNumber(object))
                throw BackupEncodingError();
            if (!text.empty())
                text.push_back(',');
            serializer.dump(object, false, false, 0);
        }
    });
    return text;
}

// Turns the pages of one list into text on the pool's threads, a few pages at a time,
// and writes the texts in the order the pages came.
class ListWriter {
public:
    ListWriter(QThreadPool& pool, PieceWriter& out, RecordKind kind) : _pool(pool), _out(out), _kind(kind) {}
    ~ListWriter()
    {
        // After a failure the pages still being turned are waited for, not written.
        for (QFuture<std::string>& pending : _pending) {
            try {
                pending.waitForFinished();
            } catch (...) {
            }
        }
    }

    void add(RecordPage page)
    {
        if (_pending.size() >= size_t(2 * _pool.maxThreadCount()))
            writeFirst();
        _pending.push_back(runOnWorker([kind = _kind, page = std::move(page)] { return pageText(kind, page); }, &_pool));
    }
    void finish()
    {
        while (!_pending.empty())
            writeFirst();
    }

private:
    void writeFirst()
    {
        const std::string text = _pending.front().result();
        _pending.pop_front();
        if (text.empty())
            return;
        if (_written)
            _out.append(",");
        _out.append(text);
        _written = true;
    }

    QThreadPool& _pool;
    PieceWriter& _out;
    RecordKind _kind;
    std::deque<QFuture<std::string>> _pending;
    bool _written = false;
};

} // namespace

qint64 writeBackupDocument(RecordPageReader& records, const BackupDocumentHead& head, const BackupByteSink& out)
{
    qint64 recordCount = 0;
    for (RecordKind kind : kAllRecordKinds)
        recordCount += records.count(kind);

    // Turning records into text takes most of the time; a few threads share it.
    QThreadPool pool;
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));

    // Compact JSON of an object is its members' texts joined as they are here.
    PieceWriter text(out);
    text.append(R"({"formatVersion":1,"appVersion":)");
    text.append(Json(head.appVersion.toStdString()).dump());
    text.append(R"(,"createdAt":)");
    text.append(Json(backupDateTimeText(head.createdAt)).dump());
    text.append(R"(,"recordCount":)");
    text.append(std::to_string(recordCount));
    text.append(R"(,"data":{)");
    bool firstList = true;
    for (RecordKind kind : kAllRecordKinds) {
        if (!firstList)
            text.append(",");
        firstList = false;
        text.append("\"");
        text.append(recordKindKey(kind));
        text.append(R"(":[)");
        ListWriter list(pool, text, kind);
        records.readPages(kind, [&](RecordPage page) { list.add(std::move(page)); });
        list.finish();
        text.append("]");
    }
    text.append(R"(},"catteryProfile":)");
    text.append(head.profile.toJson().dump());
    text.append("}");
    text.flush();
    return recordCount;
}
