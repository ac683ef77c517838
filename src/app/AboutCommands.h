#pragma once
#include <QObject>
#include <QPointer>

class AboutDialog;
class Workbench;

// The about dialog's commands of the "Помощь" menus: "О программе" (and its copies in the
// preview and text-view menus), "Написать автору" and "Сайт разработчика".
class AboutCommands : public QObject {
    Q_OBJECT
public:
    // Registers the handlers for as long as owner lives; owner is also the dialog's parent.
    static void install(Workbench& wb, QWidget* owner);

    AboutDialog* dialog();
    void showAbout();     // about1Click
    void writeToMaker();  // N86Click
    void openMakerSite(); // N166Click

private:
    AboutCommands(Workbench& wb, QWidget* owner);

    Workbench& m_wb;
    QWidget* m_owner;
    QPointer<AboutDialog> m_dialog;
};
