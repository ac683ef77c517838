#pragma once
#include <QDialog>

class CreditsPanel;
class LinkButton;
class QLabel;
class Workbench;

// "О программе": the product, its version and build, the scrolling credits, the maker's mail
// address as a link and the error report by mail.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "1.0";
    static constexpr const char* kBuild = "1";
    static constexpr const char* kReleaseDate = "20.12.2026";

    explicit AboutDialog(Workbench& wb, QWidget* parent = nullptr);

    // The text "Сообщить об ошибке" hands to the mail program, for the maker's address.
    QString errorReportAddress() const;
    CreditsPanel* credits() const { return m_credits; }

    void reportError();  // "Сообщить об ошибке"
    void writeToMaker(); // the link

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QString makerAddress() const;

    Workbench& m_wb;
    QLabel* m_version = nullptr;
    QLabel* m_icon = nullptr;
    CreditsPanel* m_credits = nullptr;
    LinkButton* m_link = nullptr;
};
