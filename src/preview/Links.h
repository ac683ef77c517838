#pragma once
#include <QObject>
#include <QStringList>

class Workbench;
class QListWidget;

// The links window (PanelLinks): the web addresses of the page's plain text in LinksListBox,
// and its three commands.
class Links : public QObject {
    Q_OBJECT
public:
    explicit Links(Workbench& wb, QObject* parent = nullptr);

    // Lists the links of this text, replacing the list.
    void rebuild(const QString& text);
    const QStringList& links() const { return m_links; }

    void goToLink();   // N95Click
    void addToText();  // N128Click
    void findInText(); // N129Click, a double click on the list

private:
    // The selected link; false (after the command's message when the list is empty) without one.
    bool selected(const QString& emptyText, QString* link);

    Workbench& m_wb;
    QListWidget* m_list = nullptr;
    QStringList m_links;
};
