/*
 * Supplies the document tests with a shared fixture and with builders for records. The builders
 * take only what a test cares about and fill the rest with fixed values, so expected texts and
 * orders do not depend on the clock. The fixture gives short names to the fake repositories, which
 * tests fill before opening a screen.
 */
#pragma once

#include "support/screen_fixture.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

inline const QDateTime kFiled(QDate(2023, 5, 4), QTime(10, 15));

// The title is read as UTF-8 and may hold any text, but the id must be Latin-1. The date is set at
// 09:00, and an omitted cat or file reference stays absent, which differs from an empty string.
inline CatDocument document(const char* id, const char* title, CatDocumentCategory category, QDate date,
                            std::optional<QString> catId = std::nullopt, std::optional<QString> fileReference = std::nullopt)
{
    return CatDocument{.id = QString::fromLatin1(id), .title = QString::fromUtf8(title), .category = category,
                       .catId = std::move(catId), .date = QDateTime(date, QTime(9, 0)),
                       .fileReference = std::move(fileReference), .notes = u"In the blue binder"_qs,
                       .createdAt = kFiled, .updatedAt = kFiled};
}

inline Cat documentCat(const char* id, const char* registeredName, std::optional<QString> callName = std::nullopt)
{
    return Cat{.id = QString::fromLatin1(id), .registeredName = QString::fromUtf8(registeredName),
               .callName = std::move(callName), .createdAt = kFiled, .updatedAt = kFiled};
}

// Fake repositories, a router standing at "/documents", English texts and the light theme.
class DocumentsScreenTest : public ScreenFixture {
protected:
    // The base is built before the references below are bound, so they name repositories that
    // already exist and live as long as the fixture.
    DocumentsScreenTest() : ScreenFixture(u"/documents"_qs) {}
    FakeCatRepository& cats = fake.repositories.cats;
    FakeDocumentRepository& documents = fake.repositories.documents;
};
