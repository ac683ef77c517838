// Shared by the settings tests: the settings dialog's widgets under readable names, what the
// command modes show, and the file a first start writes.
#pragma once
#include "core/Workbench.h"
#include "platform/Codec.h"
#include "settings/SettingsStore.h"
#include "support/AppHarness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QWidget>

namespace SettingsTest {

// The dialog's components under readable names; lookups still go by objectName.
constexpr char OkButton[] = "PDJXPButton2";
constexpr char CancelButton[] = "PDJXPButton1";
constexpr char ResetLink[] = "Label8";
constexpr char PageTitle[] = "TitlePanel";
// The main window has a tab widget of the same name. opt() searches inside the dialog, so the two
// are not confused.
constexpr char PageStack[] = "PageControl1";
// "Основные"
constexpr char SimpleMode[] = "M1";
constexpr char StandardMode[] = "M2";
constexpr char ExtendedMode[] = "M3";
// Stored as VIS6; the components box below is stored as VIS9.
constexpr char LinksGroupBox[] = "CheckBox18";
constexpr char ComponentsGroupBox[] = "CheckBox21";
// "Редактор"
constexpr char WizardBox[] = "CheckBox4";
constexpr char FontList[] = "FontComboBox1";
constexpr char FontButton[] = "PDJXPButton3";
// "Подсветка синтакиса"
constexpr char SyntaxBox[] = "CheckBox1";
constexpr char SyntaxGroup[] = "GroupBox20";
constexpr char LanguageBox[] = "ComboBox1";
constexpr char SyntaxColoursReset[] = "JvXPButton14";
constexpr char PlainTextColour[] = "COL1";
constexpr char ValueColour[] = "COL3";
constexpr char CommentColour[] = "COL5";
constexpr char NumberColour[] = "COL6";
constexpr char SymbolColour[] = "COL7";
// "Оформление"
constexpr char SchemeList[] = "SkinsListBox";
constexpr char ApplySchemeButton[] = "Button1";
constexpr char RefreshSchemesButton[] = "Button2";
constexpr char TabsTop[] = "RadioButton1";
constexpr char TabsBottom[] = "RadioButton2";
constexpr char TabsLeft[] = "RadioButton3";
constexpr char CurrentLineColour[] = "JvColorComboBox1";
constexpr char BigHintsBox[] = "CheckBox12";
constexpr char MultiLineTabsBox[] = "CheckBox24";
// "Система"
constexpr char OneCopyBox[] = "OneCopy";
constexpr char UserDirEdit[] = "UserDirEdit";
constexpr char PagesMaskEdit[] = "Edit1";
// "Программы"
constexpr char UtilitiesBox[] = "CheckBox31";
constexpr char Utility1Box[] = "CheckBox27";
constexpr char Utility1Name[] = "Edit3";
constexpr char Utility1Path[] = "Edit4";
constexpr char Utility1Pick[] = "SpeedButton1";
constexpr char Browser1Box[] = "CheckBox32";
constexpr char Browser1Name[] = "Edit11";
constexpr char Browser1Path[] = "Edit12";
constexpr char BrowserSearchLink[] = "Label27";
// "Интеграция"
constexpr char ShortcutList[] = "CheckListBox1";
// "Личные данные"
constexpr char UserNameEdit[] = "EditName";

// The store behind the settings the program reads.
inline SettingsStore* store(const AppHarness& h) {
    // The cast gives null when the workbench runs with another implementation of its settings
    // interface, so tests may check the result before they use it.
    return dynamic_cast<SettingsStore*>(&h.wb().settings());
}

// Finds the dialog whether or not it is on screen, since topLevelWidgets() lists hidden windows
// too. The result is null while no such window exists.
inline QWidget* options() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Options")) return w;
    return nullptr;
}
// Null stands for three cases: no dialog, no child of that name, or a child of another type than
// T. A wrong T therefore looks like a missing control.
template <class T> T* opt(const char* name) {
    QWidget* o = options();
    return o ? o->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}
// A menu item, a tool-bar button (by its tool-bar action: a button may sit in the overflow) or
// a widget.
inline bool isShown(const AppHarness& h, const QString& name) {
    // An unknown name ends as false, the same answer as for a hidden object. A test that expects
    // "hidden" should make sure that the object exists.
    QObject* o = h.findObject(name);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    // A tool bar hides a button through its action, so the button is matched to the action that
    // owns it and that action is asked. A widget on a bar without such an action falls through to
    // the test below.
    if (auto* bar = qobject_cast<QToolBar*>(w->parentWidget()))
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == w) return a->isVisible();
    // The widget's own flag counts, so the answer does not depend on whether its window is
    // showing.
    return !w->isHidden();
}

// Settings.ini as a first start writes it at exit: every key at its default, in order.
inline QString firstStartSettings(const QString& userDir, int scheme = 0) {
    // Tests compare this with the whole file, so order and spelling count as much as the values. A
    // new key needs its line at the place where the program writes it. The user folder is inserted
    // exactly as given, and the scheme number is a parameter because a reset keeps the scheme in
    // use.
    QStringList lines = {
        "[Settings]",
        "Read_Only=0",
        "ToolBar=1",
        "HTMLBar=1",
        "CompBar=1",
        "StatusBar=1",
        "ToolBarCB=1",
        "HTMLBarCB=1",
        "CompBarCB=1",
        "StatusBarCB=1",
        "PopupMenuStd=1",
        "PopupMenuSys=0",
        "Syntax=0",
        "SmartTab=1",
        "DoubleLine=0",
        "Wizard=1",
        "CloseQuery=1",
        "NewPageOnStartWizard=0",
        "StartWindows=0",
        "DragDrop=1",
        "BracketTag=1",
        "RightMargin=1",
        "CursorEOF=0",
        "BigHint=0",
        "VIS1=1",
        "VIS2=1",
        "VIS3=1",
        "VIS4=1",
        "VIS5=1",
        "VIS6=1",
        "VIS7=1",
        "VIS8=1",
        "VIS9=1",
        "VIS10=1",
        "VIS11=1",
        "MultiLineTempl=0",
        "StartWizard=0",
        "OpenWizard=0",
        "Ut1=0",
        "Ut2=0",
        "Ut3=0",
        "Ut4=0",
        "UtEnabled=0",
        "Browser1=0",
        "Browser2=0",
        "Browser3=0",
        "Browser4=0",
        "LoadPlugins=1",
        "TabTop=1",
        "TabDown=0",
        "TabLeft=0",
        "TabRight=0",
        "Mode1=0",
        "Mode2=0",
        "Mode3=1",
        "RegisterSysMenu=0",
        "RegisterSysMenu2=0",
        "RegisterSysMenu3=0",
        "RegisterSysMenu4=0",
        "RegisterSysMenu5=0",
        "LinksReg0=0",
        "LinksReg1=0",
        "LinksReg2=0",
        "LinksReg3=0",
        "Font=Courier New",
        "Color1=16711680",
        "Color2=255",
        "Color3=32768",
        "Color4=16711935",
        "Color5=33023",
        "Color6=16776960",
        "Color7=65535",
        "ColorCurLine=8454143",
        "Scheme=" + QString::number(scheme),
        "SyntaxType=HTML",
        "PagesMask=*.html;*.htm;*.hta",
        "UserMask=*.*",
        "Ut1Name=",
        "Ut1Path=",
        "Ut2Name=",
        "Ut2Path=",
        "Ut3Name=",
        "Ut3Path=",
        "Ut4Name=",
        "Ut4Path=",
        "UserDir=" + userDir,
        "Browser1Name=",
        "Browser1Path=",
        "Browser2Name=",
        "Browser2Path=",
        "Browser3Name=",
        "Browser3Path=",
        "Browser4Name=",
        "Browser4Path=",
        "UserName=Пользователь",
        "UserEMail=",
        "FlashCodebase=http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,29,0",
        "FlashPluginsPage=http://www.macromedia.com/go/getflashplayer",
        "MakerEMail=pagelor@dorvane.example",
        "MakerSite=https://dorvane.example/pagelor/",
    };
    // join() puts line ends between the lines only; the last line gets its own here.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Clicks a dialog button, which must be there and enabled.
inline void click(const char* name) {
    // Links such as "Label8" are buttons too and go through the same lookup. The enabled state is
    // checked because click() on a disabled button silently does nothing. On failure the macro
    // leaves this helper alone: the test is marked as failed, but its next line still runs.
    auto* b = opt<QAbstractButton>(name);
    QVERIFY2(b && b->isEnabled(), name);
    b->click();
}
// A colour scheme file of these lines.
inline QByteArray scheme(const QStringList& lines) {
    // Uses the encoding and line ends of the settings file, including a line end after the last
    // line.
    return Codec::encode1251(lines.join(QStringLiteral("\r\n")) + "\r\n");
}
// Seventeen scheme lines base, base + 1, ...
inline QStringList seventeen(int base) {
    QStringList l;
    // A base of 100 gives "100" up to "116", so each line is distinct and a value read from the
    // wrong line is noticed.
    for (int i = 0; i < 17; ++i)
        l << QString::number(base + i);
    return l;
}

} // namespace SettingsTest
