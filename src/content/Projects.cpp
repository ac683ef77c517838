/*
 * Creates, opens and edits a project around one reused dialog, the info file's lines and that
 * file's path. The dialog's OK callback reaches accept, which picks create or saveOptions by mode;
 * openProject fills the dialog itself without showing it. Each of the three ends in becomeOpen on
 * success, which passes the dialog's folders on to the documents and the picture dialog. The
 * dialog comes from the CreateProjectF command, so newProject, options and openProject run that
 * command first when m_dialog is still null.
 */
#include "content/Projects.h"
#include "content/ProjectDialog.h"
#include "content/ProjectInfo.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "insert/dialogs/ImageDialog.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

QString inFolder(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

void error(Workbench& wb, const QString& text) {
    wb.dialogs().message(text, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}

} // namespace

// m_info starts with the seven initial lines, so fillInfo can assign by index before any project
// has been read. The window is the parent and deletes this object.
Projects::Projects(Workbench& wb) : QObject(wb.window()), m_wb(wb), m_info(ProjectInfo::initialLines()) {
    setObjectName(QStringLiteral("Projects"));
}

void Projects::install(Workbench& wb) {
    auto* p = new Projects(wb);
    CommandRegistry& c = wb.commands();
    // Running this command again is harmless: the dialog is made just once, and later runs find
    // m_dialog set.
    c.add(QString(Ids::CreateProjectF), p, [p, &wb] {
        if (!p->m_dialog) {
            p->m_dialog = new ProjectDialog(wb, wb.window());
            p->m_dialog->setActions([p] { return p->accept(); }, [p] { p->cancel(); });
        }
    });
    c.add(QStringLiteral("N77Click"), p, [p] { p->newProject(); });
    c.add(QStringLiteral("N81Click"), p, [p] { p->openProject(); });
    c.add(QStringLiteral("projectOptions1Click"), p, [p] { p->options(); });

    // "Опции проекта" waits for a project, whatever enables the items that are implemented.
    if (QAction* a = wb.findAction(Ids::projectOptions1)) {
        a->setEnabled(false);
        // Disabling the action here emits enabledChanged again, but with false, which the
        // condition ignores, so the handler does not loop.
        connect(a, &QAction::enabledChanged, p, [p, a](bool on) {
            if (on && !p->isOpen()) a->setEnabled(false);
        });
    }
}

void Projects::newProject() {
    // Made at start-up; made here when that step did not run.
    if (!m_dialog) m_wb.commands().run(QString(Ids::CreateProjectF));
    // A name that would lead out of the folder does not name the default folders.
    const QString name = ProjectInfo::nameProblem(m_dialog->name()).isEmpty() ? m_dialog->name()
                                                                              : QStringLiteral("NewProject");
    // The name is appended without a separator, so writableDir() has to end with one. The name
    // "Site" gives a folder ending in Site and an images folder ending in Site, separator, Images.
    const QString folder = QDir::toNativeSeparators(AppPaths::writableDir() + name);
    m_dialog->setFolder(folder);
    m_dialog->setImagesFolder(folder + QDir::separator() + QStringLiteral("Images"));
    // The mode has to be set before run, because accept reads it to choose between creating and
    // saving.
    m_dialog->setMode(ProjectDialog::Mode::Create);
    m_dialog->run();
}

void Projects::options() {
    if (!m_dialog) m_wb.commands().run(QString(Ids::CreateProjectF));
    m_dialog->setMode(ProjectDialog::Mode::Options);
    m_dialog->run();
    // Added whatever the outcome of the dialog; an accepted change gets its own entry from
    // saveOptions.
    m_wb.history().append(QStringLiteral("Просмотр свойств проекта"));
}

bool Projects::accept() {
    return m_dialog->mode() == ProjectDialog::Mode::Create ? create() : saveOptions();
}

bool Projects::nameIsPlain() {
    const QString problem = ProjectInfo::nameProblem(m_dialog->name());
    if (problem.isEmpty()) return true;
    error(m_wb, problem);
    return false;
}

void Projects::fillInfo(const QString& folder) {
    m_info[ProjectInfo::kName] = m_dialog->name();
    m_info[ProjectInfo::kStartPage] = inFolder(folder, ProjectInfo::startPage());
    m_info[ProjectInfo::kFolder] = folder;
    m_info[ProjectInfo::kImages] = m_dialog->imagesFolder();
}

// Every question and refusal that needs no disk write comes first: name, folder, replacing files,
// saving the current document. Folders and files are touched only after all of them have passed.
bool Projects::create() {
    if (!nameIsPlain()) return false;
    const QString folder = QDir::cleanPath(m_dialog->folder().trimmed());
    if (m_dialog->folder().trimmed().isEmpty()) {
        error(m_wb, QStringLiteral("Укажите папку проекта."));
        return false;
    }
    const QString info = inFolder(folder, ProjectInfo::fileName());
    const QString page = inFolder(folder, ProjectInfo::startPage());
    // One of the two files is enough to ask, since both are written below.
    if (QFileInfo::exists(info) || QFileInfo::exists(page)) {
        const QString question =
            QStringLiteral("В папке %1 уже есть проект или страница %2. Заменить файлы %3 и %2?")
                .arg(QDir::toNativeSeparators(folder), ProjectInfo::startPage(), ProjectInfo::fileName());
        if (m_wb.dialogs().ask(question, Dialogs::Buttons::YesNo, Dialogs::Icon::Warning,
                               QStringLiteral("Подтверждение")) != Dialogs::Yes)
            return false;
    }
    Documents* docs = Documents::of(m_wb);
    // The document goes only after its save prompt; Cancel leaves everything as it was.
    if (!docs || !docs->checkFileSave()) return false;

    // One level each; a folder that cannot be made shows in the write of the info file.
    QDir().mkdir(folder);
    // Second, because the default images folder lies inside the project folder and mkdir does not
    // make missing parents.
    QDir().mkdir(QDir::cleanPath(m_dialog->imagesFolder()));
    // fillInfo overwrites m_info before the write is known to work; this copy brings the old lines
    // back if it fails.
    const QStringList before = m_info;
    fillInfo(folder);
    QString why;
    // The info file goes first; when that write fails, the start page is not written at all.
    if (!TextFile::writeLines1251(info, m_info, &why) ||
        !TextFile::writeLines1251(page, ProjectInfo::startPageLines(), &why)) {
        m_info = before;
        error(m_wb, why);
        return false;
    }
    if (!docs->performFileOpen(page)) return false; // the error is shown
    if (QAction* save = m_wb.findAction(Ids::save1)) save->setEnabled(true);
    m_wb.editor().setCaret(6, 0); // the empty line inside the body
    m_wb.editor().setModified(false);
    m_wb.history().append(QStringLiteral("Создание нового проекта"));
    becomeOpen(info);
    return true;
}

// Rewrites the info file of the open project and nothing else on disk: no folder is made or moved
// and no start page is written.
bool Projects::saveOptions() {
    if (!nameIsPlain()) return false;
    const QString folder = QDir::cleanPath(m_dialog->folder().trimmed());
    const QStringList before = m_info;
    fillInfo(folder);
    // Only the open project's own file: a folder typed here names where the project is, not
    // a place to write over another project's info file.
    QString why;
    // The empty path is tested first, so without an open project no write is tried, and the
    // message below tells the two cases apart.
    if (m_infoFile.isEmpty() || !TextFile::writeLines1251(m_infoFile, m_info, &why)) {
        m_info = before;
        error(m_wb, m_infoFile.isEmpty() ? QStringLiteral("Ни один проект не открыт.") : why);
        return false;
    }
    m_wb.history().append(QStringLiteral("Настройка проекта"));
    // Called again for the open project so that changed folders reach the other dialogs. The
    // argument is m_infoFile itself, and assigning a QString to itself leaves it unchanged.
    becomeOpen(m_infoFile);
    return true;
}

void Projects::cancel() {
    setOpenDialogFolder(QString());
}

// m_info, the dialog and m_infoFile change only after the info file was read and its start page
// opened, so a failure or Cancel before that keeps the former project's data.
void Projects::openProject() {
    Dialogs::FileSpec spec;
    spec.title = QStringLiteral("Открыть проект");
    spec.filter = QStringLiteral("Проект Pagelor (*.project)");
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    QStringList lines;
    QString why;
    if (!ProjectInfo::read(path, &lines, &why)) {
        error(m_wb, why);
        return;
    }
    const QString page = lines.at(ProjectInfo::kStartPage);
    const QFileInfo start(page);
    // Tested before the save prompt, so nobody is asked about the current document for a project
    // whose page cannot be opened. A directory also fails isFile.
    if (!start.isFile() || !start.isReadable()) {
        error(m_wb, QStringLiteral("Не удалось открыть стартовую страницу проекта %1: %2. Проект не открыт.")
                        .arg(QDir::toNativeSeparators(page),
                             start.exists() ? QStringLiteral("файл недоступен для чтения")
                                            : QStringLiteral("файл не найден")));
        return;
    }
    Documents* docs = Documents::of(m_wb);
    // Evaluated left to right: the page is opened only after the save prompt has been passed.
    if (!docs || !docs->checkFileSave() || !docs->performFileOpen(page)) return;

    if (!m_dialog) m_wb.commands().run(QString(Ids::CreateProjectF));
    m_info = lines;
    m_dialog->setMode(ProjectDialog::Mode::Options);
    // The fields must be filled before becomeOpen, which takes both folders from the dialog and
    // not from m_info.
    m_dialog->setName(lines.at(ProjectInfo::kName));
    m_dialog->setFolder(lines.at(ProjectInfo::kFolder));
    m_dialog->setImagesFolder(lines.at(ProjectInfo::kImages));
    m_wb.history().append(QStringLiteral("Открытие проекта"));
    // Kept absolute, so that a later saveOptions writes this same file even if the working
    // directory has changed.
    becomeOpen(QFileInfo(path).absoluteFilePath());
}

void Projects::becomeOpen(const QString& infoFile) {
    // Set before the options action is enabled below; otherwise the handler from install would see
    // no open project and disable it again.
    m_open = true;
    m_infoFile = infoFile;
    const QString folder = m_dialog->folder();
    setOpenDialogFolder(folder);
    if (Documents* docs = Documents::of(m_wb)) docs->setProjectFolder(folder);
    // The picture dialog is looked up by object name among the window's direct children; when
    // there is none, the images folder is not passed on.
    if (auto* image =
            m_wb.window()->findChild<ImageDialog*>(QStringLiteral("ImageF"), Qt::FindDirectChildrenOnly))
        image->setPictureFolder(m_dialog->imagesFolder());
    if (QAction* a = m_wb.findAction(Ids::projectOptions1)) a->setEnabled(true);
}

void Projects::setOpenDialogFolder(const QString& folder) {
    if (Documents* docs = Documents::of(m_wb)) docs->setOpenFolder(folder);
}
