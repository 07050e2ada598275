// Stands in for the system's call that makes a socket, for the whole program: include it in one source of a test
// program only. While `outOfSockets` is set, no socket can be made, as when no descriptor is left, so a connection
// that is cut stays down. A real limit on descriptors would starve the sanitizers too.
#pragma once

#include <atomic>
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

static std::atomic<bool> outOfSockets = false;

extern "C" int socket(int domain, int type, int protocol) noexcept {
    if (!outOfSockets) return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
    errno = EMFILE;
    return -1;
}
