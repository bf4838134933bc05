#pragma once

#include "presentation/cats/parts/photo_session.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class Avatar;
class KitLabel;
class QHBoxLayout;
class QPushButton;
class QToolButton;
struct AppContext;

// The cat form's photos: the main photo in a round avatar with Choose / Change and
// Remove, and a strip of additional photos with a remove button each and an add tile.
// Picked pictures are copied through the photo storage; the picker never deletes a copy
// and reports every change to the form, which keeps the paths. While a pick or a copy
// runs the picker takes no other action.
class CatPhotoPicker : public QWidget {
    Q_OBJECT
public:
    CatPhotoPicker(AppContext& context, std::shared_ptr<PhotoSession> session, QWidget* parent = nullptr);

    void setPhotos(const std::optional<QString>& mainPhoto, const QStringList& additionalPhotos);
    bool isBusy() const { return _busy; }

    Avatar* avatar() const { return _avatar; }
    QPushButton* chooseButton() const { return _choose; }
    QPushButton* removeButton() const { return _remove; }
    QToolButton* addTile() const { return _add; }
    // The remove buttons of the additional photos, in list order.
    QList<QToolButton*> thumbnailRemoveButtons() const { return _thumbnailRemoves; }

    void pickMainPhoto();
    void removeMainPhoto();
    void addAdditionalPhoto();

signals:
    void mainPhotoChanged(const std::optional<QString>& path);
    void additionalPhotoAdded(const QString& path);
    void additionalPhotoRemoved(const QString& path);
    void busyChanged(bool busy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Target { main, additional };
    void _pick(Target target);
    void _setBusy(bool busy);
    void _showStrip();
    void _retranslate();

    AppContext& _context;
    std::shared_ptr<PhotoSession> _session;
    std::optional<QString> _main;
    QStringList _additional;
    bool _busy = false;

    Avatar* _avatar;
    QPushButton* _choose;
    QPushButton* _remove;
    KitLabel* _heading;
    QWidget* _strip;
    QHBoxLayout* _stripRow;
    QToolButton* _add;
    QList<QToolButton*> _thumbnailRemoves;
};
