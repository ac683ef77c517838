/*
 * Turns the wizard's fields into page fragments and, on OK in new-page mode, hands the page made
 * from them to the replaceDocument hook. Field changes reach m_fragments through
 * refreshFragments() and colourChanged(), and generatePage() refreshes once more before it uses
 * them. The controls exist only after build(), which setTitle() and run() call first. The hash in
 * m_answeredText links an earlier save prompt with OK; it is dropped when the mode is set, the
 * page is made or the run ends.
 */
#include "content/wizard/PageWizardDialog.h"
#include "content/PlainFileName.h"
#include "content/wizard/SoundPreview.h"
#include "core/ColorButton.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/PageDialogs.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "insert/dialogs/ColorAttribute.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

const char* const kPictureFilter =
    "Рисунки|*.jpeg;*.jpg;*.bmp;*.png;*.gif|JPEG, JPG|*.jpeg;*.jpg|Точечный рисунок|*.bmp|Все файлы|*.*";
const char* const kSoundFilter =
    "Поддерживаемые форматы|*.wav;*.mid|Звук WAVE|*.wav|Инструментальный звук MID|*.mid";

// A hash is enough to tell later whether the text is still the one asked about, without keeping a
// copy of it.
size_t fingerprint(const EditorSurface& ed) {
    return qHash(ed.textView());
}

} // namespace

PageWizardDialog::PageWizardDialog(Workbench& wb, QWidget* owner) : QDialog(owner), m_wb(wb) {
    DialogFrame::setUp(this, QStringLiteral("PageWizardF"), QStringLiteral("Мастер создания страницы"));
    m_sound = new SoundPreview(wb.dialogs(), this);
}

PageWizardDialog::~PageWizardDialog() = default;

void PageWizardDialog::setMode(Mode mode) {
    m_mode = mode;
    m_answeredText.reset();
}

void PageWizardDialog::noteSavePromptAnswered() {
    // The prompt has been answered for a modified text only with No: that text may go.
    const EditorSurface& ed = m_wb.editor();
    if (ed.isModified())
        m_answeredText = fingerprint(ed);
    else
        m_answeredText.reset();
}

void PageWizardDialog::setTitle(const QString& title) {
    build();
    m_title->setText(title);
}

void PageWizardDialog::run() {
    build();
    DialogFrame::centreOnScreen(this);
    m_wb.dialogs().exec(this);
    m_answeredText.reset();
}

// accept() and reject() both end here, so a preview still playing stops however the dialog is
// closed.
void PageWizardDialog::done(int result) {
    m_sound->stop();
    QDialog::done(result);
}

void PageWizardDialog::refreshFragments() {
    // Of the fields read below, m_repeats is made last, so once it is set the others exist too.
    if (!m_built || !m_repeats) return; // still being made
    // Only grey buttons are handled here; a button with another colour keeps the fragment that
    // colourChanged() stored for it.
    for (int i = 0; i < PageFragments::ColourCount; ++i)
        if (m_colours[i]->color() == Colors::clMedGray)
            m_fragments.setColour(PageFragments::Colour(i), std::nullopt);
    m_fragments.setPicture(m_picture->text());
    m_fragments.setSound(m_soundPath->text(), m_repeats->text(), m_volume->value(), m_balance->value());
    m_fragments.setCharset(m_charset->currentText());
}

void PageWizardDialog::colourChanged(int index) {
    // "Без цвета" and the grey ask for no attribute; "Автоматически" is black.
    m_fragments.setColour(PageFragments::Colour(index), ColorAttribute::hex(*m_colours[index], true));
    refreshFragments();
}

void PageWizardDialog::choosePicture() {
    Dialogs::FileSpec spec;
    spec.filter = PageDialogs::qtFilter(QString::fromUtf8(kPictureFilter));
    const QString path = m_wb.dialogs().openFile(spec);
    // Changing the text emits textChanged, which runs refreshFragments(); an empty path leaves the
    // field as it was.
    if (!path.isEmpty()) m_picture->setText(QFileInfo(path).absoluteFilePath());
}

void PageWizardDialog::chooseSound() {
    Dialogs::FileSpec spec;
    spec.filter = PageDialogs::qtFilter(QString::fromUtf8(kSoundFilter));
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    m_soundPath->setText(path);
    m_sound->setFile(path);
}

void PageWizardDialog::resetSound() {
    m_volume->setValue(0);
    m_balance->setValue(0);
    m_repeats->setText(QStringLiteral("5"));
}

void PageWizardDialog::confirm() {
    if (m_mode == Mode::NewPage)
        generatePage();
    else
        accept();
}

void PageWizardDialog::generatePage() {
    refreshFragments();
    const QString title = m_title->text();
    // The title names the document only when it is a plain file name; any other title gives an
    // unnamed page, which "Сохранить" saves through the save dialog.
    const QString name = PlainFileName::isPlain(title) ? title : QString();
    EditorSurface& ed = m_wb.editor();
    // Read before the replacement, so that a highlighter changed by it can be put back below.
    const EditorSurface::Highlighter kind = ed.highlighter();
    Workbench::Hooks& hooks = m_wb.hooks();
    // Checked before the modified flag is touched, so without the hook the editor and the wizard
    // stay as they are.
    if (!hooks.replaceDocument) return;
    // The flag is cleared only while the text still has the hash of the one asked about; text
    // edited since then stays modified.
    if (m_answeredText && ed.isModified() && *m_answeredText == fingerprint(ed)) ed.setModified(false);
    // Cancel in the save prompt keeps the wizard open with its choices.
    if (!hooks.replaceDocument({name, {}, m_fragments.page(title)})) return;
    m_answeredText.reset();

    // The name's extension does not choose the highlighter here: the text is HTML.
    if (ed.highlighter() != kind) ed.setHighlighter(kind);
    m_wb.setWindowTitleText(QStringLiteral("Pagelor - ") + QFileInfo(name).fileName());
    if (Documents* docs = Documents::of(m_wb)) docs->setDefaultExtension(QStringLiteral("html"));
    m_wb.settings().setSyntaxType(QStringLiteral("HTML"));
    // The first argument is 6 for a page without a charset fragment and 7 for a page with one.
    ed.setCaret(6 + (m_fragments.charset().isEmpty() ? 0 : 1), 0);
    accept();
    m_wb.history().append(QStringLiteral("Создан новый документ ") + m_wb.currentFileName() +
                          QStringLiteral(" с помощью мастера"));
}
