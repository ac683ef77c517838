/*
 * Lets the user choose a picture file or save a screen capture, and inserts an image tag for it,
 * optionally with sizes and a surrounding link. The controls are made on first use by build(),
 * which the setters and run() call before touching them. Picking and capturing both fill the path
 * field and the preview, and insertImage() reads the fields as they are when OK is pressed. For a
 * capture the application's windows are minimised, a short event loop runs, and the windows are
 * restored before a further dialog appears.
 */
#include "insert/dialogs/ImageDialog.h"
#include "core/EditorSurface.h"
#include "core/Icons.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/TextTools.h"
#include "insert/dialogs/DialogFrame.h"
#include "insert/dialogs/PictureFiles.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The application is out of the picture for this long before the screen is taken.
constexpr int kCaptureDelayMs = 1000;
// The outer size of the preview's scroll area; its viewport can be smaller by the frame.
const QSize kPreviewSize(220, 180);

// Width before height with a small 'x' between them: applySizePreset() relies on this form when it
// splits the text.
const char* const kPresets[] = {"16x16",   "32x32",   "64x64",   "128x128",
                                "320x240", "640x480", "800x600", "1024x768"};

struct ShownWindow {
    // Events are processed between minimising and restoring, so a window may be destroyed
    // meanwhile; the pointer then becomes null instead of dangling.
    QPointer<QWidget> window;
    // The state before minimising, so that a maximised window comes back maximised.
    Qt::WindowStates state;
};

QList<ShownWindow> minimizeApplication() {
    // The list is completed before any window is minimised, so minimising one cannot influence
    // which others are recorded.
    QList<ShownWindow> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden and already minimised windows are left out; otherwise restoring would bring up
        // windows the user had put away.
        if (!w->isVisible() || w->isMinimized()) continue;
        // Popups and tooltips are transient and are not windows to minimise and bring back.
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        shown.append({w, w->windowState()});
    }
    // Adds the minimised flag to the present state instead of replacing it.
    for (const ShownWindow& s : std::as_const(shown))
        s.window->setWindowState(s.state | Qt::WindowMinimized);
    return shown;
}

void restoreApplication(const QList<ShownWindow>& shown, QWidget* active) {
    // A Wayland client cannot undo a minimise itself; asking for activation makes the
    // compositor bring the window back.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    for (const ShownWindow& s : shown) {
        if (!s.window) continue;
        s.window->setWindowState(s.state);
        s.window->show();
        if (wayland) s.window->activateWindow();
    }
    // Comes after the loop so that the dialog ends up in front of the windows restored there, and
    // with the focus.
    if (active && active->isVisible()) {
        active->raise();
        active->activateWindow();
    }
}

// Lets the desktop redraw what the minimised windows covered; no input reaches them meanwhile.
void wait(int ms) {
    // A nested loop rather than a sleep: the minimising and repainting of this application need
    // its events to be processed. User input is held back until later, not discarded.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QLabel* label(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

QPushButton* dotsButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default otherwise, and a focused one would take Enter away
    // from OK.
    b->setAutoDefault(false);
    // The width is measured from the font, with one dot to spare and 16 pixels of padding, so the
    // button stays narrow without cutting off its text.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    return b;
}

} // namespace

// Only the name and title are set here. The controls do not exist yet, so a new method that uses
// them and can be called before run() must call build() first.
ImageDialog::ImageDialog(Workbench& wb, QWidget* owner) : QDialog(owner), m_wb(wb) {
    setObjectName(QStringLiteral("ImageF"));
    setWindowTitle(QStringLiteral("Рисунок"));
}

void ImageDialog::build() {
    // Repeated calls are expected, as each entry point makes one. Without this guard they would
    // add a second set of controls and connections.
    if (m_built) return;
    m_built = true;
    // Made in the order Tab visits them; the preview sits to the right of the fields.
    auto* columns = new QHBoxLayout;
    auto* fields = new QGridLayout;
    columns->addLayout(fields, 1);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("EditPath"));
    m_path->setMinimumWidth(240);
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("SpeedButton1"));
    pick->setText(QStringLiteral("..."));
    fields->addWidget(label(QStringLiteral("Путь к рисунку:"), m_path, this), 0, 0, 1, 3);
    fields->addWidget(m_path, 1, 0, 1, 2);
    fields->addWidget(pick, 1, 2);

    m_alt = new QLineEdit(this);
    m_alt->setObjectName(QStringLiteral("Edit1"));
    fields->addWidget(label(QStringLiteral("Имя:"), m_alt, this), 2, 0, 1, 3);
    fields->addWidget(m_alt, 3, 0, 1, 3);

    m_sizes = new QCheckBox(QStringLiteral("С заданными размерами"), this);
    m_sizes->setObjectName(QStringLiteral("CheckBox1"));
    fields->addWidget(m_sizes, 4, 0, 1, 3);
    m_width = new QLineEdit(QStringLiteral("64"), this);
    m_width->setObjectName(QStringLiteral("EditW"));
    // Disabled to match the unticked box, because the toggled signal reports only later changes.
    m_width->setEnabled(false);
    m_height = new QLineEdit(QStringLiteral("64"), this);
    m_height->setObjectName(QStringLiteral("EditH"));
    m_height->setEnabled(false);
    m_presets = new QComboBox(this);
    m_presets->setObjectName(QStringLiteral("ComboBox1"));
    m_presets->setEditable(true);
    m_presets->setInsertPolicy(QComboBox::NoInsert);
    for (const char* p : kPresets)
        m_presets->addItem(QString::fromLatin1(p));
    // Agrees with the 64 in both size fields. The signal is not connected yet, so
    // applySizePreset() does not run.
    m_presets->setCurrentText(QStringLiteral("64x64"));
    auto* sizes = new QGridLayout;
    sizes->addWidget(label(QStringLiteral("Ширина:"), m_width, this), 0, 0);
    sizes->addWidget(m_width, 1, 0);
    sizes->addWidget(label(QStringLiteral("Высота:"), m_height, this), 0, 1);
    sizes->addWidget(m_height, 1, 1);
    sizes->addWidget(label(QStringLiteral("Предустановки:"), m_presets, this), 0, 2);
    sizes->addWidget(m_presets, 1, 2);
    fields->addLayout(sizes, 5, 0, 1, 3);

    m_asLink = new QCheckBox(QStringLiteral("Использовать как ссылку"), this);
    m_asLink->setObjectName(QStringLiteral("CheckBox2"));
    fields->addWidget(m_asLink, 6, 0, 1, 3);
    m_link = new QLineEdit(QStringLiteral("http://"), this);
    m_link->setObjectName(QStringLiteral("EditLink"));
    m_link->setEnabled(false);
    QPushButton* browse = dotsButton(QStringLiteral("BrowseButton"), this);
    browse->setToolTip(QStringLiteral("Вручную"));
    fields->addWidget(label(QStringLiteral("Адрес:"), m_link, this), 7, 0, 1, 3);
    fields->addWidget(m_link, 8, 0, 1, 2);
    fields->addWidget(browse, 8, 2);

    auto* pathKind = new QGroupBox(QStringLiteral("Тип пути"), this);
    pathKind->setObjectName(QStringLiteral("GroupBox1"));
    auto* pathGrid = new QGridLayout(pathKind);
    m_fullPath = new QRadioButton(QStringLiteral("Полный"), pathKind);
    m_fullPath->setObjectName(QStringLiteral("RadioButton1"));
    // Chosen before the buttons are connected, so no path is shown until there is one.
    m_fullPath->setChecked(true);
    m_fileNameOnly = new QRadioButton(QStringLiteral("Только имя файла"), pathKind);
    m_fileNameOnly->setObjectName(QStringLiteral("RadioButton2"));
    m_shownPath = new QLineEdit(pathKind);
    m_shownPath->setObjectName(QStringLiteral("Edit2"));
    m_shownPath->setReadOnly(true);
    QPalette grey = m_shownPath->palette();
    // A read-only field normally keeps the white of an editable one; the window's colour marks it
    // as display only.
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    m_shownPath->setPalette(grey);
    pathGrid->addWidget(m_fullPath, 0, 0);
    pathGrid->addWidget(m_fileNameOnly, 0, 1);
    pathGrid->addWidget(m_shownPath, 1, 0, 1, 2);
    fields->addWidget(pathKind, 9, 0, 1, 3);

    auto* previewColumn = new QVBoxLayout;
    m_previewBox = new QScrollArea(this);
    m_previewBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_previewBox->setFixedSize(kPreviewSize);
    // The label keeps its own size, so a picture larger than the box can be scrolled.
    m_previewBox->setWidgetResizable(false);
    m_previewBox->setFocusPolicy(Qt::NoFocus); // the picture is picked with the mouse or with "..."
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setCursor(Qt::PointingHandCursor);
    m_preview->setToolTip(QStringLiteral("Щелкните для выбора рисунка"));
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_previewBox->setWidget(m_preview);
    // Empty, it covers the box, so a click anywhere in it picks a picture.
    m_preview->resize(m_previewBox->maximumViewportSize());
    // A label has no clicked signal, so its mouse events are examined in eventFilter().
    m_preview->installEventFilter(this);
    previewColumn->addWidget(label(QStringLiteral("Предпросмотр:"), m_previewBox, this));
    previewColumn->addWidget(m_previewBox);
    auto* screen = new QPushButton(QStringLiteral("Снимок с экрана..."), this);
    screen->setObjectName(QStringLiteral("ButtonScreen"));
    screen->setAutoDefault(false);
    previewColumn->addWidget(screen);
    previewColumn->addStretch();
    columns->addLayout(previewColumn);

    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, all, QStringLiteral("SpeedButton2"));
    cancel->setAutoDefault(false); // Enter presses OK wherever the focus is
    // Must follow the creation of the main layout, since it does nothing for a dialog that has
    // none.
    DialogFrame::fixToLayout(this);

    // Ticked or unticked by the user or by a command, the boxes keep their fields in step.
    connect(m_sizes, &QCheckBox::toggled, this, [this](bool on) {
        m_width->setEnabled(on);
        m_height->setEnabled(on);
    });
    connect(m_asLink, &QCheckBox::toggled, m_link, &QLineEdit::setEnabled);
    connect(m_presets, &QComboBox::currentTextChanged, this, &ImageDialog::applySizePreset);
    // Switching makes one button go off and the other on, and both report it; acting only on the
    // one turned on updates the path once.
    for (QRadioButton* form : {m_fullPath, m_fileNameOnly})
        connect(form, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showPathForm();
        });
    connect(pick, &QToolButton::clicked, this, &ImageDialog::pickPicture);
    connect(browse, &QPushButton::clicked, this, &ImageDialog::browseLink);
    connect(screen, &QPushButton::clicked, this, &ImageDialog::captureScreen);
    connect(ok, &QPushButton::clicked, this, &ImageDialog::insertImage);
    connect(cancel, &QPushButton::clicked, this, &ImageDialog::reject);
    connect(help, &QToolButton::clicked, this, &ImageDialog::showHelp);
}

void ImageDialog::setLinkAddress(const QString& address) {
    // The field may not exist yet if an address is set before the dialog is first shown.
    build();
    m_link->setText(address);
}

void ImageDialog::setSizesUsed(bool on) {
    build();
    // Goes through the check box rather than the fields, so its toggled handler enables or
    // disables them.
    m_sizes->setChecked(on);
}

void ImageDialog::setUsedAsLink(bool on) {
    build();
    m_asLink->setChecked(on);
}

void ImageDialog::run() {
    // Comes before centring, which needs the size the layout gives. On a later run the existing
    // controls are kept, together with what was entered in them.
    build();
    DialogFrame::centreOnScreen(this);
    m_wb.dialogs().exec(this);
}

bool ImageDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_preview && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        // Acts on release, and only inside the label, so dragging the mouse off the picture before
        // letting go cancels the click.
        if (e->button() == Qt::LeftButton && m_preview->rect().contains(e->position().toPoint())) {
            pickPicture();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString ImageDialog::pathForm(const QString& path) const {
    // The choice is read at each call, so the path shown in the dialog and the one inserted follow
    // the same rule.
    return m_fileNameOnly->isChecked() ? TextTools::fileNamePart(path) : path;
}

void ImageDialog::error(const QString& text) {
    m_wb.dialogs().message(text, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}

void ImageDialog::pickPicture() {
    Dialogs::FileSpec spec;
    spec.filter = PictureFiles::openFilter();
    spec.directory = m_pictureFolder;
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    // Kept apart from the editable path field, so that showPathForm() can derive either form again
    // from the full path.
    m_pickedPath = path;
    // Set before the file is decoded: a picture that cannot be previewed stays in the field and
    // can still be inserted.
    m_path->setText(path);
    // A reader is used instead of loading the image directly because it can say why reading
    // failed.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_wb.dialogs().message(path + QStringLiteral(": ") + reader.errorString(), Dialogs::Icon::Error);
        return;
    }
    m_preview->setPixmap(QPixmap::fromImage(image));
    // The label takes the picture's full size, which lets the scroll area show bars when it does
    // not fit.
    m_preview->adjustSize();
    m_shownPath->setText(pathForm(path));
    // The picture's own pixel size replaces the entered values only when sizes are in use;
    // otherwise the fields are left alone.
    if (m_sizes->isChecked()) {
        m_width->setText(QString::number(image.width()));
        m_height->setText(QString::number(image.height()));
    }
}

void ImageDialog::applySizePreset(const QString& preset) {
    for (const char* p : kPresets) {
        // The box is editable and reports each keystroke, so only a complete match counts. While
        // "640x4" is being typed nothing changes; "640x480" puts 640 and 480 into the fields. Own
        // sizes typed here have no effect.
        if (preset != QLatin1String(p)) continue;
        const QStringList wh = preset.split(QLatin1Char('x'));
        m_width->setText(wh.at(0));
        m_height->setText(wh.at(1));
        return;
    }
}

void ImageDialog::showPathForm() {
    m_shownPath->setText(pathForm(m_pickedPath));
}

void ImageDialog::browseLink() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Все файлы (*.*)");
    spec.directory = m_linkDir;
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    // The next search for a link target starts in this folder. A cancelled choice returns earlier
    // and leaves it unchanged.
    m_linkDir = QFileInfo(path).absolutePath();
    m_link->setText(path);
}

void ImageDialog::captureScreen() {
    // A screen source that has been set is used without asking whether the built-in grab is
    // available. The check comes before minimising, so the windows do not vanish just to report an
    // error.
    if (!m_screenSource) {
        const QString why = ScreenGrab::unavailableReason();
        if (!why.isEmpty()) {
            error(why);
            return;
        }
    }
    // Declared outside the block so that the picture outlives it. The block's end restores the
    // windows, which must happen before the messages and the save dialog below.
    ScreenGrab::Shot shot;
    {
        const QList<ShownWindow> shown = minimizeApplication();
        // Back on the screen whatever the grab does.
        const auto restore = qScopeGuard([&] { restoreApplication(shown, this); });
        // Runs after minimising and before the grab; without the pause the capture could still
        // show this application's windows.
        wait(kCaptureDelayMs);
        shot = m_screenSource ? m_screenSource() : ScreenGrab::wholeScreen();
    }
    // A missing picture with no error text ends the capture silently, and the preview and path
    // stay as they were.
    if (shot.image.isNull()) {
        if (!shot.error.isEmpty()) error(shot.error);
        return;
    }
    // Shown before saving, so the user sees the capture while choosing a file; it stays in the
    // preview even if saving is cancelled.
    showInPreview(shot.image);
    saveCapture(shot.image);
}

void ImageDialog::showInPreview(const QImage& image) {
    // Scaled to fit the viewport with its proportions kept: for a viewport of 216x176, a 1920x1080
    // screen becomes about 216x121. A capture smaller than the box would be enlarged.
    const QSize box = m_previewBox->maximumViewportSize();
    m_preview->setPixmap(
        QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_preview->adjustSize();
}

// The file gets the capture at the screen's full size; the preview only shows it smaller.
void ImageDialog::saveCapture(const QImage& image) {
    Dialogs::FileSpec spec;
    spec.filter = PictureFiles::saveFilter();
    spec.defaultSuffix = QStringLiteral("png");
    spec.directory = m_captureDir;
    // Receives the index of the file type chosen in the dialog, which is passed on to
    // PictureFiles::write() along with the path.
    int filter = 0;
    const QString path = m_wb.dialogs().saveFile(spec, &filter);
    if (path.isEmpty()) return;
    QString why;
    if (!PictureFiles::write(image, path, filter, &why)) {
        error(QStringLiteral("Не удалось сохранить снимок в файл «") + path + QStringLiteral("»: ") + why);
        return;
    }
    // Folder and path field change only after the file has been written, so a failed save does not
    // leave a path to a missing file.
    m_captureDir = QFileInfo(path).absolutePath();
    m_path->setText(path);
}

void ImageDialog::insertImage() {
    // The dialog stays open after this message, so the path can be filled in without entering the
    // rest again.
    if (m_path->text().isEmpty()) {
        error(QStringLiteral("Путь к рисунку не указан!"));
        return;
    }
    // Taken from the editable field, not from m_pickedPath, so corrections typed by hand are what
    // gets inserted.
    const QString p = pathForm(m_path->text());
    const QString l = pathForm(m_link->text());
    const QString q = QStringLiteral("\"");
    const bool sizes = m_sizes->isChecked();
    const bool link = m_asLink->isChecked();
    QString img = QStringLiteral("<IMG SRC=\"") + p + q;
    if (sizes)
        img += QStringLiteral("WIDTH=\"") + m_width->text() + QStringLiteral("\"HEIGHT=\"") +
               m_height->text() + q;
    // The plain variant has no alt attribute, even with a name filled in.
    if (sizes || link) img += QStringLiteral(" alt=\"") + m_alt->text() + q;
    img += QLatin1Char('>');
    // The link is put around the finished image tag, so this has to come after its closing bracket
    // is added.
    if (link) img = QStringLiteral("<A HREF=\"") + l + QStringLiteral("\">") + img + QStringLiteral("</A>");
    Primitives::InsertAtSelection(m_wb.editor(), img);
    accept();
}

void ImageDialog::showHelp() {
    m_wb.dialogs().message(
        QStringLiteral("Тег IMG служит для внедрения графики на страницы. На данный момент поддерживаются "
                       "форматы файлов GIF, "
                       "JPG, JPEG, PNG. Возможно использование анимированных картинок (GIF). Чтобы картинка "
                       "была одновременно и "
                       "ссылкой, то поместите тег IMG между <a href=...><img src=\"any.gif\"></a>"));
}
