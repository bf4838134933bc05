/*
 * Shows a main photo and a strip of additional ones, and turns clicks into requests to the form. A
 * pick runs in two asynchronous steps, the platform's picker and then the storage's copy, and the
 * busy flag is held across both. Results leave as signals: the shown photos change when the form
 * answers with setPhotos(), which refreshes the avatar, texts and buttons and rebuilds the strip
 * if its list differs. The shared session outlives the widget while a copy runs, so a late copy
 * can still be recorded and deleted.
 */
#include "presentation/cats/parts/cat_photo_picker.h"

#include "core/data/app_context.h"
#include "core/platform/picture_picker_service.h"
#include "core/theme/app_theme.h"
#include "core/theme/apply_app_theme.h"
#include "l10n/app_localizations.h"
#include "presentation/cats/parts/photo_tile.h"
#include "presentation/parts/avatar.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/snack_bar.h"
#include "services/photos/photo_storage_service.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

constexpr int kAvatarDiameter = 112;
constexpr int kThumbnail = 80;

// The outlined tile with a plus at the end of the strip.
class AddTile : public QToolButton {
public:
    explicit AddTile(QWidget* parent = nullptr) : QToolButton(parent)
    {
        setFixedSize(kThumbnail, kThumbnail);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppTheme& theme = currentAppTheme();
        const QColor ink = isEnabled() ? theme.accentInk() : withOpacity(theme.onSurface(), 0.38);
        // The brush set here fills the outline drawn below, which gives the hover tint; without
        // hover the painter's default brush leaves the tile unfilled.
        if (underMouse() && isEnabled())
            painter.setBrush(withOpacity(theme.accentInk(), 0.08));
        painter.setPen(QPen(isEnabled() ? theme.outline() : withOpacity(theme.onSurface(), 0.12), 1));
        // The half-pixel inset centres the 1-pixel line on whole pixels. The 2-pixel focus ring
        // below is inset by 1 for the same reason, and neither is cut off at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        paintKitGlyph(&painter, QRectF(rect().center() - QPointF(14, 14), QSizeF(28, 28)), u"add"_qs, ink);
        if (hasFocus()) {
            // Without this the hover tint would be filled a second time, over the glyph.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(theme.accentInk(), 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        }
    }
};

}  // namespace

// The layout _stripRow is built on _strip, so _strip must stay declared before it in the header:
// members are initialised in declaration order, whatever the order of this list. The widgets made
// here without a parent get one when they enter a layout or the scroll area.
CatPhotoPicker::CatPhotoPicker(AppContext& context, std::shared_ptr<PhotoSession> session, QWidget* parent)
    : QWidget(parent),
      _context(context),
      _session(std::move(session)),
      _avatar(new Avatar(kAvatarDiameter)),
      _choose(new QPushButton),
      _remove(new QPushButton),
      _heading(new KitLabel(themeTextFont(&TextTheme::titleSmall), &AppTheme::onSurface)),
      _strip(new QWidget),
      _stripRow(new QHBoxLayout(_strip)),
      _add(new AddTile)
{
    setObjectName(u"catPhotoPicker"_qs);
    _avatar->setObjectName(u"catPhotoAvatar"_qs);
    _avatar->setGlyph(u"add_a_photo"_qs);
    _avatar->setColors([](const AppTheme& t) { return t.scheme().primaryContainer; },
                       [](const AppTheme& t) { return t.scheme().primary; });
    _avatar->setCursor(Qt::PointingHandCursor);
    _avatar->installEventFilter(this);

    _choose->setObjectName(u"catPhotoChoose"_qs);
    _remove->setObjectName(u"catPhotoRemove"_qs);
    _choose->setProperty("kind", u"text"_qs);
    _remove->setProperty("kind", u"text"_qs);
    connect(_choose, &QPushButton::clicked, this, &CatPhotoPicker::pickMainPhoto);
    connect(_remove, &QPushButton::clicked, this, &CatPhotoPicker::removeMainPhoto);

    _heading->setText(&L::catFormAdditionalPhotosTitle);
    _add->setObjectName(u"catPhotoAdd"_qs);
    connect(_add, &QToolButton::clicked, this, &CatPhotoPicker::addAdditionalPhoto);

    _stripRow->setContentsMargins(0, 0, 0, 0);
    _stripRow->setSpacing(8);
    auto* scroller = new QScrollArea;
    scroller->setObjectName(u"catPhotoStrip"_qs);
    scroller->setWidget(_strip);
    // The strip keeps the size _showStrip() gives it, so a long one scrolls sideways instead of
    // being squeezed into the viewport.
    scroller->setWidgetResizable(false);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The extra 14 pixels leave room under the thumbnails for the horizontal bar, as the strip
    // cannot be scrolled vertically.
    scroller->setFixedHeight(kThumbnail + 14);
    scroller->viewport()->setAutoFillBackground(false);
    _strip->setAutoFillBackground(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(_choose);
    buttons->addWidget(_remove);
    buttons->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(_avatar, 0, Qt::AlignHCenter);
    column->addLayout(buttons);
    column->addSpacing(4);
    column->addWidget(_heading);
    column->addWidget(scroller);

    _retranslate();
    // Needed although setPhotos() follows: with an empty list setPhotos() sees no difference and
    // skips the strip, and the add tile would never be placed in it.
    _showStrip();
    setPhotos(std::nullopt, {});
}

// Takes the state the form holds; it emits none of the photo signals, so the form can call it from
// the slots of those signals.
void CatPhotoPicker::setPhotos(const std::optional<QString>& mainPhoto, const QStringList& additionalPhotos)
{
    _main = mainPhoto;
    _avatar->setPhotoPath(_main.value_or(QString()));
    _remove->setVisible(_main.has_value());
    // The Choose or Change wording depends on whether there is a main photo, not just on the
    // language.
    _retranslate();
    // An unchanged list keeps its cells, so a new main photo alone does not rebuild the
    // thumbnails.
    if (_additional != additionalPhotos || _thumbnailRemoves.size() != additionalPhotos.size()) {
        _additional = additionalPhotos;
        _showStrip();
    }
    // Remove buttons from a rebuilt strip start out enabled, so the current state is applied
    // again. The flag itself does not change, so busyChanged is not emitted.
    _setBusy(_busy);
}

// Rebuilds the strip from _additional: the old cells go, one new cell is made per path, and the
// same add tile is put back at the end.
void CatPhotoPicker::_showStrip()
{
    while (QLayoutItem* item = _stripRow->takeAt(0)) {
        // Deletion is deferred because this can run inside the click of a remove button in one of
        // these cells, when the form answers the signal with setPhotos(). Deleting the cell at
        // once would destroy the button while it is still emitting.
        if (QWidget* w = item->widget(); w && w != _add)
            w->deleteLater();
        // takeAt() hands over the layout item, which must be deleted here; this leaves its widget
        // alone.
        delete item;
    }
    // The buttons go with their cells, so the old pointers must not stay for _setBusy() or
    // _retranslate() to use.
    _thumbnailRemoves.clear();
    for (const QString& path : std::as_const(_additional)) {
        auto* cell = new QWidget;
        cell->setFixedSize(kThumbnail, kThumbnail);
        auto* tile = new PhotoTile(path, QSize(kThumbnail, kThumbnail), 8, cell);
        tile->move(0, 0);
        auto* remove = new QToolButton(cell);
        remove->setObjectName(u"catPhotoThumbnailRemove"_qs);
        remove->setIcon(kitGlyphIcon(u"cancel"_qs, currentAppTheme().scheme().onSurface));
        remove->setIconSize(QSize(20, 20));
        remove->setFixedSize(28, 28);
        remove->setAutoRaise(true);
        remove->setToolTip(L::of(this).catFormRemovePhoto());
        remove->setAccessibleName(L::of(this).catFormRemovePhoto());
        // The top right corner: 80 - 28 = 52. The button is created after the tile and so lies
        // above it.
        remove->move(kThumbnail - 28, 0);
        remove->setProperty("photoPath", path);
        // The path is captured by value, so the signal's argument stays valid even if a slot
        // replaces _additional during the emit.
        connect(remove, &QToolButton::clicked, this, [this, path] {
            if (!_busy)
                emit additionalPhotoRemoved(path);
        });
        _thumbnailRemoves.append(remove);
        _stripRow->addWidget(cell);
        // Shown now, so that the strip is measured with it.
        cell->show();
    }
    _stripRow->addWidget(_add);
    // Shown after the layout has made it a child of the strip; before that, show() would open it
    // as a window of its own.
    _add->show();
    // The scroll area does not resize the strip, so it is sized here to its content: two photos
    // and the add tile take 3 * 80 + 2 * 8 = 256 pixels.
    _strip->adjustSize();
}

void CatPhotoPicker::pickMainPhoto()
{
    _pick(Target::main);
}

void CatPhotoPicker::addAdditionalPhoto()
{
    _pick(Target::additional);
}

void CatPhotoPicker::removeMainPhoto()
{
    if (_busy || !_main)
        return;
    // _main is left as it is: the old photo stays on show until the form passes the new state to
    // setPhotos().
    emit mainPhotoChanged(std::nullopt);
}

// Runs one pick for either target. Without a picker service, a session or a photo storage it does
// nothing, and so does a second call while one is running.
void CatPhotoPicker::_pick(Target target)
{
    PicturePickerService* picker = _context.platform.picturePicker;
    if (_busy || !picker || !_session || !_session->photos)
        return;
    // Set before the picker opens, so that no second pick can start while the first waits for an
    // answer. Every way out of the steps below that leaves the picker alive must clear it again.
    _setBusy(true);
    QPointer<CatPhotoPicker> self(this);
    // The steps hold their own share of the session, which keeps it alive when both the form and
    // the picker are gone.
    std::shared_ptr<PhotoSession> session = _session;
    picker->pickPicture(window())
        .then(this,
              [self, session, target](const std::optional<QString>& picked) {
                  // No picture was chosen; that is not an error, so no message is shown.
                  if (!picked) {
                      self->_setBusy(false);
                      return;
                  }
                  // The copy is followed by the application, not by this picker: a copy
                  // that lands after the form closed is deleted.
                  session->photos->storePhoto(*picked)
                      .then(QCoreApplication::instance(),
                            [self, session, target](const QString& copy) {
                                // Recorded before the check below, so the session lists a late
                                // copy too.
                                session->copies.append(copy);
                                // Either condition is enough: the session may be closed while the
                                // widget still exists, or the widget may be gone while the session
                                // is still open.
                                if (!session->open || !self) {
                                    session->photos->deletePhoto(copy, session->ownerCatId);
                                    return;
                                }
                                // Cleared before the result is reported, so a slot of the photo
                                // signal finds the picker idle.
                                self->_setBusy(false);
                                if (target == Target::main)
                                    emit self->mainPhotoChanged(copy);
                                else
                                    emit self->additionalPhotoAdded(copy);
                            })
                      .onFailed(QCoreApplication::instance(), [self] {
                          // A failed copy skips the step above, so the session gains no entry, and
                          // just the busy state and the message are left to handle.
                          if (!self)
                              return;
                          self->_setBusy(false);
                          SnackBar::showMessage(self, &L::catFormPhotoUnreadable);
                      });
              })
        .onFailed(this, [self] {
            // Reached when the picker itself fails. A failed copy does not arrive here, because
            // its chain is not returned from the step above and has its own handler.
            if (self)
                self->_setBusy(false);
        });
}

// Applies the enabled states on every call, even when the flag stays the same, because the strip
// may have new buttons; the signal is sent on a real change.
void CatPhotoPicker::_setBusy(bool busy)
{
    const bool changed = _busy != busy;
    _busy = busy;
    // Picking needs both services. Removing needs neither, so the remove buttons below depend on
    // the busy flag alone.
    const bool enabled = !busy && _session && _session->photos && _context.platform.picturePicker;
    _choose->setEnabled(enabled);
    _remove->setEnabled(!busy);
    _add->setEnabled(enabled);
    _avatar->setEnabled(enabled);
    for (QToolButton* remove : std::as_const(_thumbnailRemoves))
        remove->setEnabled(!busy);
    if (changed)
        emit busyChanged(busy);
}

bool CatPhotoPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _avatar && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Like a button, the avatar counts a release inside it as a click, and moving off before
        // letting go cancels. The checks in _pick() hold here as well.
        if (mouse->button() == Qt::LeftButton && _avatar->rect().contains(mouse->position().toPoint()))
            pickMainPhoto();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CatPhotoPicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The remove icons are drawn in a theme colour when they are made, so a new style or palette
    // needs new icons, while a new language needs just the texts.
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    else if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        for (QToolButton* remove : std::as_const(_thumbnailRemoves))
            remove->setIcon(kitGlyphIcon(u"cancel"_qs, currentAppTheme().scheme().onSurface));
}

void CatPhotoPicker::_retranslate()
{
    const L& l = L::of(this);
    _choose->setText(_main ? l.catFormChangePhoto() : l.catFormChoosePhoto());
    _remove->setText(l.catFormRemovePhoto());
    _avatar->setToolTip(_main ? l.catFormChangePhoto() : l.catFormChoosePhoto());
    for (QToolButton* remove : std::as_const(_thumbnailRemoves)) {
        remove->setToolTip(l.catFormRemovePhoto());
        remove->setAccessibleName(l.catFormRemovePhoto());
    }
}
