/*
 * Builds one dialog that serves for finding or, with a second field and two more buttons, for
 * replacing. The companion holds the search state and does the work. showFor() copies that state
 * into the fields, and each action button calls sync() to copy the fields back before it starts an
 * operation.
 */
#include "app/FindDialog.h"
#include "core/FindCompanion.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindDialog::FindDialog(FindCompanion* companion, bool replace, QWidget* parent)
    : QDialog(parent), m_companion(companion), m_replace(replace) {
    // The suffix keeps the names apart when one companion has both a find and a replace dialog.
    setObjectName(companion->objectName() +
                  (replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog")));
    setWindowTitle(replace ? QStringLiteral("Заменить") : QStringLiteral("Найти"));
    auto* h = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("FindEdit"));
    form->addRow(QStringLiteral("&Образец:"), m_find);
    if (replace) {
        m_replaceEdit = new QLineEdit(this);
        m_replaceEdit->setObjectName(QStringLiteral("ReplaceEdit"));
        form->addRow(QStringLiteral("Заменить &на:"), m_replaceEdit);
    }
    left->addLayout(form);
    // The two radio buttons share this parent, and that is what makes them exclude each other.
    auto* dir = new QGroupBox(QStringLiteral("Направление"), this);
    auto* dl = new QHBoxLayout(dir);
    m_up = new QRadioButton(QStringLiteral("&Вверх"), dir);
    m_up->setObjectName(QStringLiteral("UpRadio"));
    m_down = new QRadioButton(QStringLiteral("В&низ"), dir);
    m_down->setObjectName(QStringLiteral("DownRadio"));
    dl->addWidget(m_up);
    dl->addWidget(m_down);
    left->addWidget(dir);
    h->addLayout(left, 1);
    auto* buttons = new QVBoxLayout;
    auto* next = new QPushButton(QStringLiteral("Найти &далее"), this);
    next->setObjectName(QStringLiteral("FindNextButton"));
    // Enter in a text field presses this button.
    next->setDefault(true);
    buttons->addWidget(next);
    // sync() has to come first, or the companion would search with the text and direction of the
    // previous run.
    connect(next, &QPushButton::clicked, this, [this] {
        sync();
        m_companion->findNext();
    });
    if (replace) {
        auto* one = new QPushButton(QStringLiteral("&Заменить"), this);
        one->setObjectName(QStringLiteral("ReplaceButton"));
        auto* all = new QPushButton(QStringLiteral("Заменить &все"), this);
        all->setObjectName(QStringLiteral("ReplaceAllButton"));
        buttons->addWidget(one);
        buttons->addWidget(all);
        connect(one, &QPushButton::clicked, this, [this] {
            sync();
            m_companion->replaceNext();
        });
        connect(all, &QPushButton::clicked, this, [this] {
            sync();
            m_companion->replaceAll();
        });
    }
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // Closing only hides the dialog, as it is not set to be deleted on close, so showFor() can
    // open it again.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(cancel);
    buttons->addStretch();
    h->addLayout(buttons);
}

// m_replaceEdit is null in a find dialog, and the companion then keeps the replacement text it
// has.
void FindDialog::sync() {
    m_companion->setFindText(m_find->text());
    if (m_replaceEdit) m_companion->setReplaceText(m_replaceEdit->text());
    m_companion->setSearchDown(m_down->isChecked());
}

// Edits that were not followed by an action button are lost here, because the fields are filled
// from the companion again.
void FindDialog::showFor() {
    m_find->setText(m_companion->findText());
    if (m_replaceEdit) m_replaceEdit->setText(m_companion->replaceText());
    (m_companion->searchDown() ? m_down : m_up)->setChecked(true);
    show();
    // show() does nothing for a dialog that is already open, so it is also raised and activated.
    raise();
    activateWindow();
    m_find->setFocus();
    // With the old text selected, typing replaces it at once.
    m_find->selectAll();
}
