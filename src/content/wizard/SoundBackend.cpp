// Built as Data/libPagelorSound.so: the one place that uses Qt Multimedia.
#include "content/wizard/SoundEngine.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class SoundBackend : public SoundEngine {
public:
    SoundBackend() {
        // Loading goes on after play() has returned, so an unreadable format can only be reported
        // from here.
        QObject::connect(&m_effect, &QSoundEffect::statusChanged, &m_effect, [this] {
            if (m_effect.status() == QSoundEffect::Error) fail(Failure::Format);
        });
    }

    void play(const QString& path, FailureCallback failed) override {
        // Stored before the first check, because fail() reports through it, at once when there is
        // no output device.
        m_failed = std::move(failed);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return fail(Failure::NoDevice);
        m_effect.stop();
        m_effect.setAudioDevice(device);
        const QUrl url = QUrl::fromLocalFile(path);
        // Setting the same source again brings no new status change, so a file that has already
        // failed is reported here.
        if (m_effect.source() == url && m_effect.status() == QSoundEffect::Error)
            return fail(Failure::Format);
        m_effect.setSource(url); // decoded in the background; a failure comes as Error
        m_effect.play();
    }

    void stop() override { m_effect.stop(); }
    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    void fail(Failure f) {
        if (m_failed) m_failed(f);
    }

    QSoundEffect m_effect;
    FailureCallback m_failed;
};

} // namespace

// C linkage keeps the symbol name unmangled for the lookup by string; the caller owns the new
// object.
extern "C" Q_DECL_EXPORT SoundEngine* pagelorCreateSoundEngine() {
    return new SoundBackend;
}
