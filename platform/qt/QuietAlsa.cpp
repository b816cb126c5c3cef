#include "platform/qt/QuietAlsa.h"

#include <dlfcn.h>

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* pszFile, int nLine, const char* pszFunction, int nErr,
                                  const char* pszFormat, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void SilenceAlsaMessages()
{
    // Loaded now, and kept: the sound library's ALSA backend, loaded later,
    // shares this copy and with it the handler set here.
    void* pAlsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!pAlsa)
        return;
    if (auto pSet = reinterpret_cast<SetAlsaErrorHandler>(dlsym(pAlsa, "snd_lib_error_set_handler")))
        pSet(&IgnoreAlsaError);
}
