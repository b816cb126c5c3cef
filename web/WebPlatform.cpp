#include "web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/threading.h>
#include <pthread.h>

#include <memory>

namespace {

// The page's side, in web/page/game.js (Module.vdPage).
EM_JS(void, PageShowRect, (int x, int y, int w, int h), { Module.vdPage.showRect(x, y, w, h); });
EM_JS(void, PageBeep, (int tone), { Module.vdPage.beep(tone); });
EM_JS(void, PageCommandsChanged, (), { Module.vdPage.commandsChanged(); });
EM_JS(int, PageOpenUrl, (const char* url), { return Module.vdPage.openUrl(UTF8ToString(url)) ? 1 : 0; });
// Resolves when the player has closed the box.
EM_ASYNC_JS(void, PageMessageBox, (const char* text, const char* caption, int icon),
            { await Module.vdPage.messageBox(UTF8ToString(text), UTF8ToString(caption), icon); });

void BeepOnPage(int tone)
{
    PageBeep(tone);
}

void CommandsChangedOnPage()
{
    PageCommandsChanged();
}

void* RunThread(void* pArg)
{
    const std::unique_ptr<std::function<void()>> pFn(static_cast<std::function<void()>*>(pArg));
    (*pFn)();
    return nullptr;
}

} // namespace

void CWebBoardWindow::ShowRect(int x, int y, int w, int h)
{
    PageShowRect(x, y, w, h);
}

void CWebPlatform::MessageBox(IWindow*, const std::string& text, const std::string& caption, MsgIcon icon)
{
    PageMessageBox(text.c_str(), caption.c_str(), icon);
}

void CWebPlatform::Beep(BeepTone tone)
{
    if (emscripten_is_main_runtime_thread())
        BeepOnPage(tone);
    else
        emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_VI, BeepOnPage, static_cast<int>(tone));
}

void CWebPlatform::Sleep(int ms)
{
    // Only the page's thread pauses this way; a solver thread really waits.
    if (emscripten_is_main_runtime_thread())
        emscripten_sleep(static_cast<unsigned>(ms));
    else
        emscripten_thread_sleep(ms);
}

bool CWebPlatform::OpenUrl(const std::string& url)
{
    return PageOpenUrl(url.c_str()) != 0;
}

// Detached from the start: a thread that ends before a later detach would be
// joined by it instead, which would block the page's thread for a moment.
// (A browser has no thread priorities; the solver's worker simply runs.)
void CWebPlatform::StartThread(std::function<void()> fn)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    auto* pFn = new std::function<void()>(std::move(fn));
    pthread_t thread;
    if (pthread_create(&thread, &attr, RunThread, pFn) != 0)
        delete pFn; // no thread: no search, as on a desktop out of threads
    pthread_attr_destroy(&attr);
}

void CWebPlatform::CommandStateChanged()
{
    if (emscripten_is_main_runtime_thread())
        CommandsChangedOnPage();
    else
        emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_V, CommandsChangedOnPage);
}
