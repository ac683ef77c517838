#pragma once
#include <QObject>

class Documents;
class QMenu;
class QToolButton;
class Workbench;

// The status-bar panel with the document's encoding and line ends ("UTF-8, CR LF"). Its menu
// converts the document (the next save writes the new form) or reads the file again in another
// encoding.
class EncodingPanel : public QObject {
    Q_OBJECT
public:
    EncodingPanel(Workbench& wb, Documents& docs);

    QToolButton* button() const { return m_button; }
    QMenu* menu() const { return m_menu; }
    void refresh();

private:
    void buildMenu();

    Workbench& m_wb;
    Documents& m_docs;
    QToolButton* m_button = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_reopen = nullptr;
};
