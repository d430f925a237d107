/*
 * Keeps lock state in two flags: m_lock governs the first; the second stays set.
 */
#include "AcAxDocLock.h"

namespace {

bool gDocumentLocked = false;
bool gEverTaken = false;

} // namespace

AcAxDocLock::AcAxDocLock() : m_lock(gDocumentLocked, true)
{
    gEverTaken = true;
}

bool AcAxDocLock::isLocked()
{
    return gDocumentLocked;
}

bool AcAxDocLock::wasEverTaken()
{
    return gEverTaken;
}
