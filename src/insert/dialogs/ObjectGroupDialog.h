#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class Workbench;

// "Создание группы": a <FIELDSET> with a legend around the group's content, with a preview that
// widens the window. One instance lives from start-up to exit and keeps its title, content and
// width; its widgets are made the first time it is needed.
class ObjectGroupDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNarrowWidth = 310;
    static constexpr int kWideWidth = 600;

    ObjectGroupDialog(Workbench& wb, QWidget* parent);

    void ensureBuilt();
    bool isBuilt() const { return m_title != nullptr; }
    // Replaces the content (lines separated by CR LF).
    void setContent(const QString& text);
    // The content's lines joined by CR LF.
    QString content() const;
    QString markup() const;

    void showPreview();
    void hidePreview();

    void setVisible(bool visible) override;

private:
    void build();
    void setWidth(bool wide);
    void loadText();
    void insertGroup(); // OK

    Workbench& m_wb;
    QLineEdit* m_title = nullptr;
    QPlainTextEdit* m_content = nullptr;
    QWidget* m_fields = nullptr;
    QWidget* m_previewPanel = nullptr;
    QGroupBox* m_previewBox = nullptr;
    QLabel* m_previewText = nullptr;
    QToolButton* m_showPreview = nullptr;
    QToolButton* m_hidePreview = nullptr;
    int m_narrow = kNarrowWidth, m_wide = kWideWidth, m_height = 0;
};
