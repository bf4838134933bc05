#pragma once

#include "domain/models/cat.h"
#include "repositories/subscription.h"

#include <QWidget>

#include <memory>
#include <optional>

class AppBar;
class BusyIndicator;
class CoiCard;
class KitLabel;
class PedigreeChart;
class PedigreeTree;
class QActionGroup;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolButton;
struct AppContext;

// "/cats/:catId/pedigree": one cat's ancestry as a chart of 3 to 6 generations under the
// card with its coefficient of inbreeding. Follows the cat record; every change of it and
// every choice of generations builds the tree anew, and only the tree of the latest
// request is shown. A tap on an ancestor opens its profile.
class PedigreeViewScreen : public QWidget {
    Q_OBJECT
public:
    PedigreeViewScreen(AppContext& context, const QString& catId, QWidget* parent = nullptr);
    ~PedigreeViewScreen() override;

    static constexpr int kDefaultGenerations = 3;
    static const QList<int>& generationChoices();

    int generations() const { return _generations; }
    void setGenerations(int generations);

    AppBar* appBar() const { return _bar; }
    QToolButton* generationsButton() const { return _generationsButton; }
    QMenu* generationsMenu() const { return _menu; }
    PedigreeChart* chart() const { return _chart; }
    CoiCard* coiCard() const { return _coi; }
    // The body shown now: the progress indicator, the not-found text, the failure text or
    // the chart's scrolling column.
    QWidget* shownContent() const;
    QWidget* notFoundContent() const;
    QWidget* failedContent() const;
    QWidget* chartContent() const;
    // The tree shown, none before the first.
    const PedigreeTree* tree() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _showCat(const std::optional<Cat>& cat);
    void _buildTree();
    void _showTree(const std::shared_ptr<const PedigreeTree>& tree);
    void _openCat(const QString& catId);
    void _retranslate();

    AppContext& _context;
    const QString _catId;
    std::optional<Cat> _cat;
    int _generations = kDefaultGenerations;
    quint64 _request = 0;
    std::shared_ptr<const PedigreeTree> _tree;

    AppBar* _bar;
    QToolButton* _generationsButton;
    QMenu* _menu;
    QActionGroup* _choices;
    QStackedWidget* _body;
    BusyIndicator* _progress;
    KitLabel* _notFound;
    KitLabel* _failed;
    QScrollArea* _scroll;
    CoiCard* _coi;
    QScrollArea* _sideways;
    PedigreeChart* _chart;
    Subscription _watch;  // last: dropped before the widgets go
};
