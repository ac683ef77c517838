#pragma once
#include <QObject>
#include <QString>
#include <memory>

class Dialogs;
class SoundEngine;

// The wizard's preview player: plays the file chosen with "..." and stops it. What it cannot
// play (no file, not a WAVE file, no sound device, no player library) is said in a message.
class SoundPreview : public QObject {
    Q_OBJECT
public:
    SoundPreview(Dialogs& dialogs, QObject* parent);
    ~SoundPreview() override;

    void setFile(const QString& path) { m_file = path; }
    QString file() const { return m_file; }
    void play();
    void stop();
    bool isPlaying() const;

    // The player library, loaded on the first play.
    static bool engineLoaded();

private:
    bool checkFile();
    SoundEngine* engine();
    void warn(const QString& text);

    Dialogs& m_dialogs;
    QString m_file;
    std::unique_ptr<SoundEngine> m_engine;
};
