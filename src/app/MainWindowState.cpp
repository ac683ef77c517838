// Window.ini: geometry, side-window visibility and the file browser's folders, read at
// creation and written at destruction, key by key in table order.
#include "app/MainWindow.h"
#include "core/HistoryLog.h"
#include "core/WindowFit.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <functional>

namespace {
// Selects the IniFile read and write call for a key; the value itself travels as a QVariant.
enum class Type { Int, Bool, Str };

// One line of Window.ini: where it stands, its default, and how to take the value from the window
// and put it back. Reading and writing share these entries, so a key added to the table takes part
// in both.
struct StateKey {
    const char* section;
    const char* key;
    Type type;
    const char* def; // default as text
    std::function<QVariant(MainWindow&)> get;
    std::function<void(MainWindow&, const QVariant&)> set;
};

QAction* act(MainWindow& f, const char* n) {
    return f.action(QString::fromLatin1(n));
}
QWidget* wid(MainWindow& f, const char* n) {
    return f.widget(QString::fromLatin1(n));
}

// Ties a key to the check mark of a menu item. The lambdas keep the bare pointer, so item must
// outlive the static table, as a string literal does. A missing action reads as false and ignores
// the set.
StateKey checkKey(const char* key, const char* item) {
    return {"Visible",
            key,
            Type::Bool,
            "0",
            [item](MainWindow& f) -> QVariant {
                QAction* a = act(f, item);
                return a && a->isChecked();
            },
            [item](MainWindow& f, const QVariant& v) {
                // setChecked emits toggled but not triggered, so slots on triggered do not run
                // while the state is restored.
                if (QAction* a = act(f, item)) a->setChecked(v.toBool());
            }};
}

StateKey visibleKey(const char* key, const char* w) {
    return {"Visible",
            key,
            Type::Bool,
            "0",
            [w](MainWindow& f) -> QVariant {
                QWidget* x = wid(f, w);
                // isHidden tells whether the panel itself was hidden; isVisible would also be
                // false when just a parent or the window is hidden, and the panel would be saved
                // as closed.
                return x && !x->isHidden();
            },
            [w](MainWindow& f, const QVariant& v) {
                if (QWidget* x = wid(f, w)) x->setVisible(v.toBool());
            }};
}

// The folder lives in the widget's "directory" property. With the widget missing, the getter gives
// a null QVariant, which writeWindowState stores as an empty string.
StateKey folderKey(const char* key, const char* w) {
    return {"Options",
            key,
            Type::Str,
            "C:\\",
            [w](MainWindow& f) -> QVariant {
                QWidget* x = wid(f, w);
                return x ? x->property("directory") : QVariant();
            },
            [w](MainWindow& f, const QVariant& v) {
                if (QWidget* x = wid(f, w)) x->setProperty("directory", v);
            }};
}

QSplitter* fileSplitter(MainWindow& f) {
    return qobject_cast<QSplitter*>(f.widget(QStringLiteral("JvxSplitter1")));
}

// The table is built once, at the first call. Its order is the order of both reading and writing,
// and later setters act on what earlier ones left: Left moves to x = 262 at the current y, then
// Top moves to y = 234 at the x just set. Panel visibility follows the check marks, so the saved
// panel state has the last word.
const QVector<StateKey>& stateKeys() {
    static const QVector<StateKey> keys = {
        {"Position", "Left", Type::Int, "262", [](MainWindow& f) -> QVariant { return f.pos().x(); },
         [](MainWindow& f, const QVariant& v) { f.move(v.toInt(), f.pos().y()); }},
        {"Position", "Width", Type::Int, "756", [](MainWindow& f) -> QVariant { return f.width(); },
         [](MainWindow& f, const QVariant& v) { f.resize(v.toInt(), f.height()); }},
        {"Position", "Top", Type::Int, "234", [](MainWindow& f) -> QVariant { return f.pos().y(); },
         [](MainWindow& f, const QVariant& v) { f.move(f.pos().x(), v.toInt()); }},
        {"Position", "Height", Type::Int, "555", [](MainWindow& f) -> QVariant { return f.height(); },
         [](MainWindow& f, const QVariant& v) { f.resize(f.width(), v.toInt()); }},
        checkKey("Templates", "ScriptsWindow1"),
        checkKey("Links", "WindowLinks"),
        checkKey("Tags", "WindowTag"),
        visibleKey("InfoTag", "PanelInfoTag"),
        visibleKey("TemplatesV", "PanelScripts"),
        visibleKey("LinksV", "PanelLinks"),
        visibleKey("TagsV", "PanelTools"),
        {"Visible", "StayOnTop", Type::Bool, "0",
         [](MainWindow& f) -> QVariant {
             QAction* a = act(f, "AlwOnTop1");
             return a && a->isChecked();
         },
         [](MainWindow& f, const QVariant& v) {
             if (QAction* a = act(f, "AlwOnTop1")) a->setChecked(v.toBool());
             // Changing a window flag hides a window already on screen until it is shown again, so
             // this belongs before the first show.
             f.setWindowFlag(Qt::WindowStaysOnTopHint, v.toBool());
         }},
        checkKey("BrowserVisible", "BrowserVisible1"),
        visibleKey("BrowserVisible2", "Panel1"),
        folderKey("Directory", "JvDirectoryListBox1"),
        folderKey("Directory2", "FileListBox1"),
        {"Options", "Mask", Type::Str, "Страницы HTML",
         [](MainWindow& f) -> QVariant {
             auto* c = qobject_cast<QComboBox*>(f.widget(QStringLiteral("JvComboBox2")));
             return c ? c->currentText() : QString();
         },
         [](MainWindow& f, const QVariant& v) {
             if (auto* c = qobject_cast<QComboBox*>(f.widget(QStringLiteral("JvComboBox2"))))
                 c->setCurrentText(v.toString());
         }},
        {"Options", "FileListHeight", Type::Int, "234",
         // The pane's top as last set or dragged (a hidden splitter has no sizes of its own).
         [](MainWindow& f) -> QVariant {
             QSplitter* s = fileSplitter(f);
             return s ? s->property("paneTop").toInt() : 234;
         },
         [](MainWindow& f, const QVariant& v) {
             QSplitter* s = fileSplitter(f);
             if (!s) return;
             // Stored separately from setSizes, because the splitter may scale the sizes to its
             // real height; the getter returns this number, not the scaled one.
             s->setProperty("paneTop", v);
             // The lower pane gets the rest of 434 but at least 100: a top of 234 leaves 200, and
             // a top of 400 leaves 34, raised to 100.
             s->setSizes({v.toInt(), qMax(100, 434 - v.toInt())});
             QObject::connect(s, &QSplitter::splitterMoved, s,
                              [s](int pos, int) { s->setProperty("paneTop", pos); });
         }},
        {"Options", "BrowserH", Type::Int, "110",
         [](MainWindow& f) -> QVariant {
             QWidget* x = wid(f, "Panel1");
             // The property is saved, not the current height, so a layout that stretches or
             // squeezes the panel does not change the stored value. The 110 repeats the default
             // for a missing panel. BrowserW works the same way with the width.
             return x ? x->property("designHeight").toInt() : 110;
         },
         [](MainWindow& f, const QVariant& v) {
             if (QWidget* x = wid(f, "Panel1")) {
                 x->setProperty("designHeight", v);
                 x->resize(x->width(), v.toInt());
             }
         }},
        {"Options", "BrowserW", Type::Int, "434",
         [](MainWindow& f) -> QVariant {
             QWidget* x = wid(f, "Panel1");
             return x ? x->property("designWidth").toInt() : 434;
         },
         [](MainWindow& f, const QVariant& v) {
             if (QWidget* x = wid(f, "Panel1")) {
                 x->setProperty("designWidth", v);
                 x->resize(v.toInt(), x->height());
             }
         }},
        checkKey("PluginsPanel", "PlugPanel1"),
    };
    return keys;
}
} // namespace

QString MainWindow::windowStateFile() const {
    return AppPaths::writableFile(QStringLiteral("Window.ini"));
}

// Applies the table to the window, then corrects the position once all four numbers are in;
// fitting earlier would judge a half-restored rectangle.
void MainWindow::readWindowState() {
    IniFile ini;
    QString error; // a missing file gives every default silently, one that may not be read is reported
    // Both outcomes go on to the loop below: with nothing loaded, the reads fall back to the
    // defaults.
    if (!ini.load(windowStateFile(), &error) && !error.isEmpty()) {
        error += QStringLiteral(" Используются значения по умолчанию.");
        dialogs().message(error, Dialogs::Icon::Error);
        m_errors->report(error);
    }
    for (const StateKey& k : stateKeys()) {
        const QString s = QString::fromLatin1(k.section), key = QString::fromLatin1(k.key);
        // The default is decoded as UTF-8 because the one for Mask is Cyrillic; section and key
        // names are plain ASCII.
        const QString def = QString::fromUtf8(k.def);
        QVariant v;
        switch (k.type) {
        case Type::Int:
            v = ini.readInteger(s, key, def.toInt());
            break;
        case Type::Bool:
            // A default text of "0" means false and any other text true.
            v = ini.readBool(s, key, def != QLatin1String("0"));
            break;
        case Type::Str:
            v = ini.readString(s, key, def);
            break;
        }
        k.set(*this, v);
    }
    fitOnScreen();
}

// Picks the screen under the window's centre. If the centre lies on none, as when a monitor was
// unplugged, the primary screen is used; with no screen at all, the geometry stays as read.
void MainWindow::fitOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // pos() is what the Left and Top keys store, so the corrected value can be saved and read back
    // unchanged in meaning.
    const QRect r = WindowFit::fit(QRect(pos(), size()), screen->availableGeometry(), kDefaultSize);
    move(r.topLeft());
    resize(r.size());
}

// The mirror of readWindowState, starting from an empty IniFile without loading the old file. A
// failure comes back from save(), with its text in error.
bool MainWindow::writeWindowState(QString* error) {
    IniFile ini;
    for (const StateKey& k : stateKeys()) {
        const QString s = QString::fromLatin1(k.section), key = QString::fromLatin1(k.key);
        const QVariant v = k.get(*this);
        switch (k.type) {
        case Type::Int:
            ini.writeInteger(s, key, v.toInt());
            break;
        case Type::Bool:
            ini.writeBool(s, key, v.toBool());
            break;
        case Type::Str:
            ini.writeString(s, key, v.toString());
            break;
        }
    }
    return ini.save(windowStateFile(), error);
}

// Stops at the first file that cannot be written, shows the reason and returns false: if
// Window.ini fails, neither log is attempted. True means that all three were written.
bool MainWindow::saveStateAndLogs() {
    // At exit: timers, plugin bar, Window.ini, then the logs.
    m_destroyed = true;
    m_timer1->stop();
    m_timer3->stop();
    // Runs before the state is collected, so the PluginsPanel key records the check mark as this
    // handler leaves it.
    runHandler(QStringLiteral("FreePluginBar"));
    QString error;
    if (!writeWindowState(&error)) {
        dialogs().message(error, Dialogs::Icon::Error);
        return false;
    }
    if (!m_history->writeTo(AppPaths::writableFile(QStringLiteral("HistoryLogs.log")), &error)) {
        dialogs().message(error, Dialogs::Icon::Error);
        return false;
    }
    // Written last, so the messages reported up to this point are in m_errors.
    if (!m_errors->writeTo(AppPaths::writableFile(QStringLiteral("Errors.log")), &error)) {
        dialogs().message(error, Dialogs::Icon::Error);
        return false;
    }
    return true;
}
