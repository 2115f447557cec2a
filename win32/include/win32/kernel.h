#pragma once
// kernel32: module, resources, locks.
