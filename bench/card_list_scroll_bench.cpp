// Scrolling a painted card list of 10,000 rows: one repaint of the visible rows per step.
// Scrolling 1,000 rows with photos (camera-sized pictures, one file per row) from top
// to bottom twice: the longest and the median frame of each pass, the frames over 16 ms,
// and the longest time the user-interface thread itself worked on a frame (its own
// processor time, which a busy machine does not stretch).

#include "core/theme/app_fonts.h"
#include "core/theme/apply_app_theme.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"

#include "presentation/parts/avatar_photo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// Processor time of the calling thread.
double threadCpuMs()
{
    // The clock counts only the time the calling thread spent on a processor, so waiting and other
    // threads are left out. 2,500,000 ns gives 2.5 ms.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void fill(QStandardItemModel& model, int rows)
{
    for (int row = 0; row < rows; ++row) {
        // The item is allocated without a parent because appendRow hands it over to the model,
        // which deletes it.
        auto* item = new QStandardItem(QStringLiteral("Cat number %1 of the cattery").arg(row));
        item->setData(QStringLiteral("%1 years").arg(row % 15), CardListDelegate::SubtitleRole);
        item->setData(row % 2 ? QStringLiteral("male") : QStringLiteral("female"), CardListDelegate::AvatarGlyphRole);
        item->setData(QColor(row % 2 ? 0xFF2E1450 : 0xFF765010), CardListDelegate::AvatarBackgroundRole);
        item->setData(QColor(Qt::white), CardListDelegate::AvatarForegroundRole);
        // Rows 0, 7, 14 and so on carry a chip, so the visible rows mix cards with and without
        // one.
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
    // Lets the shown view do its layout, which gives the scroll bar its range. The loop takes a
    // remainder by the bar's maximum, so that must not be zero.
    QCoreApplication::processEvents();
    QImage canvas(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        // Three rows and 17 more pixels per step, so the rows are cut at changing heights at the
        // edges. The remainder leads back towards the top, so the number of passes is not bound to
        // the length of the list.
        value = (value + CardListDelegate::kRowHeight * 3 + 17) % bar->maximum();
        bar->setValue(value);
        canvas.fill(Qt::transparent);
        // Painting into the image happens within this call, so a step holds one whole repaint and
        // does not depend on when a paint event would arrive.
        view.viewport()->render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(ScrollTenThousandRows)->Unit(benchmark::kMillisecond);

// 1,000 photo files: hard links to 20 pictures of 1600 x 1200, each read as a file of its own.
QStringList photoFiles(const QTemporaryDir& dir)
{
    QStringList pictures;
    for (int i = 0; i < 20; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        QPainter p(&image);
        // The hue moves by 17 for each picture, from 0 to 323, so all 20 have different background
        // colours. The stripes keep the JPEG from being one flat area.
        p.fillRect(image.rect(), QColor::fromHsv(i * 17 % 360, 120, 200));
        for (int y = 0; y < 1200; y += 40)
            p.fillRect(QRect(0, y, 1600, 13), QColor::fromHsv((i * 17 + y) % 360, 200, 120));
        // Ends the painting before the image is saved, as the painter still holds the image until
        // then.
        p.end();
        const QString path = dir.filePath(QStringLiteral("picture-%1.jpg").arg(i));
        image.save(path, "JPEG", 85);
        pictures.append(path);
    }
    QStringList files;
    for (int row = 0; row < 1000; ++row) {
        // A thousand paths over 20 stored pictures: rows 3 and 23 share their content but not
        // their path. Hard links need one file system, which the common folder ensures. If a
        // picture was not saved, its link fails and the empty list tells the caller.
        const QString path = dir.filePath(QStringLiteral("photo-%1.jpg").arg(row));
        if (::link(QFile::encodeName(pictures.at(row % 20)).constData(), QFile::encodeName(path).constData()) != 0)
            return {};
        files.append(path);
    }
    return files;
}

void ScrollThousandRowsWithPhotos(benchmark::State& state)
{
    registerAppFonts();
    applyAppTheme(AppTheme::light());
    QTemporaryDir dir;
    const QStringList photos = photoFiles(dir);
    if (photos.isEmpty()) {
        state.SkipWithError("the photo files could not be made");
        return;
    }
    std::vector<double> firstPass, secondPass, firstCpu, secondCpu;
    for (auto _ : state) {
        // The first pass starts with the cache cleared, and the second runs over what the first
        // has left in it.
        clearAvatarPhotoCache();
        QStandardItemModel model;
        fill(model, 1000);
        for (int row = 0; row < 1000; ++row)
            model.item(row)->setData(photos.at(row), CardListDelegate::PhotoPathRole);
        CardListView view;
        view.setModel(&model);
        view.resize(480, 800);
        view.show();
        QCoreApplication::processEvents();
        QScrollBar* bar = view.verticalScrollBar();
        // The pairs hold pointers to the vectors outside the loop, so the report below can read
        // them. Each pass empties its vectors first, so only the last iteration is reported.
        for (auto [pass, cpu] : {std::pair{&firstPass, &firstCpu}, std::pair{&secondPass, &secondCpu}}) {
            pass->clear();
            cpu->clear();
            for (int value = 0; value <= bar->maximum(); value += CardListDelegate::kRowHeight) {
                // One frame: the scroll step, what arrived meanwhile, the repaint.
                QElapsedTimer frame;
                // The processor clock is read before the frame timer starts and again after the
                // timer is read, so its span encloses the measured frame.
                const double cpuBefore = threadCpuMs();
                frame.start();
                bar->setValue(value);
                QCoreApplication::processEvents();
                // repaint paints at once, while update would only ask for a later paint event and
                // leave the painting outside the frame.
                view.viewport()->repaint();
                pass->push_back(frame.nsecsElapsed() / 1e6);
                cpu->push_back(threadCpuMs() - cpuBefore);
            }
        }
    }
    // The vectors are taken by value because sorting destroys the order of the frames. After
    // sorting, the last element is the maximum and the middle one the median; with an even number
    // it is the upper of the two, the third of four. A frame of exactly 16 ms is not counted as
    // over.
    auto report = [&](const char* name, std::vector<double> frames, std::vector<double> cpu) {
        std::sort(frames.begin(), frames.end());
        std::sort(cpu.begin(), cpu.end());
        state.counters[std::string(name) + "_max_ms"] = frames.empty() ? 0 : frames.back();
        state.counters[std::string(name) + "_median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
        state.counters[std::string(name) + "_over_16ms"] = double(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16; }));
        state.counters[std::string(name) + "_cpu_max_ms"] = cpu.empty() ? 0 : cpu.back();
    };
    report("first_pass", firstPass, firstCpu);
    report("second_pass", secondPass, secondCpu);
}
BENCHMARK(ScrollThousandRowsWithPhotos)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object, which picks its platform when it is constructed. No
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
