#pragma once
// The one recorder of the tests' platforms: messages, beeps, pauses, links and
// threads are noted instead of shown, sounded, slept, opened or started.
//
// It is a class template over the platform it stands in for, so that every
// test platform notes the same things the same way and only the base differs:
// the core tests record on a bare IPlatform, the window tests on the real Qt
// platform (whose queued command-state change they still need), and the
// solution-file probe prints what it notes. Nothing here sleeps.
//
// Everything is noted under m_mutex, as the solver beeps and starts threads
// from threads of its own. A test that reads the lists while such a thread may
// still run takes the lock too, or uses Beeps(), ThreadCount() or LastThread().

#include "platform/Platform.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct CShownMessage {
    IWindow* pOwner;
    std::string text;
    std::string caption;
    MsgIcon icon;
};

template <class Base> class CRecordingPlatform : public Base {
public:
    void MessageBox(IWindow* owner, const std::string& text, const std::string& caption, MsgIcon icon) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back({owner, text, caption, icon});
    }
    void Beep(BeepTone tone) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beeps.push_back(tone);
    }
    // Noted, then m_onSleep is called outside the lock, so that it may beep,
    // read the beeps or run a kept thread that does.
    void Sleep(int ms) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sleeps.push_back(ms);
        }
        if (m_onSleep)
            m_onSleep(ms);
    }
    bool OpenUrl(const std::string& url) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_urls.push_back(url);
        return true;
    }
    // Threads are kept, not started: the test runs them when it wants, with
    // RunThreads or LastThread.
    void StartThread(std::function<void()> fn) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.push_back(std::move(fn));
    }

    // Runs the kept threads in the order they were asked for, and forgets them.
    void RunThreads()
    {
        std::vector<std::function<void()>> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            threads.swap(m_threads);
        }
        for (auto& fn : threads)
            fn();
    }
    std::size_t ThreadCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.size();
    }
    // The body of the latest thread asked for (the search of the map loaded
    // last), kept as well, for a test to run where it likes.
    std::function<void()> LastThread()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.empty() ? std::function<void()>() : m_threads.back();
    }
    // The beeps heard so far, from whichever thread.
    std::vector<BeepTone> Beeps()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_beeps;
    }

    std::mutex m_mutex;
    std::vector<CShownMessage> m_messages;
    std::vector<BeepTone> m_beeps;
    std::vector<int> m_sleeps;
    std::vector<std::string> m_urls;
    std::vector<std::function<void()>> m_threads;
    std::function<void(int)> m_onSleep; // called on every pause, after it is noted
};
