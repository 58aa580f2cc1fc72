#pragma once
// Ending the program on a signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1 and the
// other catchable ones sent to it) without leaving half-done file changes.
//
// A change of files that an interruption must undo (files staged beside their targets, a
// commit of them in progress) registers an undo step while it runs, and changes its state only
// while it holds the interruption lock. Once endCleanlyOnInterruption has run, such a signal
// makes a thread of its own take that lock, run every registered step, and end the program as
// the signal would have (the shell sees the signal, not an exit status). Without it (the
// window, the tests) signals keep their usual effect and the steps never run.
#include <functional>
#include <mutex>

namespace tintlace {

// Blocks those signals in this thread and in every thread started after it, and starts the
// thread that waits for them; a signal the program was started with ignored stays ignored.
// Call once, before the program starts other threads.
void endCleanlyOnInterruption();

// A signal of those raised by this thread itself (SIGPIPE of a write to a pipe that nobody
// reads) waits, blocked, while the write fails with an error. Once the files are cleaned up,
// this lets it end the program as it would have without endCleanlyOnInterruption.
void endOnSignalOfThisThread();

// True once such a signal has come: work that holds the interruption lock should undo what it
// did, let go of the lock and call waitForTheEnd.
bool interruptionRequested();

// The lock that guards every registered step and what it undoes.
std::unique_lock<std::mutex> lockAgainstInterruption();

// Keeps `undo` registered while it lives; it runs with the lock held, at most once, and only
// while this object lives. Takes the lock itself: never make or destroy one while holding it.
class UndoOnInterruption {
public:
    explicit UndoOnInterruption(std::function<void()> undo);
    ~UndoOnInterruption();
    UndoOnInterruption(const UndoOnInterruption&) = delete;
    UndoOnInterruption& operator=(const UndoOnInterruption&) = delete;

    void run() const { m_undo(); }

private:
    std::function<void()> m_undo;
};

// Waits, without the lock, for the signal's thread to end the program.
[[noreturn]] void waitForTheEnd();

} // namespace tintlace
