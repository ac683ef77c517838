/*
 * Keeps recently used files as one registry value and shows them in a submenu. The object caches
 * nothing: add() and rebuildMenu() load the list afresh, and add() and the clear action write it
 * back whole. Documents reports a path through fileUsed, add() moves it to the front, and the next
 * aboutToShow builds the actions from what is stored.
 */
#include "documents/RecentFiles.h"

#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/Registry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

// Documents becomes the QObject parent and so deletes this object. With a null menu, paths are
// still recorded and nothing is shown.
RecentFiles::RecentFiles(Workbench& wb, Documents& docs, QMenu* menu)
    : QObject(&docs), m_wb(wb), m_docs(docs), m_menu(menu) {
    setObjectName(QStringLiteral("RecentFiles"));
    connect(&docs, &Documents::fileUsed, this, [](const QString& path) { add(path); });
    if (m_menu) connect(m_menu, &QMenu::aboutToShow, this, &RecentFiles::rebuildMenu);
}

QString RecentFiles::keyPath() {
    return QString::fromLatin1(InstanceKey::path()) + QStringLiteral("\\RecentFiles");
}

// One value, a path a line: an open or a save writes the store once.
QStringList RecentFiles::load() {
    const std::optional<QString> value = Registry(keyPath()).readString(QStringLiteral("Files"));
    QStringList files;
    // A missing value gives an empty list. Repeats and entries past kLimit are dropped here, so a
    // hand-edited value still yields at most ten distinct paths.
    for (const QString& f : value.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!files.contains(f) && files.size() < kLimit) files << f;
    return files;
}

void RecentFiles::store(const QStringList& files) {
    Registry(keyPath()).writeString(QStringLiteral("Files"), files.join(QLatin1Char('\n')));
}

void RecentFiles::add(const QString& path) {
    // One spelling per file, so that the exact comparisons below find its older entry:
    // "a/../b.htm" and "b.htm" become the same path.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (file.contains(QLatin1Char('\n'))) return; // a name the list cannot hold
    QStringList files = load();
    if (!files.isEmpty() && files.first() == file) return; // saved again: nothing to write
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > kLimit)
        files.removeLast();
    store(files);
}

void RecentFiles::rebuildMenu() {
    if (!m_menu) return;
    m_menu->clear();
    const QStringList files = load();
    int n = 0;
    for (const QString& f : files) {
        ++n;
        // "&1" .. "&9", "1&0": the number is the accelerator.
        const QString number = n < 10 ? QStringLiteral("&%1").arg(n) : QStringLiteral("1&0");
        QString shown = QDir::toNativeSeparators(f);
        // A single ampersand in a menu text marks an accelerator; doubled, it is shown as itself.
        // The data and the lambda keep the unescaped path.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = m_menu->addAction(number + QLatin1Char(' ') + shown);
        a->setObjectName(QStringLiteral("RecentFile%1").arg(n));
        a->setData(f);
        a->setToolTip(f);
        a->setEnabled(QFileInfo(f).isFile());
        connect(a, &QAction::triggered, this, [this, f] { open(f); });
    }
    if (files.isEmpty()) {
        QAction* none = m_menu->addAction(QStringLiteral("(список пуст)"));
        none->setObjectName(QStringLiteral("RecentFilesEmpty"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction* clear = m_menu->addAction(QStringLiteral("Очистить список"));
    clear->setObjectName(QStringLiteral("RecentFilesClear"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        store({});
        rebuildMenu();
    });
}

void RecentFiles::open(const QString& path) {
    m_docs.stopDownload();
    m_docs.openFile(path);
}
