#pragma once
// Qt's widgets belong to the user-interface thread. Whatever another thread
// wants shown goes there as a queued call, never a direct one.

#include <functional>

// True on the thread that runs the application's event loop.
bool IsUiThread();

// Runs fn on the user-interface thread: at once when already there, otherwise
// queued to its event loop (waiting for it to finish when bWait is set).
void RunOnUiThread(std::function<void()> fn, bool bWait);

// Always queued, even from the user-interface thread: fn runs when control is
// next back in the event loop.
void QueueOnUiThread(std::function<void()> fn);
