#include "content/files/BrowserFileList.h"
#include "core/Icons.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFuture>
#include <QHash>
#include <QListWidget>
#include <QPromise>
#include <QScrollBar>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Rows that are not files (an unreadable folder) carry this flag.
constexpr int kMessageRole = Qt::UserRole + 1;
// More changes than this at once are shown by refilling the list rather than row by row.
constexpr qsizetype kMergeLimit = 256;
// A large folder fills the list this many rows per turn of the event loop, so the window
// keeps painting and taking keys meanwhile (10 000 rows at once hold it up for tens of ms).
constexpr qsizetype kFillChunk = 1000;

QIcon iconFor(const QString& name) {
    static QHash<QString, QIcon> cache;
    const QString ext = name.section(QLatin1Char('.'), -1).toLower();
    auto found = cache.constFind(ext);
    if (found != cache.constEnd()) return found.value();
    static const QHash<QString, QString> kinds = {
        {QStringLiteral("html"), QStringLiteral("text-html")},
        {QStringLiteral("htm"), QStringLiteral("text-html")},
        {QStringLiteral("hta"), QStringLiteral("text-html")},
        {QStringLiteral("php"), QStringLiteral("text-html")},
        {QStringLiteral("php3"), QStringLiteral("text-html")},
        {QStringLiteral("js"), QStringLiteral("text-x-script")},
        {QStringLiteral("jsl"), QStringLiteral("text-x-script")},
        {QStringLiteral("jsk"), QStringLiteral("text-x-script")},
        {QStringLiteral("vbs"), QStringLiteral("text-x-script")},
        {QStringLiteral("jpg"), QStringLiteral("image-x-generic")},
        {QStringLiteral("jpeg"), QStringLiteral("image-x-generic")},
        {QStringLiteral("bmp"), QStringLiteral("image-x-generic")},
        {QStringLiteral("gif"), QStringLiteral("image-x-generic")},
        {QStringLiteral("png"), QStringLiteral("image-x-generic")},
    };
    const QIcon icon = Icons::get(kinds.value(ext, QStringLiteral("text-x-generic")));
    cache.insert(ext, icon);
    return icon;
}

} // namespace

BrowserFileList::BrowserFileList(QListWidget* list, const QString& mask, QObject* parent)
    : QObject(parent), m_list(list), m_mask(mask) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    connect(&m_settle, &QTimer::timeout, this, &BrowserFileList::scanSoon);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->installEventFilter(this);
}

void BrowserFileList::setFolder(const QString& folder) {
    if (folder == m_folder && !m_shownFolder.isEmpty()) return;
    m_folder = folder;
    m_list->setProperty("folder", folder);
    scanSoon();
}

void BrowserFileList::setMask(const QString& mask) {
    if (mask == m_mask) return;
    m_mask = mask;
    m_list->setProperty("mask", mask);
    scanSoon();
}

void BrowserFileList::refresh() {
    scanSoon();
}

QString BrowserFileList::currentName() const {
    QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected() || item->data(kMessageRole).toBool()) return {};
    return item->text();
}

QString BrowserFileList::currentPath() const {
    const QString name = currentName();
    return name.isEmpty() ? QString() : QDir(m_shownFolder).filePath(name);
}

bool BrowserFileList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::Show && m_pending) scan();
    return QObject::eventFilter(watched, event);
}

void BrowserFileList::scanSoon() {
    // A hidden list (the pictures page not shown) reads its folder when it shows.
    if (m_list->isVisible())
        scan();
    else
        m_pending = true;
}

void BrowserFileList::scan() {
    m_pending = false;
    if (m_folder.isEmpty()) return;
    watch();
    const quint64 generation = ++m_generation;
    auto promise = std::make_shared<QPromise<FolderScan::Result>>();
    QFuture<FolderScan::Result> future = promise->future();
    promise->start();
    // Large folders, or slow disks, must not hold up the window.
    QThreadPool::globalInstance()->start([promise, folder = m_folder, mask = m_mask] {
        promise->addResult(FolderScan::scan(folder, mask));
        promise->finish();
    });
    const QString folder = m_folder, mask = m_mask;
    future.then(this, [this, generation, folder, mask](const FolderScan::Result& result) {
        if (generation != m_generation) return; // a later reading is on its way
        const bool same = folder == m_shownFolder && mask == m_shownMask;
        m_shownFolder = folder;
        m_shownMask = mask;
        if (!result.error.isEmpty()) {
            showError(result.error);
        } else if (same && !m_names.isEmpty() && m_filled == m_names.size()) {
            merge(result.names);
        } else {
            fill(result.names, same); // says updated() once every row is in
            return;
        }
        emit updated();
    });
}

void BrowserFileList::watch() {
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
    }
    const QStringList old = m_watcher->directories();
    if (old == QStringList{m_folder}) return;
    if (!old.isEmpty()) m_watcher->removePaths(old);
    if (QFileInfo(m_folder).isDir()) m_watcher->addPath(m_folder);
}

QListWidgetItem* BrowserFileList::makeItem(const QString& name) const {
    auto* item = new QListWidgetItem(iconFor(name), name);
    return item;
}

void BrowserFileList::fill(const QStringList& names, bool keepCurrent) {
    // A refill of the same folder keeps the current file (also one whose fill was cut short).
    const QString current = currentName();
    if (!keepCurrent)
        m_keep.clear();
    else if (!current.isEmpty())
        m_keep = current;
    m_keepScroll = m_list->verticalScrollBar()->value();
    m_list->clear();
    m_names = names;
    m_filled = 0;
    ++m_fillGeneration;
    fillMore(m_fillGeneration);
}

void BrowserFileList::fillMore(quint64 generation) {
    if (generation != m_fillGeneration) return; // a newer reading took over
    const qsizetype end = qMin(m_filled + kFillChunk, m_names.size());
    m_list->setUpdatesEnabled(false);
    for (; m_filled < end; ++m_filled)
        m_list->addItem(makeItem(m_names[m_filled]));
    m_list->setUpdatesEnabled(true);
    if (m_filled < m_names.size()) {
        QTimer::singleShot(0, this, [this, generation] { fillMore(generation); });
        return;
    }
    // The file that was current before the refill is current again, unless the user has chosen
    // one meanwhile.
    if (!m_keep.isEmpty() && currentName().isEmpty()) {
        const auto at = std::lower_bound(m_names.cbegin(), m_names.cend(), m_keep, FolderScan::lessName);
        if (at != m_names.cend() && *at == m_keep) {
            m_list->setCurrentRow(int(at - m_names.cbegin()));
            m_list->verticalScrollBar()->setValue(m_keepScroll);
        }
    }
    m_keep.clear();
    emit updated();
}

void BrowserFileList::merge(const QStringList& names) {
    if (std::abs(names.size() - m_names.size()) > kMergeLimit) {
        fill(names, true);
        return;
    }
    // Both are sorted: walk them side by side, taking out rows that went and putting in the
    // files that came, so the current row and the scroll position stay where they are.
    const QString current = currentName();
    qsizetype row = 0, j = 0, changes = 0;
    while (row < m_names.size() || j < names.size()) {
        if (j == names.size() || (row < m_names.size() && FolderScan::lessName(m_names[row], names[j]))) {
            delete m_list->takeItem(int(row));
            m_names.removeAt(row);
            --m_filled;
        } else if (row == m_names.size() || FolderScan::lessName(names[j], m_names[row])) {
            m_list->insertItem(int(row), makeItem(names[j]));
            m_names.insert(row, names[j]);
            ++m_filled;
            ++row;
            ++j;
        } else {
            ++row;
            ++j;
            continue;
        }
        if (++changes > kMergeLimit) {
            fill(names, true);
            return;
        }
    }
    // The selected file went: no other file becomes the one the commands act on.
    if (!current.isEmpty() && currentName() != current) {
        m_list->clearSelection();
        m_list->setCurrentItem(nullptr);
    }
}

void BrowserFileList::showError(const QString& text) {
    ++m_fillGeneration;
    m_list->clear();
    m_names.clear();
    m_filled = 0;
    auto* item = new QListWidgetItem(text);
    item->setFlags(Qt::NoItemFlags);
    item->setData(kMessageRole, true);
    m_list->addItem(item);
}
