// How much memory one process may hold before an allocation should fail.
//
// On the host's own platform a large allocation that cannot be granted fails at once. Here the
// kernel grants it and later kills the process, so code that must fail cleanly asks for this
// budget and refuses what would exceed it.
#pragma once

#include <cstdint>

// The smallest of physical memory, the address-space limit (RLIMIT_AS) and the control group's
// memory limit; any of them that cannot be read is ignored.
std::uint64_t SystemMemoryLimitBytes();

// The budget in force: the one set below, or the system limit when none is set.
std::uint64_t MemoryBudgetBytes();

// Sets a budget for the process (tests, minihost's --memory-budget); 0 restores the system limit.
void SetMemoryBudgetBytes(std::uint64_t bytes);
