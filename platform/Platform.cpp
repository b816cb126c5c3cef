/*
 * Keeps the process-wide pointer behind Platform(), which starts at a built-in fallback and is
 * never null.
 */
#include "platform/Platform.h"

#include "platform/Thread.h"

#include <chrono>
#include <thread>

namespace {

class CQuietPlatform : public IPlatform {
public:
    void MessageBox(IWindow*, const std::string&, const std::string&, MsgIcon) override {}
    void Beep(BeepTone) override {}
    void Sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    bool OpenUrl(const std::string&) override { return false; }
    void StartThread(std::function<void()> fn) override { StartBelowNormalThread(std::move(fn)); }
};

CQuietPlatform g_quietPlatform;
IPlatform* g_pPlatform = &g_quietPlatform;

} // namespace

IPlatform& Platform()
{
    return *g_pPlatform;
}

void SetPlatform(IPlatform* pPlatform)
{
    // Null brings the fallback back. The pointer is not owned: the caller keeps its object alive
    // while it is installed.
    g_pPlatform = pPlatform ? pPlatform : &g_quietPlatform;
}
