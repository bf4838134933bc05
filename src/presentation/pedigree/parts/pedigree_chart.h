#pragma once

#include "presentation/pedigree/parts/pedigree_columns.h"

#include <QWidget>

#include <memory>

// A cat's pedigree painted as a chart: generations + 1 columns of 176 logical pixels,
// root first, each 72 x 2^generations high, a column's slots sharing its height and each
// slot centring its card; connectors lead from every cat to its two parents' slots.
// Missing ancestors are empty slots; cats that occur more than once are tinted and
// marked. A click on a cat's card emits catTapped(). Ctrl + wheel zooms, as do zoomIn()
// and zoomOut(); the widget takes the zoomed size of the chart.
class PedigreeChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 176;
    static constexpr int kSlotHeight = 72;
    static constexpr int kCardRadius = 8;
    static constexpr double kMinZoom = 0.4;
    static constexpr double kMaxZoom = 2.0;

    explicit PedigreeChart(QWidget* parent = nullptr);
    ~PedigreeChart() override;

    // The tree shown; none shows nothing.
    void setTree(std::shared_ptr<const PedigreeTree> tree);
    const PedigreeTree* tree() const { return _tree.get(); }
    const PedigreeColumns& columns() const { return _columns; }

    double zoom() const { return _zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

    // The chart's size before zooming.
    QSize chartSize() const;
    // A slot and its card in chart coordinates (before zooming).
    QRectF slotRect(int column, int slot) const;
    QRectF cardRect(int column, int slot) const;
    // The centre of a slot's card in widget coordinates.
    QPoint cardCentre(int column, int slot) const;

    QSize sizeHint() const override;

signals:
    void catTapped(const QString& catId);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct SlotRef {
        int column = -1;
        int slot = -1;
        bool isValid() const { return column >= 0; }
        bool operator==(const SlotRef&) const = default;
    };
    SlotRef _catSlotAt(const QPointF& widgetPosition) const;
    const PedigreeNode* _nodeAt(const SlotRef& ref) const;
    void _paintCard(class QPainter& painter, const PedigreeNode* node, const QRectF& card, bool hovered) const;
    void _resize();

    std::shared_ptr<const PedigreeTree> _tree;
    PedigreeColumns _columns;
    double _zoom = 1.0;
    SlotRef _pressed;
    SlotRef _hovered;
};
