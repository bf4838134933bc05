// Scrolling a painted card list of 10,000 rows: one repaint of the visible rows per step.

#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

namespace {

void fill(QStandardItemModel& model, int rows)
{
    for (int row = 0; row < rows; ++row) {
        auto* item = new QStandardItem(QStringLiteral("Cat number %1 of the cattery").arg(row));
        item->setData(QStringLiteral("%1 years").arg(row % 15), CardListDelegate::SubtitleRole);
        item->setData(row % 2 ? QStringLiteral("male") : QStringLiteral("female"), CardListDelegate::AvatarGlyphRole);
        item->setData(QColor(row % 2 ? 0xFF2E1450 : 0xFF765010), CardListDelegate::AvatarBackgroundRole);
        item->setData(QColor(Qt::white), CardListDelegate::AvatarForegroundRole);
        if (row % 7 == 0)
            item->setData(QStringLiteral("Retired"), CardListDelegate::ChipTextRole);
        item->setData(row % 3 ? QStringLiteral("star_border") : QStringLiteral("star"), CardListDelegate::TrailingGlyphRole);
        model.appendRow(item);
    }
}

void ScrollTenThousandRows(benchmark::State& state)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    QStandardItemModel model;
    fill(model, 10000);
    CardListView view;
    view.setModel(&model);
    view.resize(480, 800);
    view.show();
    QCoreApplication::processEvents();
    QImage canvas(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + CardListDelegate::kRowHeight * 3 + 17) % bar->maximum();
        bar->setValue(value);
        canvas.fill(Qt::transparent);
        view.viewport()->render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(ScrollTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
