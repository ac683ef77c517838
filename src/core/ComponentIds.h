#pragma once
#include <QLatin1String>

// The design names that C++ code names directly, outside the tables: components it reaches by
// name and handlers it runs by name. A misspelt constant does not compile; the tables hold
// every other name as data. Each constant is called by its id, so one grep for an id finds
// the table row, this line and every use.
namespace Ids {

using Id = QLatin1String;

// Main-window components
inline constexpr Id Memo1{"Memo1"};                       // the editor
inline constexpr Id StatusBar1{"StatusBar1"};             // the status bar
inline constexpr Id PageControl2{"PageControl2"};         // the library tabs
inline constexpr Id JvMainMenu1{"JvMainMenu1"};           // menu bar of the source page
inline constexpr Id JvMainMenu2{"JvMainMenu2"};           // menu bar of the preview page
inline constexpr Id JvMainMenu3{"JvMainMenu3"};           // menu bar of the text page
inline constexpr Id JvToolBar2{"JvToolBar2"};             // "Панель HTML"
inline constexpr Id JvPanel1{"JvPanel1"};                 // "Панель компонентов"
inline constexpr Id JvPopupMenuSel{"JvPopupMenuSel"};     // editor context menu, text selected
inline constexpr Id JvPopupMenuUnsel{"JvPopupMenuUnsel"}; // editor context menu, nothing selected
inline constexpr Id save1{"save1"};                       // Файл > Сохранить
inline constexpr Id Print1{"Print1"};                     // Файл > Печать...
inline constexpr Id properties1{"properties1"};           // Файл > Свойства...
inline constexpr Id RefreshSyntax1{"RefreshSyntax1"};     // Вид > Обновить синтаксис (F2)
inline constexpr Id syntpods1{"syntpods1"};               // Вид > Подсветка синтаксиса
inline constexpr Id Readonly1{"Readonly1"};               // Опции > Только чтение
inline constexpr Id StandPM{"StandPM"}; // Опции > Контекстное меню > Стандартное
inline constexpr Id ToolButtonSyntax{"ToolButtonSyntax"}; // tool button "Обновить синтаксис"

// Handlers run by name: hooks of subsystems that may not be there (yet)
inline constexpr Id N135Click{"N135Click"};                         // F2 released in the editor
inline constexpr Id RefreshFileName{"RefreshFileName"};             // the file-name refresh again
inline constexpr Id TabSheet1Show{"TabSheet1Show"};                 // the source page shows
inline constexpr Id TabSheet2Show{"TabSheet2Show"};                 // the preview page shows
inline constexpr Id TabSheet7Show{"TabSheet7Show"};                 // the text page shows
inline constexpr Id FreePluginBar{"FreePluginBar"};                 // at exit, before Window.ini
inline constexpr Id PageWizardShow{"PageWizardShow"};               // the page wizard
inline constexpr Id PageWizardOpenMode{"PageWizardOpenMode"};       // ... set up for "Открыть"
inline constexpr Id PageWizardNewPageMode{"PageWizardNewPageMode"}; // ... set up for a new page
inline constexpr Id TextViewFromPreview{"TextViewFromPreview"};     // the text page from the preview
inline constexpr Id InlineBrowserRefresh{"InlineBrowserRefresh"};   // the inline browser reloads
inline constexpr Id PreviewShowPageText{"PreviewShowPageText"};     // the preview shows PageText.html
inline constexpr Id Flash1ClickWizard{"Flash1ClickWizard"};         // "Macromedia Flash" with its dialog
// ... of the start-up and exit sequence
inline constexpr Id CreateAbout{"CreateAbout"}; // the long-lived dialogs, in order
inline constexpr Id CreateLinkF{"CreateLinkF"};
inline constexpr Id CreateImageF{"CreateImageF"};
inline constexpr Id CreatePageWizardF{"CreatePageWizardF"};
inline constexpr Id CreateNewForTemplateF{"CreateNewForTemplateF"};
inline constexpr Id CreateProjectF{"CreateProjectF"};
inline constexpr Id CreateGroupF{"CreateGroupF"};
// ... of the settings
inline constexpr Id ApplyShellIntegration{"ApplyShellIntegration"}; // "OK": file types, shortcuts
inline constexpr Id UndoShellIntegration{"UndoShellIntegration"};   // the reset takes them back
inline constexpr Id PluginsLoadAtStart{"PluginsLoadAtStart"};
inline constexpr Id PluginsUnloadAll{"PluginsUnloadAll"};

// Projects
inline constexpr Id projectOptions1{"projectOptions1"}; // Проект > Опции проекта, once one is open

} // namespace Ids
