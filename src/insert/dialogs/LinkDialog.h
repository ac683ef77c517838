#pragma once
#include <QDialog>
#include <QString>

class Workbench;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Ссылка": builds <A HREF="address">text</A> and puts it in place of the editor's selection.
// One dialog for the whole run; its fields keep what they held at the last use.
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    enum class AddressKind { Url, EMail, Other };

    LinkDialog(Workbench& wb, QWidget* owner);

    // What the link commands set before showing it.
    void setLinkText(const QString& text);
    // Selects the kind and runs its rule, also when it was selected already.
    void selectAddressKind(AddressKind kind);
    // Modal; OK inserts.
    void run();

    void applyAddressKind(AddressKind kind);
    void browse();
    void insertLink(); // OK
    void showHelp();

private:
    // The controls are made on first use, so start-up pays for the object alone.
    void build();
    QRadioButton* kindButton(AddressKind kind) const;

    Workbench& m_wb;
    bool m_built = false;
    QLineEdit* m_text = nullptr;
    QRadioButton* m_url = nullptr;
    QRadioButton* m_email = nullptr;
    QRadioButton* m_other = nullptr;
    QLineEdit* m_address = nullptr;
    QPushButton* m_browse = nullptr;
    QRadioButton* m_fullPath = nullptr;
    QRadioButton* m_fileNameOnly = nullptr;
    QString m_browseDir; // OpenDialog1 opens where it was left
};
