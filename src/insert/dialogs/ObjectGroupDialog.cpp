/*
 * Wraps a title and a text in a fieldset and inserts it, with an optional live preview beside the
 * fields. The constructor makes only an empty window; ensureBuilt() creates the widgets and
 * measures the two window widths once, on first show or first use that needs them. Until then
 * content() and markup() answer with the default texts. Title and content live in their widgets,
 * which feed the preview through signals and are read again on OK.
 */
#include "insert/dialogs/ObjectGroupDialog.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ObjectGroupDialog::ObjectGroupDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("GroupF"), QStringLiteral("Создание группы"));
    // A provisional size for the empty window; ensureBuilt() replaces it with a measured one.
    resize(kNarrowWidth, 280);
}

// show() and exec() both come through this virtual method, so no way of opening the dialog skips
// the build. Hiding an unbuilt dialog builds nothing.
void ObjectGroupDialog::setVisible(bool visible) {
    // Built before it shows, so its widgets show with it.
    if (visible) ensureBuilt();
    QDialog::setVisible(visible);
}

// Calling this again costs nothing and keeps what the user typed. It measures the layout twice,
// first without and then with the preview, so the order of the steps matters.
void ObjectGroupDialog::ensureBuilt() {
    if (isBuilt()) return;
    build();
    // The field column keeps the narrow width; the preview takes what the wide one adds. Both
    // grow when another font or scale factor needs the room.
    layout()->invalidate();
    // build() left the preview hidden and layouts skip hidden widgets, so this minimum covers the
    // field column alone.
    m_narrow = qMax(kNarrowWidth, layout()->minimumSize().width());
    const QMargins margins = layout()->contentsMargins();
    // With side margins of 9 each and a narrow width of 310 the column is fixed at 292, so
    // widening the window gives it nothing.
    m_fields->setFixedWidth(m_narrow - margins.left() - margins.right());
    // Shown only to be counted in the next measurement, and hidden again below before the dialog
    // appears.
    m_previewPanel->show();
    layout()->invalidate();
    m_wide = qMax(kWideWidth, layout()->minimumSize().width());
    // Taken while the preview counts, so one height serves both widths and toggling changes the
    // width only.
    m_height = qMax(280, layout()->minimumSize().height());
    m_previewPanel->hide();
    setWidth(false);
    DialogFrame::centreOnScreen(this);
}

// Creates all widgets and connects them. isBuilt() tests m_title, which is set here, so this must
// run just once, through ensureBuilt().
void ObjectGroupDialog::build() {
    auto* root = new QHBoxLayout(this);

    m_fields = new QWidget(this);
    m_fields->setObjectName(QStringLiteral("PanelFields"));
    auto* fields = new QVBoxLayout(m_fields);
    fields->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_fields);
    // This default and the one for the content below are repeated in markup() and content() for
    // the unbuilt dialog; change them together.
    m_title = new QLineEdit(QStringLiteral("Группа"), this);
    m_title->setObjectName(QStringLiteral("Edit1"));
    fields->addWidget(DialogFrame::label(QStringLiteral("Заголовок:"), m_title, this));
    fields->addWidget(m_title);
    m_content = new QPlainTextEdit(QStringLiteral("Содержимое группы"), this);
    m_content->setObjectName(QStringLiteral("MemoObjects"));
    // Tab moves on to the next widget instead of typing a tab character into the text.
    m_content->setTabChangesFocus(true);
    fields->addWidget(DialogFrame::label(QStringLiteral("Содержимое:"), m_content, this));
    fields->addWidget(m_content, 1);

    auto* buttons = new QHBoxLayout;
    m_showPreview = DialogFrame::flatButton(this, QStringLiteral("SpeedButton1"),
                                            QStringLiteral("С предпросмотром"), QStringLiteral("go-next"));
    m_hidePreview =
        DialogFrame::flatButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("Скрыть предпросмотр"),
                                QStringLiteral("go-previous"));
    m_hidePreview->hide();
    auto* load = DialogFrame::flatButton(this, QStringLiteral("SpeedButton3"),
                                         QStringLiteral("Загрузить текст"), QStringLiteral("document-open"));
    buttons->addWidget(m_showPreview);
    buttons->addWidget(m_hidePreview);
    buttons->addWidget(load);
    buttons->addStretch();
    auto* ok = DialogFrame::button(this, QStringLiteral("Button2"), QStringLiteral("OK"), true);
    auto* cancel = DialogFrame::button(this, QStringLiteral("Button1"), QStringLiteral("Отмена"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    fields->addLayout(buttons);

    m_previewPanel = new QWidget(this);
    m_previewPanel->setObjectName(QStringLiteral("PanelPreview"));
    auto* pv = new QVBoxLayout(m_previewPanel);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(DialogFrame::label(QStringLiteral("Предпросмотр:"), nullptr, m_previewPanel));
    m_previewBox = new QGroupBox(m_title->text(), m_previewPanel);
    m_previewBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* bv = new QVBoxLayout(m_previewBox);
    m_previewText = new QLabel(m_content->toPlainText(), m_previewBox);
    m_previewText->setObjectName(QStringLiteral("Label4"));
    // Shows tags in the content as they were typed; a QLabel could otherwise take them for rich
    // text.
    m_previewText->setTextFormat(Qt::PlainText);
    m_previewText->setWordWrap(true);
    m_previewText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bv->addWidget(m_previewText, 1);
    pv->addWidget(m_previewBox, 1);
    // Leaves room for the spacing between the panels: with a spacing of 6 this is 600 - 310 - 6 =
    // 284, and 310 + 6 + 284 gives the wide width again.
    m_previewPanel->setMinimumWidth(kWideWidth - kNarrowWidth - root->spacing());
    root->addWidget(m_previewPanel, 1);
    m_previewPanel->hide();

    // The preview widgets were created with the starting texts, so these connections only have to
    // carry later changes.
    connect(m_title, &QLineEdit::textChanged, m_previewBox, &QGroupBox::setTitle);
    connect(m_content, &QPlainTextEdit::textChanged, this,
            [this] { m_previewText->setText(m_content->toPlainText()); });
    connect(m_showPreview, &QToolButton::clicked, this, &ObjectGroupDialog::showPreview);
    connect(m_hidePreview, &QToolButton::clicked, this, &ObjectGroupDialog::hidePreview);
    connect(load, &QToolButton::clicked, this, &ObjectGroupDialog::loadText);
    connect(ok, &QPushButton::clicked, this, &ObjectGroupDialog::insertGroup);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Needs the widgets and the measured sizes, so callers make sure of the build first. The fixed
// size also keeps the user from resizing the window.
void ObjectGroupDialog::setWidth(bool wide) {
    m_previewPanel->setVisible(wide);
    setFixedSize(wide ? m_wide : m_narrow, m_height);
}

// May be called before the dialog was ever shown, hence the build. The two arrow buttons take
// turns: just the one that changes the present state is visible.
void ObjectGroupDialog::showPreview() {
    ensureBuilt();
    setWidth(true);
    m_showPreview->hide();
    m_hidePreview->show();
}

void ObjectGroupDialog::hidePreview() {
    ensureBuilt();
    setWidth(false);
    m_showPreview->show();
    m_hidePreview->hide();
}

// The editor works with bare line feeds, so the lines are joined that way here, and content()
// turns them back into CR LF. This replaces typed text and updates the preview through
// textChanged.
void ObjectGroupDialog::setContent(const QString& text) {
    ensureBuilt();
    m_content->setPlainText(Codec::splitLines(text).join(QLatin1Char('\n')));
}

QString ObjectGroupDialog::content() const {
    if (!isBuilt()) return QStringLiteral("Содержимое группы");
    return m_content->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// An empty title drops the legend element altogether instead of writing an empty one. A title of
// spaces is not empty and keeps it.
QString ObjectGroupDialog::markup() const {
    const QString title = isBuilt() ? m_title->text() : QStringLiteral("Группа");
    if (title.isEmpty()) return QStringLiteral("<FIELDSET>") + content() + QStringLiteral("</FIELDSET>");
    return QStringLiteral("<FIELDSET><LEGEND>") + title + QStringLiteral("</LEGEND>") + content() +
           QStringLiteral("</FIELDSET>");
}

// A cancelled file choice gives an empty path and changes nothing. A failed read shows its error
// and also leaves the present content alone; only decoded text reaches setContent().
void ObjectGroupDialog::loadText() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Все файлы (*)");
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    QByteArray bytes;
    QString error;
    if (!TextFile::readBytes(path, &bytes, &error)) {
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
        return;
    }
    setContent(Codec::decodeDocument(bytes).text);
}

void ObjectGroupDialog::insertGroup() {
    Primitives::InsertAtSelection(m_wb.editor(), markup());
    m_wb.history().append(QStringLiteral("Вставка рамки с объектами"));
    accept();
}
