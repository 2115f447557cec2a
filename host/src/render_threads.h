// Shading threads kept from frame to frame (inside the host library only).
#pragma once

#include <functional>

// Calls work() on `count` threads at once and returns once every call has returned. The
// threads are parked between frames: starting one costs about as much as shading a small
// frame on it. A frame running beside another takes threads of its own, started when none is
// parked. Should the system refuse a thread, the calling thread does that thread's call.
// work must not throw.
void RunOnRenderThreads(int count, const std::function<void()>& work);
