#pragma once

#include <chrono>

// Once the event loop has ended, the user's work is written and the window is gone: what is left
// is the teardown of the program and its browser engine. Nothing may keep that from ending (an
// engine thread that waits for a file a page named, say): past the deadline the process ends
// with the run's exit code, whatever it still waits for.
void endRunWithin(std::chrono::milliseconds deadline, int exitCode);
