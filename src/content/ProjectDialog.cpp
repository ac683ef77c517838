/*
 * Shows and edits the project's name and folders, leaving the work behind OK and Cancel to
 * functions set from outside. The controls are built on demand, so each accessor and run() call
 * build() before they touch a field. Values pass through the setters into the line edits, which
 * are their only store, and come back through the getters. The mode is merely kept for the owner;
 * nothing here depends on it.
 */
#include "content/ProjectDialog.h"
#include "core/Workbench.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ProjectDialog::ProjectDialog(Workbench& wb, QWidget* owner) : QDialog(owner), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("ProjectF"), QStringLiteral("Проект"));
}

void ProjectDialog::build() const {
    if (m_built) return;
    // Controls are what the dialog shows, not its state: made on first use even when asked for
    // through a const accessor.
    auto* self = const_cast<ProjectDialog*>(this);
    // Set before the controls are made, so a call that came back here during building would not
    // build them twice.
    self->m_built = true;
    self->buildControls();
}

void ProjectDialog::buildControls() {
    auto* v = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    m_name = new QLineEdit(QStringLiteral("NewProject"), this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    QLabel* nameLabel = DialogFrame::label(QStringLiteral("Название:"), m_name, this);
    QFont bold = nameLabel->font();
    bold.setBold(true);
    nameLabel->setFont(bold);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    v->addLayout(nameRow);

    auto* folders = new QGroupBox(QStringLiteral("Папки"), this);
    auto* g = new QGridLayout(folders);
    m_folder = new QLineEdit(QStringLiteral("NewProject"), folders);
    m_folder->setObjectName(QStringLiteral("Edit2"));
    m_images = new QLineEdit(QStringLiteral("Images"), folders);
    m_images->setObjectName(QStringLiteral("Edit3"));
    m_folder->setMinimumWidth(300);
    struct FolderRow {
        const char* label;
        QLineEdit* field;
        const char* button;
    };
    const FolderRow rows[] = {{"Проект:", m_folder, "SpeedButton1"},
                              {"Изображения:", m_images, "SpeedButton2"}};
    int r = 0;
    for (const FolderRow& row : rows) {
        QToolButton* browse = DialogFrame::flatButton(folders, QString::fromLatin1(row.button),
                                                      QStringLiteral("Обзор"), QStringLiteral("folder-open"));
        browse->setText(QStringLiteral("..."));
        browse->setToolButtonStyle(Qt::ToolButtonTextOnly);
        g->addWidget(DialogFrame::label(QString::fromUtf8(row.label), row.field, folders), r, 0);
        g->addWidget(row.field, r, 1);
        g->addWidget(browse, r, 2);
        // The lambda needs its own copy of the pointer: the row array is gone by the time the
        // button is clicked.
        QLineEdit* field = row.field;
        connect(browse, &QToolButton::clicked, this, [this, field] { pickFolder(field); });
        ++r;
    }
    v->addWidget(folders);

    const DialogFrame::ButtonRow buttons = DialogFrame::okCancelRow(this, v);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        // The dialog stays open with its fields unchanged when the action answers false, so the
        // user can correct them. With no action set, OK does nothing.
        if (m_ok && m_ok()) accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] {
        // Runs while the dialog is still open, and may be left unset; the dialog closes either
        // way.
        if (m_cancel) m_cancel();
        reject();
    });
    DialogFrame::fixToLayout(this);
}

// The field pointers are null until build() has run. Before any setter call this returns the
// default, "NewProject".
QString ProjectDialog::name() const {
    build();
    return m_name->text();
}
QString ProjectDialog::folder() const {
    build();
    return m_folder->text();
}
QString ProjectDialog::imagesFolder() const {
    build();
    return m_images->text();
}
void ProjectDialog::setName(const QString& text) {
    build();
    m_name->setText(text);
}
void ProjectDialog::setFolder(const QString& text) {
    build();
    m_folder->setText(text);
}
void ProjectDialog::setImagesFolder(const QString& text) {
    build();
    m_images->setText(text);
}

// Replaces both actions. The buttons look them up at each click, so they can be set before or
// after the controls exist and changed between runs.
void ProjectDialog::setActions(std::function<bool()> ok, std::function<void()> cancel) {
    m_ok = std::move(ok);
    m_cancel = std::move(cancel);
}

int ProjectDialog::run() {
    // Needed when no accessor was called before, as the dialog would otherwise open empty.
    build();
    DialogFrame::centreOnScreen(this);
    return m_wb.dialogs().exec(this);
}

void ProjectDialog::pickFolder(QLineEdit* field) {
    const QString chosen = m_wb.dialogs().folder(QStringLiteral("Обзор"), field->text());
    // An empty answer means no folder was chosen, and the field keeps its text.
    if (!chosen.isEmpty()) field->setText(QDir::toNativeSeparators(chosen));
}
