#pragma once

namespace brenvale {

// The temporary files of the saves under way, known by name so that a signal that ends the
// program (an interrupt from the terminal, a termination, a hang-up, a closed pipe) removes
// them before it ends: no hidden half-saved file stays behind. Up to 32 at once, names of up to
// 4 KB; a save beyond either is not tracked (its file stays only if the program is ended).

// Remembers a temporary file's name; returns its slot, or -1 when none is free.
int TrackTemporaryFile(const char* name);

// Forgets the slot (a removed or renamed file); -1 is ignored.
void ForgetTemporaryFile(int slot);

// Removes the tracked files at once (for a library that ends the program on its own); safe in a
// signal handler.
void RemoveTemporaryFiles();

// From now on SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the tracked files first and then end
// the program as the signal does by default, so its status is the signal's usual one.
void RemoveTemporaryFilesOnSignals();

}  // namespace brenvale
