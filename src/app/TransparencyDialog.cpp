/*
 * Lets the user try out the opacity of the main window live. The check box and the slider both
 * write straight to that window, so OK only has to close the dialog, while Cancel makes the window
 * fully opaque first. The main window must not be null: it is the Qt parent, which owns the
 * dialog, and the target of each change.
 */
#include "app/TransparencyDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

TransparencyDialog::TransparencyDialog(QWidget* mainWindow) : QDialog(mainWindow), m_main(mainWindow) {
    setObjectName(QStringLiteral("AlBl"));
    setWindowTitle(QStringLiteral("Настройка прозрачности"));
    // Closing only hides the dialog, so the slider and the check box keep their state.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* v = new QVBoxLayout(this);
    m_group = new QGroupBox(QStringLiteral("Прозрачность"), this);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(m_group);
    m_track = new QSlider(Qt::Horizontal, m_group);
    m_track->setObjectName(QStringLiteral("TrackBar1"));
    m_track->setRange(0, 255);
    // Set before the signals are connected, so building the dialog leaves the window's opacity
    // alone.
    m_track->setValue(255);
    m_track->setEnabled(false);
    m_track->setToolTip(QStringLiteral("255"));
    auto* l10 = new QLabel(QStringLiteral("10"), m_group);
    auto* l255 = new QLabel(QStringLiteral("255"), m_group);
    g->addWidget(l10, 0, 0);
    g->addWidget(m_track, 0, 1);
    g->addWidget(l255, 0, 2);
    m_check = new QCheckBox(QStringLiteral("Использовать прозрачность"), m_group);
    m_check->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(m_check, 1, 0, 1, 3);
    v->addWidget(m_group);
    auto* h = new QHBoxLayout;
    h->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    h->addWidget(ok);
    h->addWidget(cancel);
    v->addLayout(h);
    setFixedSize(sizeHint().expandedTo(QSize(300, 150)));

    // clicked, unlike toggled, comes only from the user: calling setChecked() in code would not
    // run the handler.
    connect(m_check, &QCheckBox::clicked, this, &TransparencyDialog::applyTransparencySwitch);
    connect(m_track, &QSlider::valueChanged, this, &TransparencyDialog::applyOpacity);
    connect(ok, &QPushButton::clicked, this, &TransparencyDialog::acceptOpacity);
    connect(cancel, &QPushButton::clicked, this, &TransparencyDialog::cancelOpacity);
}

void TransparencyDialog::applyTransparencySwitch() {
    const bool on = m_check->isChecked();
    m_track->setEnabled(on);
    // Maps 0..255 to 0..1, so 128 gives about 0.5. Switching off keeps the slider's value for the
    // next time.
    m_main->setWindowOpacity(on ? m_track->value() / 255.0 : 1.0);
}

void TransparencyDialog::applyOpacity() {
    const int v = m_track->value();
    // A value set while the box is off changes only the title and the tool tip.
    if (m_check->isChecked()) m_main->setWindowOpacity(v / 255.0);
    m_group->setTitle(QStringLiteral("Прозрачность (") + QString::number(v) + QStringLiteral(")"));
    m_track->setToolTip(QString::number(v));
}

void TransparencyDialog::acceptOpacity() {
    accept();
}

void TransparencyDialog::cancelOpacity() {
    m_main->setWindowOpacity(1.0);
    reject();
}
