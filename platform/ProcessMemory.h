#pragma once
// How much memory this process holds, as the measurement tools report it.

// The resident size in KiB (0 where the system does not say).
long ResidentKiB();
