/*
 * Checks that a backup written in pieces equals the dump of the whole document, and that a failure
 * on the way reaches the caller unchanged. A ListPageReader cuts record lists into pages,
 * writeBackupDocument turns them into text, and a lambda serves as the sink that collects or
 * refuses it. For the failures a derived reader swaps one page for a throwing one.
 */
#include "services/backup/backup_document_writer.h"
#include "services/backup/backup_encoding_error.h"

#include "fake_record_batch_store.h"
#include "sample_records.h"
#include "whole_backup_document.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

TEST(BackupDocumentWriter, TextWrittenPageByPageIsTheCompactTextOfTheWholeDocument)
{
    RecordLists lists = sampleRecordLists();
    // Quote, backslash and control characters have to come out escaped, and the NUL shows that the
    // text is not cut at a zero character.
    lists.of<Cat>()[1].notes = QStringLiteral("quote \" backslash \\ tab \t line\n bell \a nul ") + QChar(u'\0');
    for (int i = 0; i < 5; ++i)
        lists.of<HealthRecord>().append(bareHealthRecord(QStringLiteral("more-%1").arg(i)));
    CatteryProfile profile;
    profile.catteryName = QStringLiteral("Nørdlys ✓");
    const BackupDocumentHead head{QStringLiteral("1.4.2"), localTime(2024, 5, 1, 10, 15, 30, 250), profile};
    for (const RecordLists& content : {lists, RecordLists{}}) {
        const std::string expected = wholeBackupDocument(content, head).dump();
        // A page size of 1 puts a page boundary between any two records of a list, where a comma
        // could be lost or doubled.
        for (const qsizetype pageSize : {1, 2, 1000}) {
            SCOPED_TRACE(pageSize);
            ListPageReader records(content, pageSize);
            std::string text;
            const qint64 count = writeBackupDocument(records, head, [&](const char* data, qsizetype size) {
                text.append(data, size_t(size));
            });
            EXPECT_EQ(text, expected);
            // The returned count is of records, not of bytes.
            EXPECT_EQ(count, content.totalSize());
        }
    }
}

namespace {

// Hands the pages of the lists, one record a page; the page at failingPage throws
// instead of giving its records.
class FailingPageReader : public ListPageReader {
public:
    // With one record a page, page numbers are record numbers, so the last page is totalSize() -
    // 1.
    FailingPageReader(const RecordLists& lists, int failingPage) : ListPageReader(lists, 1), _failingPage(failingPage) {}

    void readPages(RecordKind kind, const std::function<void(RecordPage page)>& onPage) override
    {
        // The counter runs on from one kind to the next, so failingPage counts from the start of
        // the whole document: 9 is the tenth page, whichever list it falls in. It starts at zero,
        // so -1 matches no page.
        ListPageReader::readPages(kind, [&](RecordPage page) {
            // The replacement throws when it is called for its records, not here, so the reading
            // of pages itself goes on undisturbed.
            if (_pages++ == _failingPage)
                page = [] () -> RecordLists { throw std::runtime_error("unreadable page"); };
            onPage(std::move(page));
        });
    }

private:
    int _failingPage;
    int _pages = 0;
};

} // namespace

// Pages are turned into text side by side and written in order: a failure anywhere stops
// the writing with that failure, whatever is still being turned.
TEST(BackupDocumentWriter, AFailureOfAPageOrOfTheSinkStopsTheWritingWithThatFailure)
{
    RecordLists lists = sampleRecordLists();
    // Gives more than twenty pages of one record, so page 9 has others on both sides, and the
    // record at index 5 below exists.
    for (int i = 0; i < 20; ++i)
        lists.of<HealthRecord>().append(bareHealthRecord(QStringLiteral("more-%1").arg(i)));
    RecordLists notFinite = lists;
    // JSON has no form for NaN, so the writer has to refuse the record.
    notFinite.of<HealthRecord>()[5].weightKg = std::numeric_limits<double>::quiet_NaN();
    const BackupDocumentHead head{QStringLiteral("1.0.0"), localTime(2024, 5, 1), CatteryProfile{}};

    struct Case {
        const char* what;
        const RecordLists& lists;
        int failingPage;   // -1: none
        bool sinkFails;
        std::string error;
    };
    const Case cases[] = {
        {"a number the text cannot hold", notFinite, -1, false, "BackupEncodingError"},
        {"the first page unreadable", lists, 0, false, "unreadable page"},
        {"a page amid the pages being turned unreadable", lists, 9, false, "unreadable page"},
        {"the last page unreadable", lists, int(lists.totalSize()) - 1, false, "unreadable page"},
        {"the sink refusing the text", lists, -1, true, "sink full"},
    };
    for (const Case& c : cases) {
        FailingPageReader records(c.lists, c.failingPage);
        std::string error;
        try {
            writeBackupDocument(records, head, [&](const char*, qsizetype) {
                if (c.sinkFails)
                    throw std::runtime_error("sink full");
            });
        } catch (const BackupEncodingError&) {
            // Noted by its type, where the other failures are told apart by message. An empty
            // string would mean that nothing was thrown, which no case expects.
            error = "BackupEncodingError";
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.what;
    }
}
