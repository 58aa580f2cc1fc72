#include "platform/Interruptions.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tintlace {

// Why a thread and not a signal handler: undoing a commit means renaming files back, and a
// handler may interrupt the very code that changes the list of what to undo. A handler could
// only read that list safely if every change of it blocked the signals around it, and would
// still have to do its work with async-signal-safe calls alone. Here the signals stay blocked
// in every thread; one thread takes them with sigwait and does the undoing as ordinary code,
// under an ordinary lock that the file code holds while it changes the state to be undone.

namespace {

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<const UndoOnInterruption*>& registry() {
    static std::vector<const UndoOnInterruption*> steps;
    return steps;
}

std::atomic<bool> requested{false};

// The signals that end the program unless caught and that can be sent to it (a fault reaches
// the thread at fault and cannot wait; SIGXFSZ is ignored from the start). One the parent
// ignored stays ignored, as `nohup` and a shell's `&` rely on: only the others are taken. A
// SIGPIPE that a thread causes itself, by writing to a pipe that nobody reads, stays pending on
// that thread while the write fails (endOnSignalOfThisThread).
sigset_t interruptions() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE,
                             SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&set, signal);
    }
    return set;
}

sigset_t& takenSignals() {
    static sigset_t set;
    return set;
}

[[noreturn]] void undoAndEnd(int signal) {
    requested = true;
    // Held until the end: no file code runs on once the undoing has begun.
    registryMutex().lock();
    for (const UndoOnInterruption* step : registry())
        step->run();
    // The signal's own default action ends the program, so that the parent sees the signal.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal); // not reached: the signal ends the program
}

} // namespace

void endCleanlyOnInterruption() {
    static std::once_flag once;
    std::call_once(once, [] {
        const sigset_t set = interruptions();
        takenSignals() = set;
        ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
        std::thread([set] {
            int signal = 0;
            while (::sigwait(&set, &signal) != 0) {
            }
            undoAndEnd(signal);
        }).detach();
    });
}

bool interruptionRequested() {
    return requested.load();
}

std::unique_lock<std::mutex> lockAgainstInterruption() {
    return std::unique_lock<std::mutex>(registryMutex());
}

UndoOnInterruption::UndoOnInterruption(std::function<void()> undo) : m_undo(std::move(undo)) {
    const std::lock_guard<std::mutex> lock(registryMutex());
    registry().push_back(this);
}

UndoOnInterruption::~UndoOnInterruption() {
    const std::lock_guard<std::mutex> lock(registryMutex());
    auto& steps = registry();
    steps.erase(std::remove(steps.begin(), steps.end(), this), steps.end());
}

void endOnSignalOfThisThread() {
    sigset_t pending;
    if (::sigpending(&pending) != 0)
        return;
    for (int signal = 1; signal < NSIG; ++signal)
        if (sigismember(&takenSignals(), signal) == 1 && sigismember(&pending, signal) == 1) {
            struct sigaction action {};
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, nullptr);
            sigset_t only;
            sigemptyset(&only);
            sigaddset(&only, signal);
            ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        }
}

void waitForTheEnd() {
    for (;;)
        ::pause();
}

} // namespace tintlace
