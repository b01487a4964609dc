/*
 * Keeps the single process-wide host that the platform calls reach; SetHost must run before any
 * CurrentHost call.
 */
#include "platform/host.h"

#include <cstdio>
#include <cstdlib>

static Host* g_host = nullptr;

Host& CurrentHost() {
    // Without a host set, it aborts rather than hand back a null reference.
    if (!g_host) {
        std::fprintf(stderr, "kelvara: no host set\n");
        std::abort();
    }
    return *g_host;
}

bool HasHost() { return g_host != nullptr; }

void SetHost(Host* host) { g_host = host; }
