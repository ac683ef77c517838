#pragma once
#include <QString>
#include <functional>

// The player behind the wizard's sound preview. It lives in a library of its own (Data/
// libPagelorSound.so) loaded on the first "Прослушать", so start-up does not load the
// multimedia framework. Only Qt types cross.
class SoundEngine {
public:
    enum class Failure { NoDevice, Format };
    using FailureCallback = std::function<void(Failure)>;

    virtual ~SoundEngine() = default;
    // Plays a WAVE file once; failed runs (at once or later) when it cannot be played.
    virtual void play(const QString& path, FailureCallback failed) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The library's entry point (extern "C").
using SoundEngineFactory = SoundEngine* (*)();
