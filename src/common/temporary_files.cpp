#include "common/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace brenvale {

namespace {

constexpr int SlotCount = 32;
constexpr size_t NameSize = 4096;

enum SlotState : int { Free, Filling, Live };

// Plain storage that a signal handler may read: a name is read only while its slot is Live.
struct Slot {
    std::atomic<int> State{Free};
    char Name[NameSize]{};
};

// Zero from the start (no constructor runs at start-up, and pages never used are never touched).
constinit Slot Slots[SlotCount];

void RemoveAndEnd(int signal) {
    RemoveTemporaryFiles();
    // The handler was reset to the default on entry and the signal is not blocked: raising it
    // again ends the program with the signal's own status.
    ::raise(signal);
}

}  // namespace

void RemoveTemporaryFiles() {
    for (Slot& slot : Slots) {
        if (slot.State.load(std::memory_order_acquire) == Live) {
            ::unlink(slot.Name);
        }
    }
}

int TrackTemporaryFile(const char* name) {
    if (std::strlen(name) >= NameSize) {
        return -1;
    }
    for (int i = 0; i < SlotCount; ++i) {
        int expected = Free;
        if (Slots[i].State.compare_exchange_strong(expected, Filling)) {
            std::strcpy(Slots[i].Name, name);
            Slots[i].State.store(Live, std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < SlotCount) {
        Slots[slot].State.store(Free, std::memory_order_release);
    }
}

void RemoveTemporaryFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace brenvale
