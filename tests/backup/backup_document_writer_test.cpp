#include "services/backup/backup_document_writer.h"

#include "fake_record_batch_store.h"
#include "sample_records.h"
#include "whole_backup_document.h"

#include <gtest/gtest.h>

TEST(BackupDocumentWriter, TextWrittenPageByPageIsTheCompactTextOfTheWholeDocument)
{
    RecordLists lists = sampleRecordLists();
    lists.of<Cat>()[1].notes = QStringLiteral("quote \" backslash \\ tab \t line\n bell \a nul ") + QChar(u'\0');
    for (int i = 0; i < 5; ++i)
        lists.of<HealthRecord>().append(bareHealthRecord(QStringLiteral("more-%1").arg(i)));
    CatteryProfile profile;
    profile.catteryName = QStringLiteral("Nørdlys ✓");
    const BackupDocumentHead head{QStringLiteral("1.4.2"), localTime(2024, 5, 1, 10, 15, 30, 250), profile};
    for (const RecordLists& content : {lists, RecordLists{}}) {
        const std::string expected = wholeBackupDocument(content, head).dump();
        for (const qsizetype pageSize : {1, 2, 1000}) {
            SCOPED_TRACE(pageSize);
            ListPageReader records(content, pageSize);
            std::string text;
            const qint64 count = writeBackupDocument(records, head, [&](const char* data, qsizetype size) {
                text.append(data, size_t(size));
            });
            EXPECT_EQ(text, expected);
            EXPECT_EQ(count, content.totalSize());
        }
    }
}
