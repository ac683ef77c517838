#pragma once
#include <QDialog>

class QLineEdit;
class Workbench;

// "Скрипт отключения правой кнопки": the context-menu blocking script with a message of the
// user's own.
class RightClickScriptDialog : public QDialog {
    Q_OBJECT
public:
    RightClickScriptDialog(Workbench& wb, QWidget* parent);

    // The script's eleven lines with this message.
    static QStringList lines(const QString& message);

private:
    void build();
    void insertScript(); // OK
    void showHelp();

    Workbench& m_wb;
    QLineEdit* m_message = nullptr;
};
