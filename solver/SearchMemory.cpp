#include "solver/SearchMemory.h"

#include <sys/mman.h>

uint8_t* CSearchMemory::Map(size_t nBytes)
{
    Release();
    if (nBytes == 0)
        return nullptr;
    void* p = mmap(nullptr, nBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    m_pBytes = static_cast<uint8_t*>(p);
    m_nBytes = nBytes;
    return m_pBytes;
}

void CSearchMemory::Release()
{
    if (m_pBytes)
        munmap(m_pBytes, m_nBytes);
    m_pBytes = nullptr;
    m_nBytes = 0;
}
