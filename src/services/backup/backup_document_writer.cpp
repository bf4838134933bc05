#include "services/backup/backup_document_writer.h"

#include "services/backup/backup_date_time.h"
#include "services/backup/backup_encoding_error.h"
#include "services/backup/backup_record_codec.h"

#include "services/async/run_on_worker.h"
#include "services/database/instant_date_times.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

namespace {

void toJson(const Cat& r, Json& out) { catToJson(r, out); }
void toJson(const HealthRecord& r, Json& out) { healthRecordToJson(r, out); }
void toJson(const GeneticTest& r, Json& out) { geneticTestToJson(r, out); }
void toJson(const BreedingRecord& r, Json& out) { breedingRecordToJson(r, out); }
void toJson(const Litter& r, Json& out) { litterToJson(r, out); }
void toJson(const Kitten& r, Json& out) { kittenToJson(r, out); }
void toJson(const Buyer& r, Json& out) { buyerToJson(r, out); }
void toJson(const Payment& r, Json& out) { paymentToJson(r, out); }
void toJson(const Expense& r, Json& out) { expenseToJson(r, out); }
void toJson(const Task& r, Json& out) { taskToJson(r, out); }
void toJson(const Contract& r, Json& out) { contractToJson(r, out); }
void toJson(const CatDocument& r, Json& out) { documentToJson(r, out); }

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
    RecordLists records;
    {
        // The records are only written out, with their date-times in local time.
        const InstantDateTimes instants;
        records = page();
    }
    std::string text;
    nlohmann::detail::serializer<Json> serializer(nlohmann::detail::output_adapter<char>(text), ' ');
    // One object for the page: each record is written into the one before it.
    Json object;
    visitRecordKind(kind, [&]<class T>(std::type_identity<T>) {
        for (const T& record : records.of<T>()) {
            toJson(record, object);
            if (holdsNonFiniteNumber(object))
                throw BackupEncodingError();
            if (!text.empty())
                text.push_back(',');
            serializer.dump(object, false, false, 0);
        }
    });
    return text;
}

// Writes the document's text in the order it is given: the pages of the lists are turned
// into text on the pool's threads, a few pages at a time, and the framing between them
// waits for the pages before it. The lists follow one another without a pause: the
// pages of the next list are read while the last ones of a list are still being turned.
class OrderedWriter {
public:
    OrderedWriter(QThreadPool& pool, PieceWriter& out) : _pool(pool), _out(out) {}
    ~OrderedWriter()
    {
        // After a failure the pages still being turned are waited for, not written.
        for (Item& item : _pending) {
            try {
                if (item.page.isValid())
                    item.page.waitForFinished();
            } catch (...) {
            }
        }
    }

    // Framing text; a list's records begin after the text that opens it.
    void text(std::string_view text, bool opensList = false)
    {
        if (_pending.empty())
            write(std::string(text), opensList);
        else
            _pending.push_back({std::string(text), {}, opensList});
    }
    void page(RecordKind kind, RecordPage page)
    {
        while (_pages >= 2 * _pool.maxThreadCount())
            writeFirst();
        _pending.push_back({{}, runOnWorker([kind, page = std::move(page)] { return pageText(kind, page); }, &_pool), false});
        ++_pages;
    }
    void finish()
    {
        while (!_pending.empty())
            writeFirst();
    }

private:
    struct Item {
        std::string text;
        QFuture<std::string> page;
        bool opensList;
    };

    void writeFirst()
    {
        Item& item = _pending.front();
        if (item.page.isValid()) {
            const std::string text = item.page.takeResult();
            _pending.pop_front();
            --_pages;
            if (text.empty())
                return;
            if (_listHasRecords)
                _out.append(",");
            _out.append(text);
            _listHasRecords = true;
            return;
        }
        const std::string text = std::move(item.text);
        const bool opensList = item.opensList;
        _pending.pop_front();
        write(text, opensList);
    }
    void write(const std::string& text, bool opensList)
    {
        _out.append(text);
        if (opensList)
            _listHasRecords = false;
    }

    QThreadPool& _pool;
    PieceWriter& _out;
    std::deque<Item> _pending;
    int _pages = 0;
    bool _listHasRecords = false;
};

} // namespace

qint64 writeBackupDocument(RecordPageReader& records, const BackupDocumentHead& head, const BackupByteSink& out)
{
    qint64 recordCount = 0;
    for (RecordKind kind : kAllRecordKinds)
        recordCount += records.count(kind);

    // Turning records into text takes most of the time; a few threads share it.
    QThreadPool pool;
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 8));

    // Compact JSON of an object is its members' texts joined as they are here.
    PieceWriter pieces(out);
    OrderedWriter text(pool, pieces);
    text.text(R"({"formatVersion":1,"appVersion":)");
    text.text(Json(head.appVersion.toStdString()).dump());
    text.text(R"(,"createdAt":)");
    text.text(Json(backupDateTimeText(head.createdAt)).dump());
    text.text(R"(,"recordCount":)");
    text.text(std::to_string(recordCount));
    text.text(R"(,"data":{)");
    bool firstList = true;
    for (RecordKind kind : kAllRecordKinds) {
        text.text(std::string(firstList ? "" : ",") + "\"" + recordKindKey(kind) + R"(":[)", true);
        firstList = false;
        records.readPages(kind, [&](RecordPage page) { text.page(kind, std::move(page)); });
        text.text("]");
    }
    text.text(R"(},"catteryProfile":)");
    text.text(head.profile.toJson().dump());
    text.text("}");
    text.finish();
    pieces.flush();
    return recordCount;
}
