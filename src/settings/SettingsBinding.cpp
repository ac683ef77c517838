/*
 * Carries values both ways between the store, the dialog's controls and the main-window items,
 * with the settings table saying which key belongs to which. bind records a control, fills it from
 * the store and then connects its change signal to the store; a change in the store comes back
 * through show. Main-window items are hooked in the constructor, before any control is bound. For
 * buttons, check items and text, show compares first, so a control's own change coming back does
 * not set it again.
 */
#include "settings/SettingsBinding.h"
#include "core/ColorButton.h"
#include "core/Workbench.h"
#include "settings/MainItems.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace SettingsTable;

namespace {
QString latin1(const char* s) {
    return QString::fromLatin1(s);
}
} // namespace

SettingsBinding::SettingsBinding(Workbench& wb, SettingsStore& store, QObject* parent)
    : QObject(parent), m_wb(wb), m_store(store) {
    // A key without a row in the table is ignored here.
    connect(&m_store, &SettingsStore::changed, this, [this](const QString& key, const QVariant& value) {
        if (const Row* r = find(key)) show(*r, value);
    });
    followMainItems();
}

void SettingsBinding::setRadio(QRadioButton* r, bool value) {
    if (r->isChecked() == value) return;
    if (value) {
        r->setChecked(true); // unchecks the others of its group; its handler runs
        return;
    }
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // this one call and then put back as it was.
    const bool exclusive = r->autoExclusive();
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(exclusive);
}

void SettingsBinding::bind(QObject* control) {
    const QString name = control->objectName();
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        bool bound = false;
        for (const Row& r : rows()) {
            if (r.holder != Holder::ListItem || name != QLatin1String(r.holderName)) continue;
            // One list serves many keys: each matching row maps its own key to the same list, and
            // row.index picks the item.
            m_controls.insert(latin1(r.key), list);
            // Shown before itemChanged is connected, so filling the list does not write back to
            // the store.
            show(r, m_store.value(latin1(r.key)));
            bound = true;
        }
        if (!bound) return;
        connect(list, &QListWidget::itemChanged, this, [this, list, name](QListWidgetItem* item) {
            // Items are matched by position alone, so their order in the list must follow the
            // indexes in the table.
            const int index = list->row(item);
            for (const Row& r : rows())
                if (r.holder == Holder::ListItem && r.index == index && name == QLatin1String(r.holderName))
                    m_store.setValue(latin1(r.key), item->checkState() == Qt::Checked);
        });
        return;
    }
    const Row* row = rowOfControl(name);
    if (!row) return;
    const QString key = latin1(row->key);
    // Must come before show, which finds the control through this map; the signals are connected
    // last, so the first fill writes nothing back.
    m_controls.insert(key, control);
    show(*row, m_store.value(key));
    // The key is captured by value because the handlers run long after bind has returned.
    auto write = [this, key](const QVariant& v) { m_store.setValue(key, v); };
    if (auto* colour = qobject_cast<ColorButton*>(control))
        connect(colour, &ColorButton::colorChanged, this, [write](Colors::TColor c) { write(int(c)); });
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::toggled, this, [write](bool on) { write(on); });
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, [write](const QString& t) { write(t); });
    else if (auto* box = qobject_cast<QComboBox*>(control))
        connect(box, &QComboBox::editTextChanged, this, [write](const QString& t) { write(t); });
}

void SettingsBinding::show(const Row& row, const QVariant& value) {
    const QString key = latin1(row.key);
    switch (row.holder) {
    case Holder::Control: {
        // A key whose control is not bound yet gives null; each cast then fails and nothing is
        // set.
        QObject* o = m_controls.value(key);
        if (auto* colour = qobject_cast<ColorButton*>(o)) {
            colour->setColor(value.toInt());
        } else if (auto* radio = qobject_cast<QRadioButton*>(o)) {
            // Tested before QAbstractButton, its base class, because unchecking a radio button
            // needs setRadio.
            setRadio(radio, value.toBool());
        } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            if (button->isChecked() != value.toBool()) button->setChecked(value.toBool());
        } else if (auto* edit = qobject_cast<QLineEdit*>(o)) {
            // Setting equal text would still move the caret to the end, so matching text is left
            // alone.
            if (edit->text() != value.toString()) edit->setText(value.toString());
        } else if (auto* box = qobject_cast<QComboBox*>(o)) {
            // This and editTextChanged work only on an editable combo box; on a fixed one
            // setEditText does nothing.
            if (box->currentText() != value.toString()) box->setEditText(value.toString());
        }
        break;
    }
    case Holder::ListItem:
        // Indexes past the end are skipped, so a list must have its items before it is bound, or
        // they miss their stored state.
        if (auto* list = qobject_cast<QListWidget*>(m_controls.value(key));
            list && row.index < list->count()) {
            const Qt::CheckState state = value.toBool() ? Qt::Checked : Qt::Unchecked;
            if (list->item(row.index)->checkState() != state) list->item(row.index)->setCheckState(state);
        }
        break;
    case Holder::MainVisible:
    case Holder::MainCheck:
        // The value is not passed on: applyToMainItem reads the store again, which must already
        // hold the new value.
        applyToMainItem(row);
        break;
    case Holder::Scheme:
    case Holder::FileOnly:
        break;
    }
}

// Rows with any other holder pass through without effect.
void SettingsBinding::applyToMainItem(const Row& row) {
    const QString name = latin1(row.holderName);
    const bool on = m_store.boolValue(latin1(row.key));
    if (row.holder == Holder::MainVisible)
        MainItems::setShown(m_wb, name, on);
    else if (row.holder == Holder::MainCheck)
        MainItems::setChecked(m_wb, name, on);
}

void SettingsBinding::followMainItems() {
    for (const Row& r : rows()) {
        const QString key = latin1(r.key), name = latin1(r.holderName);
        if (r.holder == Holder::MainCheck) {
            if (QAction* a = MainItems::action(m_wb, name))
                connect(a, &QAction::toggled, this, [this, key](bool on) { m_store.setValue(key, on); });
            else
                qWarning("Settings: no main-window item \"%s\"", qPrintable(name));
        } else if (r.holder == Holder::MainVisible) {
            if (QWidget* w = m_wb.widget(name)) {
                // Keeps a pointer to the table row, so the rows must stay in place as long as this
                // object lives.
                m_visibility.insert(w, &r);
                w->installEventFilter(this);
            } else {
                qWarning("Settings: no main-window widget \"%s\"", qPrintable(name));
            }
        }
    }
}

bool SettingsBinding::eventFilter(QObject* watched, QEvent* event) {
    // These events tell of the widget itself being shown or hidden within its parent. Plain Show
    // and Hide also come when the whole window goes, and would store a tool bar as switched off.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        // The state is read back through isShown rather than taken from the event type; a watched
        // object without a row gives null and is skipped.
        if (const Row* r = m_visibility.value(watched))
            m_store.setValue(latin1(r->key), MainItems::isShown(m_wb, latin1(r->holderName)));
    }
    return QObject::eventFilter(watched, event);
}
