/*
 * Turns SIGINT and SIGTERM into quitRequested: onSignal writes the signal number as one byte to
 * g_fds[0], and the notifier on g_fds[1] wakes the event loop, where readSignal reads it and
 * emits.
 */
#include "platform/QuitSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_fds[2] = {-1, -1};

void onSignal(int sig) {
    const unsigned char b = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &b, 1);
}
} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    // A second live instance, or a failed socketpair, leaves m_notifier null, and the destructor
    // then touches neither the handlers nor the descriptors.
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

QuitSignals::~QuitSignals() {
    if (!m_notifier) return;
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    // Back to -1 so that a later instance passes the constructor's check.
    g_fds[0] = g_fds[1] = -1;
}

void QuitSignals::readSignal() {
    unsigned char b = 0;
    if (::read(g_fds[1], &b, 1) == 1) emit quitRequested(b);
}
