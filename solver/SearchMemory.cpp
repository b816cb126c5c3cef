/*
 * Keeps one zeroed block at a time, from calloc or an anonymous mmap, and remembers which, so that
 * Release gives it back the matching way.
 */
#include "solver/SearchMemory.h"

#include <sys/mman.h>

#include <cstdlib>

uint8_t* CSearchMemory::Map(size_t nBytes, bool bResident)
{
    Release();
    if (nBytes == 0)
        return nullptr;
    if (bResident && nBytes <= SMALL_BYTES) {
        m_pBytes = static_cast<uint8_t*>(std::calloc(nBytes, 1));
        m_bHeap = m_pBytes != nullptr;
        return m_pBytes;
    }
    void* p = mmap(nullptr, nBytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | (bResident ? MAP_POPULATE : 0), -1, 0);
    // mmap reports failure as MAP_FAILED, not null; the fields stay empty as Release left them.
    if (p == MAP_FAILED)
        return nullptr;
    m_pBytes = static_cast<uint8_t*>(p);
    // Only munmap needs the length; a heap block leaves it 0.
    m_nBytes = nBytes;
    return m_pBytes;
}

void CSearchMemory::Release()
{
    if (m_pBytes && m_bHeap)
        std::free(m_pBytes);
    else if (m_pBytes)
        munmap(m_pBytes, m_nBytes);
    // Cleared so that a second call, such as the destructor's, frees nothing twice.
    m_pBytes = nullptr;
    m_nBytes = 0;
    m_bHeap = false;
}
