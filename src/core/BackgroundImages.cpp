/*
 * Makes images on a worker thread and hands them out by name; take() first waits for the thread,
 * so m_images is never read while it is being filled.
 */
#include "core/BackgroundImages.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

namespace {
QList<BackgroundImages*>& running() {
    static auto* all = new QList<BackgroundImages*>; // outlives the static images at exit
    return *all;
}
} // namespace

BackgroundImages::BackgroundImages() = default;

BackgroundImages::~BackgroundImages() {
    finish();
}

void BackgroundImages::start(Make make) {
    // Only the first call starts a thread, even after that one has finished.
    if (m_started) return;
    m_started = true;
    m_thread.reset(QThread::create([this, make = std::move(make)] { make(m_images); }));
    m_thread->start();
    running().append(this);
    // Painting and decoding use the application's fonts and plugins.
    static const bool once = (qAddPostRoutine(&BackgroundImages::finishAll), true);
    (void)once;
}

QImage BackgroundImages::take(const QString& name) {
    finish();
    return m_images.take(name);
}

void BackgroundImages::finish() {
    if (!m_thread) return;
    m_thread->wait();
    m_thread.reset();
    running().removeOne(this);
}

void BackgroundImages::finishAll() {
    // Works on a copy, because finish() removes each object from the running list during the loop.
    const QList<BackgroundImages*> all = running();
    for (BackgroundImages* b : all)
        b->finish();
}
