#include "platform/qt/SoundPlayer.h"

#include "generated/GameInfo.h"
#include "platform/SoundTheme.h"
#include "platform/qt/QuietAlsa.h"

#include <QApplication>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

#ifdef VD_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace {

// Whether this run makes sounds at all. The platform's name covers a
// "-platform offscreen" on the command line as well as the variable.
bool Silenced()
{
    if (SoundsSilencedByEnvironment())
        return true;
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    return SoundsSilenced(nullptr, platform.constData());
}

void RingBell()
{
    // The bell belongs to the display connection, which lives on the
    // user-interface thread.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

// Owns the one libcanberra context and uses it only on its own thread.
class CSoundWorker : public QObject {
public:
    ~CSoundWorker() override
    {
#ifdef VD_HAVE_CANBERRA
        if (m_pContext)
            ca_context_destroy(m_pContext);
#endif
    }

    void Play(BeepTone tone)
    {
        if (!PlayFromTheme(tone))
            RingBell();
    }

private:
#ifdef VD_HAVE_CANBERRA
    ca_context* m_pContext = nullptr;
    bool m_bContextFailed = false;

    ca_context* Context()
    {
        if (!m_pContext && !m_bContextFailed) {
            SilenceAlsaMessages();
            if (ca_context_create(&m_pContext) != CA_SUCCESS) {
                m_pContext = nullptr;
                m_bContextFailed = true;
            } else {
                ca_context_change_props(m_pContext, CA_PROP_APPLICATION_NAME, GAME_NAME, CA_PROP_APPLICATION_ICON_NAME,
                                        GAME_PROGRAM, nullptr);
            }
        }
        return m_pContext;
    }

    bool PlayFromTheme(BeepTone tone)
    {
        ca_context* pContext = Context();
        if (!pContext)
            return false;
        const char* pszDescription = SoundEventDescription(tone);
        return PlayToneFromTheme(tone, [&](const char* pszName) {
            // Returns once the sound has started; it plays on in the sound server.
            const int nResult = ca_context_play(pContext, 0, CA_PROP_EVENT_ID, pszName, CA_PROP_EVENT_DESCRIPTION,
                                                pszDescription, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
            if (nResult == CA_SUCCESS)
                return SOUND_PLAYED;
            return nResult == CA_ERROR_NOTFOUND ? SOUND_NOT_IN_THEME : SOUND_FAILED;
        });
    }
#else
    // Built without libcanberra: the bell it is.
    bool PlayFromTheme(BeepTone)
    {
        return false;
    }
#endif
};

class CSoundPlayer {
public:
    CSoundPlayer()
    {
        m_thread.setObjectName(QStringLiteral("sound"));
        // Deleted with the application, on its thread, whichever thread beeped first.
        m_thread.moveToThread(QCoreApplication::instance()->thread());
        m_pWorker = new CSoundWorker;
        m_pWorker->moveToThread(&m_thread);
        m_thread.start(QThread::LowPriority);
        // Stopped with the application, before Qt is torn down.
        qAddPostRoutine(&CSoundPlayer::Stop);
    }

    ~CSoundPlayer()
    {
        m_thread.quit();
        m_thread.wait();
        // The thread has ended: the worker and its context can go from here.
        delete m_pWorker;
    }

    void Play(BeepTone tone)
    {
        CSoundWorker* pWorker = m_pWorker;
        QMetaObject::invokeMethod(
            pWorker, [pWorker, tone] { pWorker->Play(tone); }, Qt::QueuedConnection);
    }

private:
    QThread m_thread;
    CSoundWorker* m_pWorker;

    static void Stop();
};

// Made by the first beep, which may come from the user-interface thread or
// from the solver's; the lock keeps the two apart.
QBasicMutex g_playerLock;
CSoundPlayer* g_pPlayer = nullptr;

void CSoundPlayer::Stop()
{
    QMutexLocker lock(&g_playerLock);
    delete g_pPlayer;
    g_pPlayer = nullptr;
}

} // namespace

void PlayBeepSound(BeepTone tone)
{
    if (!QCoreApplication::instance() || Silenced())
        return;
    QMutexLocker lock(&g_playerLock);
    if (!g_pPlayer)
        g_pPlayer = new CSoundPlayer;
    g_pPlayer->Play(tone);
}
