// Renders every part of the kit in the light and the dark theme to PNG files under the
// build folder's test output, for looking at. Not part of the suite: scripts/screenshots runs it.

#include "kit_test_support.h"

#include "presentation/common/app_bar.h"
#include "presentation/parts/avatar.h"
#include "presentation/parts/avatar_photo.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/confirm_dialog.h"
#include "presentation/parts/date_field.h"
#include "presentation/parts/date_picker_dialog.h"
#include "presentation/parts/filter_chip.h"
#include "presentation/parts/notice_box.h"
#include "presentation/parts/snack_bar.h"
#include "presentation/parts/text_area_field.h"
#include "presentation/parts/text_field.h"
#include "presentation/parts/card.h"
#include "presentation/parts/card_list_delegate.h"
#include "presentation/parts/card_list_view.h"
#include "presentation/parts/drop_down.h"
#include "presentation/parts/empty_state.h"
#include "presentation/parts/extended_fab.h"
#include "presentation/parts/kit_glyph.h"
#include "presentation/parts/kit_label.h"
#include "presentation/parts/list_tile.h"
#include "presentation/parts/status_chip.h"

#include "support/fake_app_context.h"
#include "support/wait_until.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The top byte is the alpha. QColor built from a QRgb ignores it and gives an opaque colour, so
// these values work the same in setColors and in the model's colour roles.
constexpr QRgb kFemale = 0xFF765010;
constexpr QRgb kMale = 0xFF2E1450;

// Wraps a constant in the callable form that setColors takes. The theme argument is ignored, so
// the avatar keeps this colour in the light and in the dark pass. The colour is captured by value,
// so the result can outlive the call.
ThemeColor fixed(QRgb color)
{
    return [color](const AppTheme&) { return QColor(color); };
}

// Section titles go in as plain text and not as catalog entries. The label is made without a
// parent, and the caller's layout takes it over when it is added.
KitLabel* heading(const QString& text)
{
    auto* label = new KitLabel(themeTextFont(&TextTheme::titleSmall), &AppTheme::onSurfaceVariant);
    label->setText(UiText::plain(text));
    return label;
}

// Reads the current theme once and stores its page colour in the palette, so the theme must be
// applied before this runs. Nothing here updates the colour if the theme changes later.
QWidget* page()
{
    auto* widget = new QWidget;
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setAutoFillBackground(true);
    // The palette is copied, changed and set back, as palette() gives only a const reference.
    // Window is the role that autoFillBackground paints for a plain widget.
    QPalette shades = widget->palette();
    shades.setColor(QPalette::Window, currentAppTheme().pageBackground());
    widget->setPalette(shades);
    return widget;
}

// The icon is made with the accent ink of the theme in force at the time of the call, so a star
// made before applyAppTheme would keep the earlier theme's ink.
QToolButton* star(bool on)
{
    auto* button = new QToolButton;
    button->setIcon(kitGlyphIcon(on ? u"star"_s : u"star_border"_s, currentAppTheme().accentInk()));
    button->setIconSize(QSize(24, 24));
    return button;
}

// Builds one cat row as a real widget, the counterpart of the rows that fillModel gives to the
// painted list. The card comes back without a parent and belongs to whatever layout it is added
// to. An empty photo path stands for a cat without a picture.
QWidget* catCard(const QString& name, const QString& age, bool male, const QString& photo, bool retired, bool favourite)
{
    auto* card = new Card(nullptr, 0);
    auto* tile = new ListTile;
    auto* avatar = new Avatar(40);
    avatar->setPhotoPath(photo);
    avatar->setGlyph(male ? u"male"_s : u"female"_s);
    avatar->setColors(fixed(male ? kMale : kFemale), fixed(0xFFFFFFFF));
    tile->setLeading(avatar);
    tile->setTitle(UiText::plain(name));
    tile->setSubtitle(UiText::plain(age));
    if (retired)
        tile->addTrailing(new StatusChip(&AppLocalizations::catsRetired));
    // The star is added after the optional chip, so a retired cat gets the chip first and the star
    // second.
    tile->addTrailing(star(favourite));
    tile->setClickable(true);
    card->addWidget(tile);
    return card;
}

// Builds the page from a bar on top and three columns below it. The root has no parent and belongs
// to the caller. The list view does not take over the model, so the model must outlive the root,
// and it must already hold at least three rows, because row 2 is marked as pressed here.
QWidget* buildGallery(AppContext& context, const QString& photo, QStandardItemModel* model)
{
    QWidget* root = page();
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new AppBar(context);
    bar->setTitle(u"My Cats"_s);
    bar->addGlyphAction(u"check"_s, &AppLocalizations::commonSave);
    bar->addGlyphAction(u"delete_outline"_s, &AppLocalizations::commonDelete);
    outer->addWidget(bar);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(24, 16, 24, 24);
    columns->setSpacing(24);
    // The stretch of 1 gives the columns the height that the bar leaves free.
    outer->addLayout(columns, 1);

    // Column 1: tiles, cards, avatars, chips.
    auto* first = new QVBoxLayout;
    first->setSpacing(8);
    first->addWidget(heading(u"Cards and list tiles"_s));
    first->addWidget(catCard(u"Aria of Moonfield"_s, u"3 years"_s, false, QString(), false, true));
    first->addWidget(catCard(u"Bruno"_s, u"7 years"_s, true, photo, true, false));
    first->addWidget(catCard(u"A cat with a very long registered name that does not fit"_s, u"Age unknown"_s, true,
                             QString(), false, false));
    auto* settings = new Card(nullptr, 4);
    for (const char* glyph : {"pregnant_woman_outlined", "gavel_outlined"}) {
        auto* row = new ListTile;
        row->setLeadingGlyph(QString::fromLatin1(glyph));
        // Takes the part before the first underscore as the title: "pregnant_woman_outlined"
        // becomes "pregnant" and "gavel_outlined" becomes "gavel".
        row->setTitle(UiText::plain(QString::fromLatin1(glyph).section(u'_', 0, 0)));
        row->setClickable(true);
        settings->addWidget(row);
    }
    auto* kittens = new ListTile;
    kittens->setLeadingGlyph(kKittenFaceGlyph);
    kittens->setTitle(&AppLocalizations::navKittens);
    kittens->setSelected(true);
    kittens->setClickable(true);
    settings->addWidget(kittens);
    first->addWidget(settings);

    first->addWidget(heading(u"Avatars"_s));
    auto* avatars = new QHBoxLayout;
    avatars->setSpacing(12);
    // The row holds one avatar for each kind of content: a photo, initials, a glyph in the default
    // colours, a glyph in fixed colours, and a photo path that leads nowhere.
    auto* photoAvatar = new Avatar(56);
    photoAvatar->setPhotoPath(photo);
    avatars->addWidget(photoAvatar);
    auto* initials = new Avatar(56);
    initials->setInitials(Avatar::initialsOf(u"maria lopez"_s));
    avatars->addWidget(initials);
    auto* face = new Avatar(56);
    face->setGlyph(kKittenFaceGlyph);
    avatars->addWidget(face);
    auto* female = new Avatar(40);
    female->setGlyph(u"female"_s);
    female->setColors(fixed(kFemale), fixed(0xFFFFFFFF));
    avatars->addWidget(female);
    // The path does not exist, so the read cannot succeed. A glyph and colours are set as well, to
    // see what the avatar draws in that case.
    auto* broken = new Avatar(40);
    broken->setPhotoPath(u"/no/such/photo.jpg"_s);
    broken->setGlyph(u"male"_s);
    broken->setColors(fixed(kMale), fixed(0xFFFFFFFF));
    avatars->addWidget(broken);
    avatars->addStretch();
    first->addLayout(avatars);

    first->addWidget(heading(u"Status chips"_s));
    auto* chips = new QHBoxLayout;
    chips->addWidget(new StatusChip(&AppLocalizations::catsRetired));
    chips->addWidget(new StatusChip(UiText::plain(u"Pending"_s), StatusChip::Tone::Accent));
    auto* error = new StatusChip(UiText::plain(u"Overdue"_s), StatusChip::Tone::Error);
    error->setGlyph(u"error_outline"_s);
    chips->addWidget(error);
    chips->addStretch();
    first->addLayout(chips);
    first->addWidget(heading(u"Filter chips"_s));
    auto* filters = new QHBoxLayout;
    // The same chip is added twice, unchecked and then checked, so the two states can be compared
    // side by side. The third has a plain text and no glyph.
    filters->addWidget(new FilterChip(&AppLocalizations::catsFavoritesOnly, u"star_border"_s));
    auto* on = new FilterChip(&AppLocalizations::catsFavoritesOnly, u"star_border"_s);
    on->setChecked(true);
    filters->addWidget(on);
    filters->addWidget(new FilterChip(UiText::plain(u"Queens"_s)));
    filters->addStretch();
    first->addLayout(filters);
    // The stretch takes the spare height at the end of the column, so the parts above keep
    // together at the top and are not spread apart.
    first->addStretch();
    columns->addLayout(first, 1);

    // Column 2: form fields.
    auto* second = new QVBoxLayout;
    second->setSpacing(12);
    second->addWidget(heading(u"Fields"_s));
    auto* search = new TextField;
    search->setPlaceholder(&AppLocalizations::catsSearchHint);
    search->setLeadingGlyph(u"search"_s);
    second->addWidget(search);
    auto* name = new TextField;
    name->setLabel(&AppLocalizations::catFormRegisteredName);
    name->setError(&AppLocalizations::errorMissingRegisteredName);
    second->addWidget(name);
    auto* titles = new TextField;
    titles->setLabel(&AppLocalizations::catFormTitles);
    titles->setHelper(&AppLocalizations::catFormTitlesHelper);
    titles->setText(u"GIC, CH"_s);
    second->addWidget(titles);
    auto* notes = new TextAreaField(3);
    notes->setLabel(&AppLocalizations::catFormNotes);
    notes->setText(u"Calm with other cats.\nLoves the garden."_s);
    second->addWidget(notes);
    auto* born = new DateField;
    born->setLabel(&AppLocalizations::catFormDateOfBirth);
    born->setDate(QDate(2021, 4, 9));
    second->addWidget(born);
    // No date is set on this one, to see the field while it is empty.
    auto* mated = new DateField;
    mated->setLabel(&AppLocalizations::breedingFormMatingDate);
    second->addWidget(mated);
    // The error is set by hand and does not come from comparing the date with today, so the
    // picture keeps its meaning even once 2031 has begun.
    auto* future = new DateField;
    future->setLabel(&AppLocalizations::catFormDateOfBirth);
    future->setDate(QDate(2031, 1, 1));
    future->setClearable(false);
    future->setError(&AppLocalizations::errorFutureDateOfBirth);
    second->addWidget(future);
    auto* breed = new DropDown;
    breed->setLabel(&AppLocalizations::catFormBreed);
    // An entry pairs a value with a text. The nullopt entry stands for no choice, and setValue
    // below names the value "ragdoll", not the text "Ragdoll".
    breed->setItems({{std::nullopt, &AppLocalizations::catFormSelectBreed},
                     {u"maine-coon"_s, UiText::plain(u"Maine Coon"_s)},
                     {u"ragdoll"_s, UiText::plain(u"Ragdoll"_s)}});
    breed->setValue(u"ragdoll"_s);
    second->addWidget(breed);
    auto* sire = new DropDown;
    sire->setLabel(&AppLocalizations::catFormSire);
    sire->setItems({{std::nullopt, &AppLocalizations::catFormSelectCat}, {u"c1"_s, UiText::plain(u"Bruno"_s)}});
    sire->setValue(u"c1"_s);
    sire->setError(&AppLocalizations::errorCatIsOwnParent);
    second->addWidget(sire);
    auto* blood = new DropDown;
    blood->setLabel(&AppLocalizations::catFormBloodType);
    blood->setHelper(&AppLocalizations::catFormBloodTypeHelper);
    blood->setItems({{u"unknown"_s, &AppLocalizations::bloodTypeUnknown}, {u"a"_s, &AppLocalizations::bloodTypeA}});
    blood->setValue(u"unknown"_s);
    second->addWidget(blood);
    second->addStretch();
    columns->addLayout(second, 1);

    // Column 3: the painted list with its button, and the empty state.
    auto* third = new QVBoxLayout;
    third->setSpacing(8);
    third->addWidget(heading(u"Painted list"_s));
    auto* listPage = new QWidget;
    listPage->setMinimumHeight(330);
    auto* listColumn = new QVBoxLayout(listPage);
    listColumn->setContentsMargins(0, 0, 0, 0);
    auto* list = new CardListView;
    list->setModel(model);
    list->setBottomClearance(ExtendedFab::kFabClearance);
    // One row drawn pressed, to see the press layer.
    list->cardDelegate()->setPressed(model->index(2, 0), false);
    listColumn->addWidget(list);
    // The button is a child of listPage but is not put in its layout, since it floats over the
    // list. The parent keeps it alive, so the pointer need not be stored.
    new ExtendedFab(u"add"_s, &AppLocalizations::catsAddCat, listPage);
    // Spare height in this column is shared 3 to 2 between the list and the empty state below. The
    // other parts have no stretch.
    third->addWidget(listPage, 3);
    third->addWidget(heading(u"Notices"_s));
    third->addWidget(new NoticeBox(NoticeBox::Tone::Info, &AppLocalizations::niRiskUnknownBody));
    third->addWidget(new NoticeBox(NoticeBox::Tone::Warning, UiText::plain(u"A type B queen with a type A tom: kittens at risk."_s)));
    third->addWidget(new NoticeBox(NoticeBox::Tone::Error, &AppLocalizations::errorFixBeforeSaving));
    auto* busyRow = new QHBoxLayout;
    busyRow->addWidget(heading(u"Busy"_s));
    busyRow->addWidget(new BusyIndicator(40));
    busyRow->addWidget(new BusyIndicator(24));
    busyRow->addStretch();
    third->addLayout(busyRow);
    third->addWidget(heading(u"Empty state"_s));
    auto* empty = new EmptyState;
    empty->setGlyph(u"pets"_s);
    empty->setTitle(&AppLocalizations::catsEmptyTitle);
    empty->setBody(&AppLocalizations::catsEmptyBody);
    empty->setAction(&AppLocalizations::catsAddCat);
    third->addWidget(empty, 2);
    // Replaces the action set above with an empty UiText, so the picture shows the part as it is
    // after this second call.
    empty->setAction(UiText());
    columns->addLayout(third, 1);
    return root;
}

// Adds one item per cat, with the name as the item's text and the rest under the delegate's roles.
// The order matters to buildGallery, which presses row 2: counted from 0, that is Cleo. Run it
// after applyAppTheme, as the star colour is read from the current theme and stored as a fixed
// value.
void fillModel(QStandardItemModel* model, const QString& photo)
{
    const struct {
        const char* name;
        const char* age;
        bool male;
        bool photo;
        bool retired;
        bool favourite;
    } rows[] = {
        {"Aria", "3 years", false, false, false, true},  {"Bruno", "7 years", true, true, true, false},
        {"Cleo", "0 years", false, false, false, false}, {"Dante", "Age unknown", true, false, false, true},
        {"Elsa", "1 year", false, false, false, false},  {"Felix", "2 years", true, false, false, false},
    };
    for (const auto& row : rows) {
        auto* item = new QStandardItem(QString::fromLatin1(row.name));
        item->setData(QString::fromLatin1(row.age), CardListDelegate::SubtitleRole);
        item->setData(row.male ? u"male"_s : u"female"_s, CardListDelegate::AvatarGlyphRole);
        item->setData(QColor(row.male ? kMale : kFemale), CardListDelegate::AvatarBackgroundRole);
        item->setData(QColor(Qt::white), CardListDelegate::AvatarForegroundRole);
        // A cat without a photo leaves the role unset, so the model returns an invalid QVariant
        // for it and not an empty path. The chip role works the same way.
        if (row.photo)
            item->setData(photo, CardListDelegate::PhotoPathRole);
        if (row.retired)
            item->setData(u"Retired"_s, CardListDelegate::ChipTextRole);
        item->setData(row.favourite ? u"star"_s : u"star_border"_s, CardListDelegate::TrailingGlyphRole);
        item->setData(QColor(currentAppTheme().accentInk()), CardListDelegate::TrailingColorRole);
        model->appendRow(item);
    }
}

// A striped picture in place of a cat photo.
QString writePhoto(const QTemporaryDir& folder)
{
    // The stripes run diagonally and are 20 steps wide along x + y: sums 0 to 19 give the dark
    // brown, 20 to 39 the light one, 40 to 59 the dark one again.
    QImage image(240, 180, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, ((x + y) / 20) % 2 ? 0xFFB07A3A : 0xFF5A3A20);
    // The file lives in the temporary folder, which deletes its contents when it is destroyed, so
    // the folder must outlast every read of the returned path.
    const QString path = folder.filePath(u"cat.png"_s);
    image.save(path);
    return path;
}

class KitGallery : public KitTest {};

} // namespace

// GoogleTest skips a test with the DISABLED_ prefix unless it is told to run disabled ones too.
// Each theme yields four pictures: the gallery, the date picker, an open drop-down and the confirm
// dialog, eight files in all. The checks cover only the photo reads and the saving; how the parts
// look is left to the eye.
TEST_F(KitGallery, DISABLED_RendersEveryPartInBothThemes)
{
    FakeAppContext fakes;
    AppContext context = fakes.context();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString photo = writePhoto(folder);
    const QString output = QStringLiteral(KESTOVA_TEST_OUTPUT_DIR);
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    QDir().mkpath(output);
    for (const auto& [name, theme] : {std::pair{"light", AppTheme::light()}, std::pair{"dark", AppTheme::dark()}}) {
        // The theme comes first in each pass, because page, star and fillModel copy colours out of
        // it while they build.
        applyAppTheme(theme);
        // Declared before the gallery, so it is destroyed after it and the list view never points
        // at a dead model.
        QStandardItemModel model;
        fillModel(&model, photo);
        std::unique_ptr<QWidget> gallery(buildGallery(context, photo, &model));
        // At this width the margins and gaps take 24 + 24 + 24 + 24 = 96, which leaves 1224, or
        // 408 for each column if none needs more.
        gallery->resize(1320, 1080);
        gallery->show();
        SnackBar::showMessage(gallery.get(), &AppLocalizations::errorFixBeforeSaving, UiText::plain(u"Undo"_s), [] {});
        QCoreApplication::processEvents();
        // The photos are read once painted.
        gallery->grab();
        // The first grab is thrown away: its painting is what starts the photo reads. Only after
        // the wait does the second grab find them done, so dropping either step could save a
        // picture without photos.
        EXPECT_TRUE(waitUntil([] { return !avatarPhotosPending(); }));
        // The arg call binds to the literal before the plus does, so a percent sign in the output
        // path is left alone.
        const QString file = output + u"/kit-gallery-%1.png"_s.arg(QString::fromLatin1(name));
        EXPECT_TRUE(gallery->grab().save(file)) << file.toStdString();

        // The last date follows the clock while the other two are fixed. The dialog is opened with
        // show and not exec, which would block the test until someone closed it.
        DatePickerDialog picker(QDate(2024, 5, 17), QDate(1990, 1, 1), QDate::currentDate().addDays(1));
        picker.show();
        QCoreApplication::processEvents();
        const QString pickerFile = output + u"/kit-date-picker-%1.png"_s.arg(QString::fromLatin1(name));
        EXPECT_TRUE(picker.grab().save(pickerFile)) << pickerFile.toStdString();

        // An open drop-down over its field.
        QWidget popupPage;
        popupPage.setAutoFillBackground(true);
        auto* popupColumn = new QVBoxLayout(&popupPage);
        auto* sex = new DropDown;
        sex->setLabel(&AppLocalizations::catFormSex);
        sex->setItems({{u"female"_s, &AppLocalizations::catsSexFemale}, {u"male"_s, &AppLocalizations::catsSexMale}});
        sex->setValue(u"male"_s);
        popupColumn->addWidget(sex);
        popupColumn->addStretch();
        popupPage.resize(360, 220);
        popupPage.show();
        // The popup of a combo box is normally a window of its own, so grabbing the page does not
        // include it. It is therefore grabbed separately and painted onto the page's picture
        // below.
        sex->comboBox()->showPopup();
        QCoreApplication::processEvents();
        QImage popupShot = popupPage.grab().toImage();
        // If the list sat inside the page itself, the grab would already hold it, hence the second
        // test. The painter lives only in this block, so it has finished with the image before the
        // image is saved.
        if (QWidget* popup = sex->comboBox()->view()->window(); popup && popup != &popupPage) {
            QPainter painter(&popupShot);
            // A window's geometry is in screen coordinates and must be turned into the page's.
            // With the page at (100, 100) and the popup at (112, 170), it is drawn at (12, 70).
            // What reaches past the image is cut off.
            painter.drawImage(popupPage.mapFromGlobal(popup->geometry().topLeft()), popup->grab().toImage());
        }
        sex->comboBox()->hidePopup();
        const QString popupFile = output + u"/kit-drop-down-%1.png"_s.arg(QString::fromLatin1(name));
        EXPECT_TRUE(popupShot.save(popupFile)) << popupFile.toStdString();

        ConfirmDialog question(&AppLocalizations::commonConfirmDeleteTitle, &AppLocalizations::commonConfirmDeleteBody,
                               &AppLocalizations::commonDelete);
        question.setDestructive(true);
        question.show();
        QCoreApplication::processEvents();
        const QString questionFile = output + u"/kit-confirm-%1.png"_s.arg(QString::fromLatin1(name));
        EXPECT_TRUE(question.grab().save(questionFile)) << questionFile.toStdString();
    }
    // The loop ends on the dark theme, which is shared by the whole process. KitTest's TearDown
    // puts back only the language, so the theme is reset here.
    applyAppTheme(AppTheme::light());
}
