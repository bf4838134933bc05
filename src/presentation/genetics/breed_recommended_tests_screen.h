#pragma once

#include "domain/models/breed.h"

#include <QWidget>

#include <optional>

class AppBar;
class BusyIndicator;
class EmptyState;
class QStackedWidget;
class QVBoxLayout;
struct AppContext;

// "/breeds/:breedId/recommended-tests": the health tests recommended for one built-in
// breed, grouped as required by a registry, recommended by breed clubs, or additional.
class BreedRecommendedTestsScreen : public QWidget {
    Q_OBJECT
public:
    BreedRecommendedTestsScreen(AppContext& context, QString breedId, QWidget* parent = nullptr);

    bool isLoading() const;
    bool showsEmptyState() const;
    EmptyState* emptyState() const { return _empty; }
    QString title() const;
    // The headings and card titles shown, in order ("# heading" for a heading).
    QStringList shownTexts() const;
    QString disclaimer() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _show(const std::optional<Breed>& breed);
    void _retranslate();

    std::optional<Breed> _breed;
    AppBar* _bar;
    QStackedWidget* _body;
    EmptyState* _empty;
    QWidget* _list;
    QVBoxLayout* _column;
};
