/*
 * Checks the chosen file, loads the player library on demand and passes the file to the engine
 * made by it. play() runs these steps in that order and stops at the first that fails, after a
 * message has been shown. Failures inside the engine come back through a callback and end in the
 * same kind of message.
 */
#include "content/wizard/SoundPreview.h"
#include "content/wizard/SoundEngine.h"
#include "platform/DataLibrary.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace {

QLibrary& engineLibrary() {
    return DataLibrary::library("libPagelorSound.so", PAGELOR_SOUND_LIBRARY);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

SoundPreview::SoundPreview(Dialogs& dialogs, QObject* parent) : QObject(parent), m_dialogs(dialogs) {}

// Defined here because deleting m_engine needs the complete SoundEngine type, which the header
// only declares.
SoundPreview::~SoundPreview() = default;

bool SoundPreview::engineLoaded() {
    return engineLibrary().isLoaded();
}

void SoundPreview::warn(const QString& text) {
    m_dialogs.message(text, Dialogs::Icon::Warning);
}

// Only WAVE files play; a MIDI or anything else is said before the player is loaded.
bool SoundPreview::checkFile() {
    if (m_file.isEmpty()) {
        warn(QStringLiteral("Файл для прослушивания не выбран. Выберите его кнопкой \"...\"."));
        return false;
    }
    QFile f(m_file);
    if (!QFileInfo(m_file).isFile() || !f.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("Не удалось открыть файл %1.").arg(shown(m_file)));
        return false;
    }
    const QByteArray head = f.read(12);
    // Bytes 0 to 3 must be "RIFF" and bytes 8 to 11 "WAVE"; the four between them hold a size and
    // are not compared. A file shorter than 12 bytes is refused too.
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        warn(QStringLiteral("Формат файла %1 не поддерживается: прослушать можно только звук WAVE (.wav).")
                 .arg(shown(m_file)));
        return false;
    }
    return true;
}

SoundEngine* SoundPreview::engine() {
    if (m_engine) return m_engine.get();
    QLibrary& lib = engineLibrary();
    auto create = reinterpret_cast<SoundEngineFactory>(lib.resolve("pagelorCreateSoundEngine"));
    // m_engine stays empty on this path, so the next play tries to load the library again.
    if (!create) {
        warn(QStringLiteral("Прослушивание недоступно: не удалось загрузить модуль звука (%1).")
                 .arg(lib.errorString()));
        return nullptr;
    }
    m_engine.reset(create());
    return m_engine.get();
}

void SoundPreview::play() {
    if (!checkFile()) return;
    SoundEngine* e = engine();
    if (!e) return;
    // The callback may run after another file has been chosen, so it keeps its own copy of the
    // path.
    const QString path = m_file;
    e->play(path, [this, path](SoundEngine::Failure failure) {
        if (failure == SoundEngine::Failure::NoDevice)
            warn(QStringLiteral("Не найдено устройство для вывода звука: файл %1 не воспроизведён.")
                     .arg(shown(path)));
        else
            warn(QStringLiteral("Не удалось воспроизвести файл %1: формат звука не поддерживается.")
                     .arg(shown(path)));
    });
}

void SoundPreview::stop() {
    // Does nothing before the first play, so closing the wizard does not load the library.
    if (m_engine) m_engine->stop();
}

bool SoundPreview::isPlaying() const {
    return m_engine && m_engine->isPlaying();
}
