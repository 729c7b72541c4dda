/*
 * A detached thread sleeps out the deadline, flushes all C streams and ends the process.
 */
#include "shell/EndOfRun.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

void endRunWithin(std::chrono::milliseconds deadline, int exitCode)
{
    std::thread([deadline, exitCode] {
        std::this_thread::sleep_for(deadline);
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }).detach();
}
