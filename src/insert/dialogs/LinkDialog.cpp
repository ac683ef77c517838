/*
 * Collects a link's text, kind and address in a modal form and turns them into one anchor element.
 * A caller may preset the text and kind, then calls run(). The controls themselves hold the state:
 * the setters fill them and insertLink() reads them back when OK is pressed. Choosing a kind
 * refills the address field through applyAddressKind(), and browse() can replace that address with
 * a file's path. The public methods that may come first call build() themselves, while browse()
 * and insertLink() count on the controls being there already.
 */
#include "insert/dialogs/LinkDialog.h"
#include "core/EditorSurface.h"
#include "core/Icons.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/TextTools.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

LinkDialog::LinkDialog(Workbench& wb, QWidget* owner) : QDialog(owner), m_wb(wb) {
    // The link commands look the dialog up among the window's children by this name. With another
    // name here they would not find it and would make a new dialog at each use, losing the kept
    // fields.
    setObjectName(QStringLiteral("LinkF"));
    setWindowTitle(QStringLiteral("Ссылка"));
}

// Runs its body once; later calls return at the flag, so any method can call it first at no cost.
void LinkDialog::build() {
    if (m_built) return;
    m_built = true;
    // Made in the order Tab visits them.
    auto* grid = new QGridLayout(this);
    auto* textLabel = new QLabel(QStringLiteral("Текст ссылки:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("EditText"));
    m_text->setMinimumWidth(300);
    textLabel->setBuddy(m_text);
    grid->addWidget(textLabel, 0, 0, 1, 2);
    grid->addWidget(m_text, 1, 0, 1, 2);

    auto* kinds = new QHBoxLayout;
    m_url = new QRadioButton(QStringLiteral("URL"), this);
    m_url->setObjectName(QStringLiteral("RadioButton1"));
    m_url->setChecked(true);
    m_email = new QRadioButton(QStringLiteral("E-mail"), this);
    m_email->setObjectName(QStringLiteral("RadioButton2"));
    m_other = new QRadioButton(QStringLiteral("Другое"), this);
    m_other->setObjectName(QStringLiteral("RadioButton3"));
    kinds->addWidget(m_url);
    kinds->addWidget(m_email);
    kinds->addWidget(m_other);
    kinds->addStretch();
    grid->addLayout(kinds, 2, 0, 1, 2);

    auto* addressLabel = new QLabel(QStringLiteral("Адрес:"), this);
    m_address = new QLineEdit(QStringLiteral("http://"), this);
    m_address->setObjectName(QStringLiteral("EditLink"));
    addressLabel->setBuddy(m_address);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("BrowseButton"));
    m_browse->setAutoDefault(false);
    m_browse->setEnabled(false);
    m_browse->setFixedWidth(m_browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    grid->addWidget(addressLabel, 3, 0, 1, 2);
    grid->addWidget(m_address, 4, 0);
    grid->addWidget(m_browse, 4, 1);

    // The box is the parent of its two radio buttons, which makes them an exclusive group of their
    // own. With the dialog as parent they would join the three kind buttons, and choosing a path
    // type would clear the kind.
    auto* pathKind = new QGroupBox(QStringLiteral("Тип пути"), this);
    pathKind->setObjectName(QStringLiteral("GroupBox1"));
    auto* pathRow = new QHBoxLayout(pathKind);
    m_fullPath = new QRadioButton(QStringLiteral("Полный"), pathKind);
    m_fullPath->setObjectName(QStringLiteral("RadioButton4"));
    m_fullPath->setChecked(true);
    m_fileNameOnly = new QRadioButton(QStringLiteral("Только имя файла"), pathKind);
    m_fileNameOnly->setObjectName(QStringLiteral("RadioButton5"));
    pathRow->addWidget(m_fullPath);
    pathRow->addWidget(m_fileNameOnly);
    pathRow->addStretch();
    grid->addWidget(pathKind, 5, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    const auto [help, ok, cancel] = DialogFrame::okCancelRow(this, buttons, QStringLiteral("SpeedButton7"));
    cancel->setAutoDefault(false);      // Enter presses OK wherever the focus is
    QWidget::setTabOrder(cancel, help); // the help button comes last here
    grid->addLayout(buttons, 6, 0, 1, 2);
    DialogFrame::fixToLayout(this);

    // A rule runs when its kind becomes selected; a command runs it also when it already was.
    const std::pair<QRadioButton*, AddressKind> rules[] = {
        {m_url, AddressKind::Url}, {m_email, AddressKind::EMail}, {m_other, AddressKind::Other}};
    // The kind is copied into each handler under a new name, since the handler outlives both the
    // loop and the local table.
    for (const auto& [button, kind] : rules)
        connect(button, &QRadioButton::toggled, this, [this, k = kind](bool on) {
            // A change of kind sends two signals, one from the button going off and one from the
            // button going on. Going from Url to Other, only Other's signal gets past this test.
            if (on) applyAddressKind(k);
        });
    connect(m_browse, &QPushButton::clicked, this, &LinkDialog::browse);
    connect(ok, &QPushButton::clicked, this, &LinkDialog::insertLink);
    connect(cancel, &QPushButton::clicked, this, &LinkDialog::reject);
    connect(help, &QToolButton::clicked, this, &LinkDialog::showHelp);
}

// Other leaves the switch and shares the final return. Before build() the result is null, so
// callers build first.
QRadioButton* LinkDialog::kindButton(AddressKind kind) const {
    switch (kind) {
    case AddressKind::Url:
        return m_url;
    case AddressKind::EMail:
        return m_email;
    case AddressKind::Other:
        break;
    }
    return m_other;
}

void LinkDialog::setLinkText(const QString& text) {
    build();
    m_text->setText(text);
}

void LinkDialog::selectAddressKind(AddressKind kind) {
    build();
    QRadioButton* button = kindButton(kind);
    // A checked button sends no toggled signal when checked again, so the rule is called directly.
    // In the other branch setChecked() sends the signal and the handler runs the rule; either way
    // it runs once.
    if (button->isChecked())
        applyAddressKind(kind);
    else
        button->setChecked(true);
}

// The result of the modal call is not needed: by the time it returns, insertLink() has already
// changed the editor if OK was pressed.
void LinkDialog::run() {
    build();
    DialogFrame::centreOnScreen(this);
    m_wb.dialogs().exec(this);
}

// Overwrites whatever address was there, so a caller with an address of its own must set it after
// the kind. The radio buttons are not touched here; selectAddressKind() does that.
void LinkDialog::applyAddressKind(AddressKind kind) {
    build();
    switch (kind) {
    case AddressKind::Url:
        m_address->setText(QStringLiteral("http://"));
        break;
    case AddressKind::EMail:
        m_address->setText(QStringLiteral("mailto:"));
        break;
    case AddressKind::Other:
        m_address->clear();
        break;
    }
    m_browse->setEnabled(kind == AddressKind::Other);
}

void LinkDialog::browse() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Все файлы (*.*)");
    spec.directory = m_browseDir;
    const QString path = m_wb.dialogs().openFile(spec);
    // An empty path leaves both the address and the remembered folder as they were.
    if (path.isEmpty()) return;
    m_browseDir = QFileInfo(path).absolutePath();
    m_address->setText(path);
}

void LinkDialog::insertLink() {
    const QString address =
        m_fileNameOnly->isChecked() ? TextTools::fileNamePart(m_address->text()) : m_address->text();
    Primitives::InsertAtSelection(m_wb.editor(), QStringLiteral("<A HREF=\"") + address +
                                                     QStringLiteral("\">") + m_text->text() +
                                                     QStringLiteral("</A>"));
    accept();
}

void LinkDialog::showHelp() {
    m_wb.dialogs().message(
        QStringLiteral("Тег <A> служит для создания гипертекста (ссылок). Гипертекст позволяет осуществлять "
                       "мгновенный переход от одного фрагмента текста к другому. Сам гипертекст поддается "
                       "форматированию. Закрывающий тег обязателен. Тег должен содержать либо атрибут name, "
                       "либо href "));
}
