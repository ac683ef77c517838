#include "settings/ColorScheme.h"
#include "core/Workbench.h"
#include "platform/IniFile.h"
#include "platform/StartupFile.h"
#include "settings/MenuSheet.h"
#include "settings/SplitterGradient.h"

#include <QDir>

#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

using namespace Colors;

namespace {
// The menu painter's own colours, used until a scheme sets them.
constexpr TColor kPainterDefaults[7] = {
    0x9CD3B0, // checked image background
    0x5BB57A, // the same, highlighted
    0xE5F4EA, // image column
    0xC5E8D1, // highlight fill
    0x3D8C55, // highlight frame
    0xA0C8AE, // separator
    0x808080, // shadow
};

QString css(TColor c) {
    return toQColor(c).name();
}

// Takes the scheme's line number, so at(v, 1, ...) reads v[0]. There is no range check: line must
// be from 1 to 17.
TColor at(const ColorScheme::Values& v, int line, TColor fallback) {
    return v[line - 1].value_or(fallback);
}

// Coordinates are fractions of the painted box: vertical runs from (0,0) to (0,1), top to bottom,
// otherwise from (0,0) to (1,0), left to right.
QString gradient(TColor from, TColor to, bool vertical) {
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:%1, y2:%2, stop:0 %3, stop:1 %4)")
        .arg(vertical ? 0 : 1)
        .arg(vertical ? 1 : 0)
        .arg(css(from), css(to));
}

// The 16 menus, in the order the painter is given to them.
const char* const kMenus[] = {"JvMainMenu1",  "JvPopupMenu1", "JvPopupMenu2",   "JvPopupMenu3",
                              "JvPopupMenu4", "JvPopupMenu5", "LinksPopupMenu", "JvPopupMenu6",
                              "JvPopupMenu7", "JvPopupMenu8", "JvPopupMenu9",   "JvPopupMenu10",
                              "JvMainMenu2",  "JvMainMenu3",  "JvPopupMenuSel", "JvPopupMenuUnsel"};
} // namespace

bool ColorScheme::convert(const QStringList& lines, Values& values, QString* error, const QString& file) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = file.isEmpty() ? why
                                    : QStringLiteral("Ошибка в цветовой схеме %1: %2")
                                          .arg(QDir::toNativeSeparators(file), why);
        return false;
    };
    for (int i = 0; i < LineCount; ++i) {
        // With five lines given, indexes 0 to 4 are converted and the call fails at i = 5; the
        // message shows that zero-based 5. Lines after the seventeenth are not looked at.
        if (i >= lines.size())
            return fail(QStringLiteral("Индекс списка вне допустимого диапазона (%1)").arg(i));
        int v = 0;
        // Spaces around the number are accepted, while the error below quotes the line untrimmed.
        const QString line = lines.at(i).trimmed();
        // Decimal or "$" hex, as the scheme files are written.
        if (!IniFile::parseInteger(line, &v))
            return fail(QStringLiteral("\"%1\" не является целым числом").arg(lines.at(i)));
        // Stored at once rather than at the end, so after a failure the later entries still hold
        // what the caller passed in.
        values[i] = TColor(v);
    }
    return true;
}

bool ColorScheme::readFile(const QString& path, QStringList* lines, QString* error) {
    QString reason;
    if (StartupFile::readLines1251(path, StartupFile::kSchemeBytes, lines, &reason)) return true;
    // An empty reason from the reader is reported as a file that was not found.
    if (error)
        *error = StartupFile::message(path, reason.isEmpty() ? QStringLiteral("файл не найден") : reason);
    return false;
}

QString ColorScheme::menuStyleSheet(const Values& v) {
    const TColor checked = at(v, 1, kPainterDefaults[0]), checkedSel = at(v, 2, kPainterDefaults[1]),
                 column = at(v, 3, kPainterDefaults[2]), fill = at(v, 4, kPainterDefaults[3]),
                 frame = at(v, 5, kPainterDefaults[4]), sep = at(v, 6, kPainterDefaults[5]),
                 shadow = at(v, 7, kPainterDefaults[6]);
    // The image column is the left border of every item; the highlight frame replaces it on
    // the highlighted item, with the padding keeping the text where it was.
    return QStringLiteral(
               "QMenu { background-color: #FFFFFF; border: 1px solid %7; border-right-width: 3px;"
               " border-bottom-width: 3px; }"
               " QMenu::item { color: black; background-color: transparent; border-left: 24px solid %3;"
               " padding: 3px 20px 3px 6px; }"
               " QMenu::item:selected { background-color: %4; border: 1px solid %5; padding: 2px 19px 2px "
               "29px; }"
               " QMenu::item:disabled { color: #808080; }"
               " QMenu::separator { height: 1px; background: %6; margin: 2px 2px 2px 30px; }"
               " QMenu::icon:checked { background: %1; border: 1px solid %5; }"
               " QMenu::icon:checked:selected { background: %2; }")
        .arg(css(checked), css(checkedSel), css(column), css(fill), css(frame), css(sep), css(shadow));
}

QString ColorScheme::panelCaptionStyleSheet(const QString& frameName, const Values& v) {
    // With both lines unset the sheet is empty, and setting it clears an earlier scheme's header.
    if (!v[7] && !v[8]) return {};
    const TColor from = at(v, 8, at(v, 9, 0)), to = at(v, 9, from);
    return QStringLiteral("QFrame#%1 { background: %2; }").arg(frameName, gradient(from, to, false));
}

QString ColorScheme::navigationPaneStyleSheet(const Values& v) {
    QString out;
    auto rule = [&](const QString& selector, int fromLine) {
        if (!v[fromLine - 1] && !v[fromLine]) return;
        const TColor from = at(v, fromLine, at(v, fromLine + 1, 0)), to = at(v, fromLine + 1, from);
        out += QStringLiteral("%1 { background: %2; }").arg(selector, gradient(from, to, true));
    };
    const QString tab = QStringLiteral("QTabWidget#JvNavigationPane1 > QTabBar::tab");
    if (v[9] || v[10] || v[11] || v[12] || v[15] || v[16])
        out += tab + QStringLiteral(" { padding: 4px 10px; border: 1px solid #808080; color: black; } ");
    rule(tab, 10);
    rule(tab + QStringLiteral(":selected"), 12);
    // Leaving out the selected tab keeps its own gradient under the mouse; otherwise this later
    // rule would win over the one above.
    rule(tab + QStringLiteral(":hover:!selected"), 16);
    return out;
}

std::pair<QColor, QColor> ColorScheme::splitterGradient(const Values& v) {
    // Two default QColor objects are invalid, which marks the gradient as unset. With one line
    // set, both ends get that colour, as in the panel header.
    if (!v[13] && !v[14]) return {};
    const TColor from = at(v, 14, at(v, 15, 0)), to = at(v, 15, from);
    return {toQColor(from), toQColor(to)};
}

void ColorScheme::paint(Workbench& wb, const Values& v) {
    const QString menus = menuStyleSheet(v);
    // A name that is neither a menu bar nor a menu is passed over, and the rest still get the
    // sheet.
    for (const char* name : kMenus) {
        const QString n = QString::fromLatin1(name);
        // A menu bar's menus and submenus take the sheet as they open.
        if (auto* bar = qobject_cast<QMenuBar*>(wb.findWidget(n)))
            MenuSheet::set(bar, menus);
        else if (QMenu* m = wb.menu(n))
            MenuSheet::set(m, menus);
    }
    // Both tool panels take the same header.
    for (const char* panel : {"PanelScripts", "PanelTools"}) {
        const QString frame = QString::fromLatin1(panel) + QStringLiteral("Caption");
        // The name is both the widget looked up and the sheet's # selector, so the gradient does
        // not spread to other frames inside it.
        if (QWidget* w = wb.widget(frame)) w->setStyleSheet(panelCaptionStyleSheet(frame, v));
    }
    // On the tab bar alone: a sheet on the pane would re-polish every widget of every page.
    if (auto* nav = qobject_cast<QTabWidget*>(wb.widget(QStringLiteral("JvNavigationPane1"))))
        nav->tabBar()->setStyleSheet(navigationPaneStyleSheet(v));
    const auto [from, to] = splitterGradient(v);
    SplitterGradient::set(qobject_cast<QSplitter*>(wb.widget(QStringLiteral("JvxSplitter1"))), from, to);
}
