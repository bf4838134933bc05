#include "services/backup/backup_document_writer.h"

#include "sample_records.h"

#include <gtest/gtest.h>

TEST(BackupDocumentWriter, TextWrittenRecordByRecordIsTheCompactTextOfTheDocument)
{
    RecordLists lists = sampleRecordLists();
    lists.of<Cat>()[1].notes = QStringLiteral("quote \" backslash \\ tab \t line\n bell \a nul ") + QChar(u'\0');
    CatteryProfile profile;
    profile.catteryName = QStringLiteral("Nørdlys ✓");
    const QDateTime createdAt = localTime(2024, 5, 1, 10, 15, 30, 250);
    for (const RecordLists& content : {lists, RecordLists{}}) {
        const QByteArray text = backupJsonText(content, QStringLiteral("1.4.2"), createdAt, profile);
        const std::string expected = backupDocument(content, QStringLiteral("1.4.2"), createdAt, profile).dump();
        EXPECT_EQ(text.toStdString(), expected);
    }
}
