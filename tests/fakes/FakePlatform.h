#pragma once
// Recording stand-ins for the desktop: a test reads back which rectangles were
// shown, which messages and beeps were given and which pauses were asked for.
// Nothing here sleeps.

#include "platform/Platform.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct CShownRect {
    int x, y, w, h;
    bool operator==(const CShownRect&) const = default;
};

class CFakeBoardWindow : public IBoardWindow {
public:
    void ShowRect(int x, int y, int w, int h) override { m_rects.push_back({x, y, w, h}); }
    std::vector<CShownRect> m_rects;
};

struct CShownMessage {
    IWindow* pOwner;
    std::string text;
    std::string caption;
    MsgIcon icon;
};

class CFakePlatform : public IPlatform {
public:
    CFakePlatform() { SetPlatform(this); }
    ~CFakePlatform() override { SetPlatform(nullptr); }

    void MessageBox(IWindow* owner, const std::string& text, const std::string& caption,
                    MsgIcon icon) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back({owner, text, caption, icon});
    }
    void Beep(BeepTone tone) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beeps.push_back(tone);
    }
    void Sleep(int ms) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sleeps.push_back(ms);
        if (m_onSleep)
            m_onSleep(ms);
    }
    bool OpenUrl(const std::string& url) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_urls.push_back(url);
        return true;
    }
    // Threads are not started: the test runs them when it wants with RunThreads.
    void StartThread(std::function<void()> fn) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.push_back(std::move(fn));
    }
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

    std::mutex m_mutex;
    std::vector<CShownMessage> m_messages;
    std::vector<BeepTone> m_beeps;
    std::vector<int> m_sleeps;
    std::vector<std::string> m_urls;
    std::vector<std::function<void()>> m_threads;
    std::function<void(int)> m_onSleep; // called on every pause (runs under the lock)
};
